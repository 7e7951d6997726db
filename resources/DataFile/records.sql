-- The chemicals and houses shipped in DataFile/dbDwello.sqlite.
--
-- Each record writes only the fields that the program itself would write for
-- it: a chemical its chosen partition and air-water options, a house the room
-- blocks of its rooms. A half-life of 1e11 h stands for no reaction.
-- Data temperature 25 degrees C throughout. Air half-lives follow from the
-- rate constant of the reaction with OH radicals at 5e5 OH/cm3
-- (t = ln 2 / (kOH * [OH])). Molar volumes are Le Bas volumes.

------------------------------------------------------------------------------
-- Chemicals
------------------------------------------------------------------------------

-- Tetrachloroethylene, a dry-cleaning solvent that also reaches homes through
-- tap water: log Kow; water solubility, vapour pressure and melting point.
-- Source: Mackay, Shiu, Ma and Lee, Handbook of Physical-Chemical Properties
-- and Environmental Fate for Organic Chemicals, 2nd ed. (CRC, 2006), vol. III;
-- kOH 1.6e-13 cm3/(molecule s) (Atkinson and Arey, Chem. Rev. 103, 2003).
INSERT INTO "Chemical Properties" (
  "ChemName", "MolarMass", "MolarVol", "DataTemp",
  "HLAir_h", "HLAero_h", "HLSoft_h", "HLHard_h", "HLWall_h",
  "PartitionFlag", "LogKow",
  "KawFlag", "WatSol", "VapPress", "MeltPt"
) VALUES (
  'Tetrachloroethylene', 165.83, 128.0, 25,
  2400, 1e11, 1e11, 1e11, 1e11,
  1, 3.40,
  2, 150, 2466, -22.3
);

-- Chloroform, formed in chlorinated tap water and released by showers and
-- baths: log Kow; Henry's law constant.
-- Source: Mackay et al. (2006), vol. III; Henry's law constant 372 Pa m3/mol
-- (3.67e-3 atm m3/mol); kOH 1.0e-13 cm3/(molecule s) (Atkinson and Arey 2003).
INSERT INTO "Chemical Properties" (
  "ChemName", "MolarMass", "MolarVol", "DataTemp",
  "HLAir_h", "HLAero_h", "HLSoft_h", "HLHard_h", "HLWall_h",
  "PartitionFlag", "LogKow",
  "KawFlag", "Henry"
) VALUES (
  'Chloroform', 119.38, 92.3, 25,
  3850, 1e11, 1e11, 1e11, 1e11,
  1, 1.97,
  1, 372
);

-- Naphthalene, the moth-repellent: log Koa; water solubility, vapour pressure
-- and melting point (a solid at 25 degrees C).
-- Source: Mackay et al. (2006), vol. I: log Kow 3.37, Henry's law constant
-- 43 Pa m3/mol, so log Koa = 3.37 - log10(43 / (8.314 * 298.15)) = 5.13;
-- kOH 2.16e-11 cm3/(molecule s) (Atkinson and Arey 2003); surfaces: the
-- handbook's soil half-life class (1700 h).
INSERT INTO "Chemical Properties" (
  "ChemName", "MolarMass", "MolarVol", "DataTemp",
  "HLAir_h", "HLAero_h", "HLSoft_h", "HLHard_h", "HLWall_h",
  "PartitionFlag", "LogKoa",
  "KawFlag", "WatSol", "VapPress", "MeltPt"
) VALUES (
  'Naphthalene', 128.17, 147.6, 25,
  17.8, 1e11, 1700, 1700, 1700,
  0, 5.13,
  2, 31, 10.4, 80.2
);

-- Chlorpyrifos, an organophosphate insecticide once widely used indoors:
-- log Koa; Henry's law constant.
-- Source: Pesticide Properties DataBase (PPDB, University of Hertfordshire):
-- log Kow 4.96, Henry's law constant 0.478 Pa m3/mol, so
-- log Koa = 4.96 - log10(0.478 / (8.314 * 298.15)) = 8.68;
-- kOH 9.1e-11 cm3/(molecule s) (Aschmann and Atkinson); surfaces: a typical
-- soil half-life of 60 days (Tomlin, The Pesticide Manual).
INSERT INTO "Chemical Properties" (
  "ChemName", "MolarMass", "MolarVol", "DataTemp",
  "HLAir_h", "HLAero_h", "HLSoft_h", "HLHard_h", "HLWall_h",
  "PartitionFlag", "LogKoa",
  "KawFlag", "Henry"
) VALUES (
  'Chlorpyrifos', 350.59, 323.1, 25,
  4.2, 1e11, 1440, 1440, 1440,
  0, 8.68,
  1, 0.478
);

-- Diazinon, an organophosphate insecticide: log Kow; Kaw.
-- Source: PPDB: log Kow 3.69, Henry's law constant 0.0609 Pa m3/mol, so
-- Kaw = 0.0609 / (8.314 * 298.15) = 2.46e-5; kOH 3.6e-11 cm3/(molecule s)
-- (structure-activity estimate); surfaces: PPDB typical soil DT50 of 9.1 days.
INSERT INTO "Chemical Properties" (
  "ChemName", "MolarMass", "MolarVol", "DataTemp",
  "HLAir_h", "HLAero_h", "HLSoft_h", "HLHard_h", "HLWall_h",
  "PartitionFlag", "LogKow",
  "KawFlag", "Kaw"
) VALUES (
  'Diazinon', 304.35, 346.3, 25,
  10.7, 1e11, 218, 218, 218,
  1, 3.69,
  0, 2.46e-5
);

-- Permethrin, a pyrethroid insecticide used on carpets, fabrics and pets:
-- log Koa; Kaw.
-- Source: PPDB: log Kow 6.1, Henry's law constant 0.0189 Pa m3/mol, so
-- Kaw = 0.0189 / (8.314 * 298.15) = 7.62e-6 and log Koa = 6.1 - log10(Kaw)
-- = 11.22; kOH 1.1e-11 cm3/(molecule s) (structure-activity estimate);
-- surfaces: PPDB typical soil DT50 of 13 days.
INSERT INTO "Chemical Properties" (
  "ChemName", "MolarMass", "MolarVol", "DataTemp",
  "HLAir_h", "HLAero_h", "HLSoft_h", "HLHard_h", "HLWall_h",
  "PartitionFlag", "LogKoa",
  "KawFlag", "Kaw"
) VALUES (
  'Permethrin', 391.29, 420.2, 25,
  35, 1e11, 312, 312, 312,
  0, 11.22,
  0, 7.62e-6
);

------------------------------------------------------------------------------
-- Houses
--
-- Common to all three: surfaces measured as floor, walls, ceiling, furniture
-- and fabrics of each room; floor dust loadings of 2 to 5 g/m2 on carpets and
-- rugs and 0.3 to 0.5 g/m2 on hard floors (EPA Exposure Factors Handbook,
-- 2011, ch. 5); particle density 1500 kg/m3 and 20 to 30 ug/m3 of indoor
-- particles, a volume fraction of 1.5e-11 to 2e-11; air-side mass transfer
-- coefficient 2.5 to 3.6 m/h. The surface films are the effective sorbing
-- layers of fabrics (0.1 mm), hard surfaces (20 um) and painted wallboard
-- (50 um), with film-side mass transfer coefficients of 1e-3 to 2e-3 m/h, so
-- that each film's time constant stays at 0.02 h or more and the suggested
-- maximum time step at about 0.002 h or more.
------------------------------------------------------------------------------

-- Sorvan, a three-room single-storey dwelling: a bathroom with an exhaust
-- fan, an open living room with kitchen, and a bedroom; 0.4 to 0.5 air
-- changes per hour with outdoor air (1.5 in the bathroom) and a forced-air
-- circulator (EPA Exposure Factors Handbook, 2011, ch. 19).
INSERT INTO "House Properties" (
  "HouseName", "NumRooms", "Bathroom",
  "R1_Area", "R1_Height", "R1_SS_QLL_Area", "R1_HS_QLL_Area", "R1_WB_QLL_Area",
  "R1_SS_QLL_Thick", "R1_HS_QLL_Thick", "R1_WB_QLL_Thick",
  "R1_SS_Dust_Area", "R1_HS_Dust_Area", "R1_SS_Dust_Load", "R1_HS_Dust_Load",
  "R1_Ex_AirToAC", "R1_Ex_OutToAir",
  "R2_Area", "R2_Height", "R2_SS_QLL_Area", "R2_HS_QLL_Area", "R2_WB_QLL_Area",
  "R2_SS_QLL_Thick", "R2_HS_QLL_Thick", "R2_WB_QLL_Thick",
  "R2_SS_Dust_Area", "R2_HS_Dust_Area", "R2_SS_Dust_Load", "R2_HS_Dust_Load",
  "R2_Ex_AirToAC", "R2_Ex_OutToAir",
  "R3_Area", "R3_Height", "R3_SS_QLL_Area", "R3_HS_QLL_Area", "R3_WB_QLL_Area",
  "R3_SS_QLL_Thick", "R3_HS_QLL_Thick", "R3_WB_QLL_Thick",
  "R3_SS_Dust_Area", "R3_HS_Dust_Area", "R3_SS_Dust_Load", "R3_HS_Dust_Load",
  "R3_Ex_AirToAC", "R3_Ex_OutToAir",
  "MTC_Air", "MTC_SS", "MTC_HS", "MTC_WB",
  "Dens_Aero", "Dens_SS", "Dens_HS", "Dens_WB", "TempRoom", "VolFractDust"
) VALUES (
  'Sorvan - standard environment', 3, 1,
  6.0, 2.4, 4, 14, 18,          -- room 1, bathroom: towels and mat; tiles, tub and fixtures; painted walls and ceiling
  1e-4, 2e-5, 5e-5,
  1.0, 6.0, 2.0, 0.5,
  1.0, 1.5,
  35.0, 2.4, 43, 46, 80,        -- room 2, living room and kitchen: carpet, upholstery, curtains; floor, furniture, counters, windows
  1e-4, 2e-5, 5e-5,
  20, 15, 5.0, 0.5,
  2.0, 0.5,
  14.0, 2.4, 24, 13, 47,        -- room 3, bedroom: carpet, bedding, curtains; furniture, window
  1e-4, 2e-5, 5e-5,
  14, 2, 5.0, 0.5,
  2.0, 0.4,
  3.6, 2e-3, 1e-3, 1e-3,
  1500, 250, 800, 700, 22, 2e-11
);

-- The same dwelling with house plants: their leaves add 12 m2 of soft
-- surface to the living room and 4 m2 to the bedroom.
INSERT INTO "House Properties" (
  "HouseName", "NumRooms", "Bathroom",
  "R1_Area", "R1_Height", "R1_SS_QLL_Area", "R1_HS_QLL_Area", "R1_WB_QLL_Area",
  "R1_SS_QLL_Thick", "R1_HS_QLL_Thick", "R1_WB_QLL_Thick",
  "R1_SS_Dust_Area", "R1_HS_Dust_Area", "R1_SS_Dust_Load", "R1_HS_Dust_Load",
  "R1_Ex_AirToAC", "R1_Ex_OutToAir",
  "R2_Area", "R2_Height", "R2_SS_QLL_Area", "R2_HS_QLL_Area", "R2_WB_QLL_Area",
  "R2_SS_QLL_Thick", "R2_HS_QLL_Thick", "R2_WB_QLL_Thick",
  "R2_SS_Dust_Area", "R2_HS_Dust_Area", "R2_SS_Dust_Load", "R2_HS_Dust_Load",
  "R2_Ex_AirToAC", "R2_Ex_OutToAir",
  "R3_Area", "R3_Height", "R3_SS_QLL_Area", "R3_HS_QLL_Area", "R3_WB_QLL_Area",
  "R3_SS_QLL_Thick", "R3_HS_QLL_Thick", "R3_WB_QLL_Thick",
  "R3_SS_Dust_Area", "R3_HS_Dust_Area", "R3_SS_Dust_Load", "R3_HS_Dust_Load",
  "R3_Ex_AirToAC", "R3_Ex_OutToAir",
  "MTC_Air", "MTC_SS", "MTC_HS", "MTC_WB",
  "Dens_Aero", "Dens_SS", "Dens_HS", "Dens_WB", "TempRoom", "VolFractDust"
) VALUES (
  'Sorvan environment with vegetation added', 3, 1,
  6.0, 2.4, 4, 14, 18,
  1e-4, 2e-5, 5e-5,
  1.0, 6.0, 2.0, 0.5,
  1.0, 1.5,
  35.0, 2.4, 55, 46, 80,        -- living room: 12 m2 of leaves added
  1e-4, 2e-5, 5e-5,
  20, 15, 5.0, 0.5,
  2.0, 0.5,
  14.0, 2.4, 28, 13, 47,        -- bedroom: 4 m2 of leaves added
  1e-4, 2e-5, 5e-5,
  14, 2, 5.0, 0.5,
  2.0, 0.4,
  3.6, 2e-3, 1e-3, 1e-3,
  1500, 250, 800, 700, 22, 2e-11
);

-- Halvik, an airtight two-room flat with hard floors and few fabrics: an
-- open living room with kitchen and a bedroom, no bathroom of its own
-- modelled; 0.3 air changes per hour with outdoor air through balanced
-- ventilation and slower indoor air movement (air-side coefficient 2.5 m/h).
INSERT INTO "House Properties" (
  "HouseName", "NumRooms", "Bathroom",
  "R1_Area", "R1_Height", "R1_SS_QLL_Area", "R1_HS_QLL_Area", "R1_WB_QLL_Area",
  "R1_SS_QLL_Thick", "R1_HS_QLL_Thick", "R1_WB_QLL_Thick",
  "R1_SS_Dust_Area", "R1_HS_Dust_Area", "R1_SS_Dust_Load", "R1_HS_Dust_Load",
  "R1_Ex_AirToAC", "R1_Ex_OutToAir",
  "R2_Area", "R2_Height", "R2_SS_QLL_Area", "R2_HS_QLL_Area", "R2_WB_QLL_Area",
  "R2_SS_QLL_Thick", "R2_HS_QLL_Thick", "R2_WB_QLL_Thick",
  "R2_SS_Dust_Area", "R2_HS_Dust_Area", "R2_SS_Dust_Load", "R2_HS_Dust_Load",
  "R2_Ex_AirToAC", "R2_Ex_OutToAir",
  "MTC_Air", "MTC_SS", "MTC_HS", "MTC_WB",
  "Dens_Aero", "Dens_SS", "Dens_HS", "Dens_WB", "TempRoom", "VolFractDust"
) VALUES (
  'Halvik Environment', 2, 0,
  45.0, 2.6, 25, 70, 95,        -- room 1, living room and kitchen: sofa and rug; wooden floor, furniture, counters, windows
  1e-4, 2e-5, 5e-5,
  6, 40, 4.0, 0.3,
  1.5, 0.3,
  16.0, 2.6, 26, 12, 55,        -- room 2, bedroom: bedding, rug, curtains; floor, furniture, window
  1e-4, 2e-5, 5e-5,
  4, 12, 4.0, 0.3,
  1.5, 0.3,
  2.5, 2e-3, 1e-3, 1e-3,
  1500, 250, 800, 700, 21, 1.5e-11
);
