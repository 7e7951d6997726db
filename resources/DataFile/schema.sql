-- Tables of the program's database file DataFile/dbDwello.sqlite.
--
-- The name is the first field of each table. Records are read in the order of
-- their rowid, which is the order in which they were added. Names are not
-- unique here: the program looks names up itself, ignoring letter case.
-- A field that a write leaves out (the fields of a chemical's options not
-- chosen, the room blocks beyond a house's room count, the bathroom field
-- when nothing was chosen) holds no value (NULL) in a new record and its
-- former value in a changed one. Only the names are required.

CREATE TABLE "Chemical Properties" (
  "ChemName"      TEXT    NOT NULL,
  "MolarMass"     REAL,    -- g/mol
  "MolarVol"      REAL,    -- cm3/mol
  "DataTemp"      REAL,    -- degrees C
  "HLAir_h"       REAL,    -- reaction half-lives, h (1e11: none)
  "HLAero_h"      REAL,
  "HLSoft_h"      REAL,
  "HLHard_h"      REAL,
  "HLWall_h"      REAL,
  "PartitionFlag" INTEGER, -- 0 log Koa, 1 log Kow
  "LogKoa"        REAL,
  "LogKow"        REAL,
  "KawFlag"       INTEGER, -- 0 Kaw, 1 Henry, 2 WatSol + VapPress + MeltPt
  "Kaw"           REAL,
  "Henry"         REAL,    -- Pa m3/mol
  "WatSol"        REAL,    -- g/m3
  "VapPress"      REAL,    -- Pa
  "MeltPt"        REAL     -- degrees C
);

-- Room block n holds the fields R<n>_...: floor area (m2), ceiling height (m),
-- film (QLL) areas (m2) and thicknesses (m) of soft surfaces, hard surfaces
-- and wallboard, dust areas (m2) and loadings (g/m2) of soft and hard
-- surfaces, air exchange with the air circulator and with outdoor air (1/h).
CREATE TABLE "House Properties" (
  "HouseName"        TEXT    NOT NULL,
  "NumRooms"         INTEGER,
  "Bathroom"         INTEGER, -- 1: room 1 is a bathroom
  "R1_Area"          REAL,
  "R1_Height"        REAL,
  "R1_SS_QLL_Area"   REAL,
  "R1_HS_QLL_Area"   REAL,
  "R1_WB_QLL_Area"   REAL,
  "R1_SS_QLL_Thick"  REAL,
  "R1_HS_QLL_Thick"  REAL,
  "R1_WB_QLL_Thick"  REAL,
  "R1_SS_Dust_Area"  REAL,
  "R1_HS_Dust_Area"  REAL,
  "R1_SS_Dust_Load"  REAL,
  "R1_HS_Dust_Load"  REAL,
  "R1_Ex_AirToAC"    REAL,
  "R1_Ex_OutToAir"   REAL,
  "R2_Area"          REAL,
  "R2_Height"        REAL,
  "R2_SS_QLL_Area"   REAL,
  "R2_HS_QLL_Area"   REAL,
  "R2_WB_QLL_Area"   REAL,
  "R2_SS_QLL_Thick"  REAL,
  "R2_HS_QLL_Thick"  REAL,
  "R2_WB_QLL_Thick"  REAL,
  "R2_SS_Dust_Area"  REAL,
  "R2_HS_Dust_Area"  REAL,
  "R2_SS_Dust_Load"  REAL,
  "R2_HS_Dust_Load"  REAL,
  "R2_Ex_AirToAC"    REAL,
  "R2_Ex_OutToAir"   REAL,
  "R3_Area"          REAL,
  "R3_Height"        REAL,
  "R3_SS_QLL_Area"   REAL,
  "R3_HS_QLL_Area"   REAL,
  "R3_WB_QLL_Area"   REAL,
  "R3_SS_QLL_Thick"  REAL,
  "R3_HS_QLL_Thick"  REAL,
  "R3_WB_QLL_Thick"  REAL,
  "R3_SS_Dust_Area"  REAL,
  "R3_HS_Dust_Area"  REAL,
  "R3_SS_Dust_Load"  REAL,
  "R3_HS_Dust_Load"  REAL,
  "R3_Ex_AirToAC"    REAL,
  "R3_Ex_OutToAir"   REAL,
  "R4_Area"          REAL,
  "R4_Height"        REAL,
  "R4_SS_QLL_Area"   REAL,
  "R4_HS_QLL_Area"   REAL,
  "R4_WB_QLL_Area"   REAL,
  "R4_SS_QLL_Thick"  REAL,
  "R4_HS_QLL_Thick"  REAL,
  "R4_WB_QLL_Thick"  REAL,
  "R4_SS_Dust_Area"  REAL,
  "R4_HS_Dust_Area"  REAL,
  "R4_SS_Dust_Load"  REAL,
  "R4_HS_Dust_Load"  REAL,
  "R4_Ex_AirToAC"    REAL,
  "R4_Ex_OutToAir"   REAL,
  "MTC_Air"          REAL,    -- mass transfer coefficients, m/h
  "MTC_SS"           REAL,
  "MTC_HS"           REAL,
  "MTC_WB"           REAL,
  "Dens_Aero"        REAL,    -- densities, kg/m3
  "Dens_SS"          REAL,
  "Dens_HS"          REAL,
  "Dens_WB"          REAL,
  "TempRoom"         REAL,    -- degrees C
  "VolFractDust"     REAL     -- particle volume fraction of air, m3/m3
);
