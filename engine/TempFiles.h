// The 17 temporary result files that every run writes into the folder
// TempFiles beside the program, and that the result tables, the chart, the
// diagram and the save functions read back through the one reader beside
// this writer (TempFileReader.h).
//
// Format of every file
// --------------------
// Windows-1252 bytes (the superscripts in titles are the bytes 0xB3 and 0xB2),
// lines ended by CR LF, fields separated by "," only, texts unquoted.
//   line 1   title, one text without a comma
//   line 2   column names: "Time (h)", then the column group of each room in
//            use (room index order), then the file's tail
//   line 3.. one row per record: the time, then ",value" for each column
// Numbers as NumberFormat.h writes them (" 1.5 ", "-2E-05 "); the time and
// the water values are single precision (7 digits), the rest double (15).
// A room number n in line 2 is written like a number too: " 1 ".
// A record's time is written identically in every file, so rows of different
// files can be matched by the text of their first field.
//
// Which rows: FugacityAll (1) gets a row at time zero and after every pass of
// the time loop (up to 230 001 rows); the other 16 get a row at time zero and
// at every due print interval (about PrintCount rows, see TimeLoop.h).
//
// Files (id = TempFileId, R = rooms in use, c = air, soft surfaces, hard
// surfaces, wallboard of a room; "fields" counts line 2 and every row):
//  id file name                       title                       per room values            tail           fields
//   1 Results-Fugacity-All.csv        "Fugacity (Pa)"             ReportedFugacity(c)        AC, Water      1+4R+2
//   2 Results-Fugacity-only100.csv    "Fugacity (Pa)"             ReportedFugacity(c)        AC, Water      1+4R+2
//   3 Results-ConcentrationG.csv      "Concentration (g/m3)"      Conc_g(c)                  AC, Water      1+4R+2
//   4 Results-ConcentrationM.csv      "Concentration (mol/m3)"    Conc_mol(c)                AC, Water      1+4R+2
//   5 Results-AmountG.csv             "Mass (g)" (*)              Sorbed,Pure,Total g per c  -              1+12R
//   6 Results-AmountM.csv             "Amount (mol)" (*)          Sorbed,Pure,Total mol per c -             1+12R
//   7 Results-AmountPerAreaG.csv      "Amount per unit area (g/m2)"   AmountPerArea_g, c=2..4   -            1+3R
//   8 Results-AmountPerAreaM.csv      "Amount per unit area (mol/m2)" AmountPerArea_mol, c=2..4 -            1+3R
//   9 Results-FluxAdvG.csv            "Advective Fluxes (g/h)"    Air->AC, AC->Air, Air->Out, Out->Air  -   1+4R
//  10 Results-FluxAdvM.csv            "Advective Fluxes (mol/h)"  the same in mol/h          -              1+4R
//  11 Results-FluxReactG.csv          "Reactive Loss Rate (g/h)"  ReactLoss_g(c)             -              1+4R
//  12 Results-FluxReactM.csv          "Reactive Loss Rate (mol/h)" ReactLoss_mol(c)          -              1+4R
//  13 Results-FluxInterG.csv          "Intermedia Fluxes (g/h)"   Air->SS, SS->Air, Air->HS, HS->Air, Air->WB, WB->Air  1+6R
//  14 Results-FluxInterM.csv          "Intermedia Fluxes (mol/h)" the same in mol/h          -              1+6R
//  15 Diagram.csv                     "Diagram display values"    30 values, see below       (7 lead values) 8+30R
//  16 Results-EmisFluxG.csv           "Emission Rate (g/h)"       StepEmisRate(c)            -              1+4R
//  17 Results-EmisFluxM.csv           "Emission Rate (mol/h)"     StepEmisRate(c) / M        -              1+4R
// "AC, Water" tail: the air circulator's and the water's value of the same
// quantity (fugacity, g/m3 or mol/m3), header ",Air Circulator,Water".
// (*) Unless KawOption is 3, files 5 and 6 carry the title
// "Mass (g) - note that since no Vapour Pressure was supplied supersaturation
// is not checked nor calculated" (resp. "Amount (mol) - ..."), and their rows
// hold "-" (no blanks) for the sorbed and pure amounts, only the total is a
// number: "time,-,-, 1.5 ,-,-, 2 ,...".
// Line 2 of file 1 for one room:
//   "Time (h),Room  1  Air, Room  1  Soft Surfaces, Room 1  Hard Surfaces,
//    Room 1  Wallboard,Air Circulator,Water"  (one line)
// Diagram.csv values are scaled by 1e9 (nPa, ng/m3, ng, ng/h) except the
// outdoor concentration (ng/m3 as entered). A row: time, outdoor fugacity,
// AC fugacity, water fugacity, outdoor concentration, AC concentration (g),
// water concentration (g), water emission rate; then per room: reported
// fugacity (4), Conc_g (4), SorbedAmount_g (4), StepEmisRate (4),
// ReactLoss_g (4), fluxes Air->Out, Out->Air, Air->AC, AC->Air (4),
// Air->SS, SS->Air, Air->HS, HS->Air, Air->WB, WB->Air (6).
//
// Readers: skip line 1 as one item and line 2 as TempFileFieldCount(id, R)
// fields, then read rows of that many fields.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/SimState.h"
#include "engine/TextFileWriter.h"

namespace dwello {

enum class TempFileId : int {
    FugacityAll = 1,
    FugacityOnly100 = 2,
    ConcentrationG = 3,
    ConcentrationM = 4,
    AmountG = 5,
    AmountM = 6,
    AmountPerAreaG = 7,
    AmountPerAreaM = 8,
    FluxAdvG = 9,
    FluxAdvM = 10,
    FluxReactG = 11,
    FluxReactM = 12,
    FluxInterG = 13,
    FluxInterM = 14,
    Diagram = 15,
    EmisFluxG = 16,
    EmisFluxM = 17,
};
inline constexpr int TempFileCount = 17;

// The name of the file, e.g. "Results-Fugacity-All.csv".
const char* TempFileName(TempFileId id);

// Fields of line 2 and of every row of the file for a house of `rooms` rooms.
int TempFileFieldCount(TempFileId id, int rooms);

// True when field `field` (0 the time) of every row of the file holds the
// text "-" rather than a number: the sorbed and pure amounts of files 5 and
// 6 unless the run's KawOption is 3.
bool TempFileFieldIsDash(const SimState& s, TempFileId id, int field);

// The 17 open files of one run.
class TempFileSet {
public:
    TextFileWriter& operator[](TempFileId id) { return files_[static_cast<int>(id) - 1]; }

    // True once any file failed to open or write; Error() names the first.
    bool Failed() const;
    std::string Error() const;

private:
    friend bool OpenTempFiles(const SimState&, TempFileSet&, const std::filesystem::path&);
    std::string folderError_;
    std::array<TextFileWriter, TempFileCount> files_;
};

// Creates the folder when missing, creates or empties all 17 files (in the
// order 1 to 12, 16, 17, 13, 14, 15) and writes their title and column-name
// lines. On failure every file is closed again and false is returned, with
// the reason in files.Error().
bool OpenTempFiles(const SimState& s, TempFileSet& files, const std::filesystem::path& folder);

// The row of CurrentTime in files 2, 3, 4, then 5 and 6, then 7 to 12, 16,
// 17, 13, 14, 15.
void WriteIntervalRows(const SimState& s, TempFileSet& files);
// The row of CurrentTime in files 5 and 6.
void WriteAmountRows(const SimState& s, TempFileSet& files);
// The row of CurrentTime in file 1.
void WriteFugacityAll(const SimState& s, TempFileSet& files);

// Closes all 17 (order 1 to 12, 16, 17, 13, 14, 15); false when any write
// or the close itself failed (see files.Error()).
bool CloseTempFiles(TempFileSet& files);

}  // namespace dwello
