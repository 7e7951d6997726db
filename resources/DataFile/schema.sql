-- Tables of the program's database file DataFile/dbDwello.sqlite.
--
-- The name is the first field of each table. Records are read in the order of
-- their rowid, which is the order in which they were added. Names are not
-- unique here: the program looks names up itself, ignoring letter case.
-- A field that a write leaves out (the fields of a chemical's options not
-- chosen, the room blocks beyond a house's room count) holds its default 0
-- in a new record and its former value in a changed one.

CREATE TABLE "Chemical Properties" (
  "ChemName"      TEXT    NOT NULL,
  "MolarMass"     REAL    NOT NULL DEFAULT 0,  -- g/mol
  "MolarVol"      REAL    NOT NULL DEFAULT 0,  -- cm3/mol
  "DataTemp"      REAL    NOT NULL DEFAULT 0,  -- degrees C
  "HLAir_h"       REAL    NOT NULL DEFAULT 0,  -- reaction half-lives, h (1e11: none)
  "HLAero_h"      REAL    NOT NULL DEFAULT 0,
  "HLSoft_h"      REAL    NOT NULL DEFAULT 0,
  "HLHard_h"      REAL    NOT NULL DEFAULT 0,
  "HLWall_h"      REAL    NOT NULL DEFAULT 0,
  "PartitionFlag" INTEGER NOT NULL DEFAULT 0,  -- 0 log Koa, 1 log Kow
  "LogKoa"        REAL    NOT NULL DEFAULT 0,
  "LogKow"        REAL    NOT NULL DEFAULT 0,
  "KawFlag"       INTEGER NOT NULL DEFAULT 0,  -- 0 Kaw, 1 Henry, 2 WatSol + VapPress + MeltPt
  "Kaw"           REAL    NOT NULL DEFAULT 0,
  "Henry"         REAL    NOT NULL DEFAULT 0,  -- Pa m3/mol
  "WatSol"        REAL    NOT NULL DEFAULT 0,  -- g/m3
  "VapPress"      REAL    NOT NULL DEFAULT 0,  -- Pa
  "MeltPt"        REAL    NOT NULL DEFAULT 0   -- degrees C
);

-- Room block n holds the fields R<n>_...: floor area (m2), ceiling height (m),
-- film (QLL) areas (m2) and thicknesses (m) of soft surfaces, hard surfaces
-- and wallboard, dust areas (m2) and loadings (g/m2) of soft and hard
-- surfaces, air exchange with the air circulator and with outdoor air (1/h).
CREATE TABLE "House Properties" (
  "HouseName"        TEXT    NOT NULL,
  "NumRooms"         INTEGER NOT NULL DEFAULT 1,
  "Bathroom"         INTEGER NOT NULL DEFAULT 0,  -- 1: room 1 is a bathroom
  "R1_Area"          REAL    NOT NULL DEFAULT 0,
  "R1_Height"        REAL    NOT NULL DEFAULT 0,
  "R1_SS_QLL_Area"   REAL    NOT NULL DEFAULT 0,
  "R1_HS_QLL_Area"   REAL    NOT NULL DEFAULT 0,
  "R1_WB_QLL_Area"   REAL    NOT NULL DEFAULT 0,
  "R1_SS_QLL_Thick"  REAL    NOT NULL DEFAULT 0,
  "R1_HS_QLL_Thick"  REAL    NOT NULL DEFAULT 0,
  "R1_WB_QLL_Thick"  REAL    NOT NULL DEFAULT 0,
  "R1_SS_Dust_Area"  REAL    NOT NULL DEFAULT 0,
  "R1_HS_Dust_Area"  REAL    NOT NULL DEFAULT 0,
  "R1_SS_Dust_Load"  REAL    NOT NULL DEFAULT 0,
  "R1_HS_Dust_Load"  REAL    NOT NULL DEFAULT 0,
  "R1_Ex_AirToAC"    REAL    NOT NULL DEFAULT 0,
  "R1_Ex_OutToAir"   REAL    NOT NULL DEFAULT 0,
  "R2_Area"          REAL    NOT NULL DEFAULT 0,
  "R2_Height"        REAL    NOT NULL DEFAULT 0,
  "R2_SS_QLL_Area"   REAL    NOT NULL DEFAULT 0,
  "R2_HS_QLL_Area"   REAL    NOT NULL DEFAULT 0,
  "R2_WB_QLL_Area"   REAL    NOT NULL DEFAULT 0,
  "R2_SS_QLL_Thick"  REAL    NOT NULL DEFAULT 0,
  "R2_HS_QLL_Thick"  REAL    NOT NULL DEFAULT 0,
  "R2_WB_QLL_Thick"  REAL    NOT NULL DEFAULT 0,
  "R2_SS_Dust_Area"  REAL    NOT NULL DEFAULT 0,
  "R2_HS_Dust_Area"  REAL    NOT NULL DEFAULT 0,
  "R2_SS_Dust_Load"  REAL    NOT NULL DEFAULT 0,
  "R2_HS_Dust_Load"  REAL    NOT NULL DEFAULT 0,
  "R2_Ex_AirToAC"    REAL    NOT NULL DEFAULT 0,
  "R2_Ex_OutToAir"   REAL    NOT NULL DEFAULT 0,
  "R3_Area"          REAL    NOT NULL DEFAULT 0,
  "R3_Height"        REAL    NOT NULL DEFAULT 0,
  "R3_SS_QLL_Area"   REAL    NOT NULL DEFAULT 0,
  "R3_HS_QLL_Area"   REAL    NOT NULL DEFAULT 0,
  "R3_WB_QLL_Area"   REAL    NOT NULL DEFAULT 0,
  "R3_SS_QLL_Thick"  REAL    NOT NULL DEFAULT 0,
  "R3_HS_QLL_Thick"  REAL    NOT NULL DEFAULT 0,
  "R3_WB_QLL_Thick"  REAL    NOT NULL DEFAULT 0,
  "R3_SS_Dust_Area"  REAL    NOT NULL DEFAULT 0,
  "R3_HS_Dust_Area"  REAL    NOT NULL DEFAULT 0,
  "R3_SS_Dust_Load"  REAL    NOT NULL DEFAULT 0,
  "R3_HS_Dust_Load"  REAL    NOT NULL DEFAULT 0,
  "R3_Ex_AirToAC"    REAL    NOT NULL DEFAULT 0,
  "R3_Ex_OutToAir"   REAL    NOT NULL DEFAULT 0,
  "R4_Area"          REAL    NOT NULL DEFAULT 0,
  "R4_Height"        REAL    NOT NULL DEFAULT 0,
  "R4_SS_QLL_Area"   REAL    NOT NULL DEFAULT 0,
  "R4_HS_QLL_Area"   REAL    NOT NULL DEFAULT 0,
  "R4_WB_QLL_Area"   REAL    NOT NULL DEFAULT 0,
  "R4_SS_QLL_Thick"  REAL    NOT NULL DEFAULT 0,
  "R4_HS_QLL_Thick"  REAL    NOT NULL DEFAULT 0,
  "R4_WB_QLL_Thick"  REAL    NOT NULL DEFAULT 0,
  "R4_SS_Dust_Area"  REAL    NOT NULL DEFAULT 0,
  "R4_HS_Dust_Area"  REAL    NOT NULL DEFAULT 0,
  "R4_SS_Dust_Load"  REAL    NOT NULL DEFAULT 0,
  "R4_HS_Dust_Load"  REAL    NOT NULL DEFAULT 0,
  "R4_Ex_AirToAC"    REAL    NOT NULL DEFAULT 0,
  "R4_Ex_OutToAir"   REAL    NOT NULL DEFAULT 0,
  "MTC_Air"          REAL    NOT NULL DEFAULT 0,  -- mass transfer coefficients, m/h
  "MTC_SS"           REAL    NOT NULL DEFAULT 0,
  "MTC_HS"           REAL    NOT NULL DEFAULT 0,
  "MTC_WB"           REAL    NOT NULL DEFAULT 0,
  "Dens_Aero"        REAL    NOT NULL DEFAULT 0,  -- densities, kg/m3
  "Dens_SS"          REAL    NOT NULL DEFAULT 0,
  "Dens_HS"          REAL    NOT NULL DEFAULT 0,
  "Dens_WB"          REAL    NOT NULL DEFAULT 0,
  "TempRoom"         REAL    NOT NULL DEFAULT 0,  -- degrees C
  "VolFractDust"     REAL    NOT NULL DEFAULT 0   -- particle volume fraction of air, m3/m3
);
