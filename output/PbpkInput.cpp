/*
 * Writes the PBPK model's input file from the state and the all-steps fugacity file. A head of run
 * and chemical values comes first, then one line per row of that file with the time, each room's
 * air fugacity and the water fugacity. Rows stream from TempRowReader to CsvLineWriter as they are
 * read.
 */
#include "output/PbpkInput.h"

#include "output/CsvText.h"
#include "views/ParameterTables.h"
#include "engine/TempFileReader.h"


#include <algorithm>
#include <vector>

namespace dwello {

void WritePbpkInput(const SimState& s, const QString& tempDir, QIODevice& out)
{
    // Clamped so the field index below stays within the room slots even when RoomCount is out of
    // range.
    const int rooms = std::clamp<int>(s.RoomCount, 0, RoomSlots);
    // Per row: the time, air, soft, hard, wallboard of each room, then the
    // air circulator and the water.
    const RecordedRun run(s);
    TempRowReader rows(run, std::filesystem::path(tempDir.toStdString()), TempFileId::FugacityAll);
    CsvLineWriter w(out);
    // The solubility, vapour pressure and melting point cells go through NumCellIf with this flag.
    const bool solubility = SolubilityKnown(s);

    w.Line("File for Input to PBPK model");
    w.Empty();
    w.Line("Timestep," + NumCell(s.TimeStep) + ",hours");
    w.Line("Total Simulation Time," + NumCell(s.TotalTime) + ",hours");
    w.Line("Total steps recorded for fugacity," + NumCell(s.StepCount));
    w.Empty();
    w.Line("Chemical Name," + TextCell(s.SimChemName));
    w.Line("Molar Mass," + NumCell(s.ChemMolarMass) + ",g/mol");
    w.Line("Data Temperature," + NumCell(s.ChemDataTemp) + "," + Degree + "C");
    w.Line("Water Solubility," + NumCellIf(solubility, s.ChemWatSol) + ",g/m" + Cube);
    w.Line("Vapour Pressure," + NumCellIf(solubility, s.ChemVapPress) + ",Pa");
    w.Line("    Melting Point," + NumCellIf(solubility, s.ChemMeltPt) + "," + Degree + "C");
    w.Line("Log Kow," + NumCellIf(KowKnown(s), s.ChemLogKow));
    w.Empty();
    // The count is written as stored, not clamped like rooms.
    w.Line("Number of rooms simulated," + NumCell(static_cast<double>(s.RoomCount)));
    w.Empty();
    w.Line(",Air Fugacity (Pa)");
    std::string heading = "Time (h)";
    for (int r = 0; r < rooms; ++r)
        heading += ",Room " + std::to_string(r + 1);
    w.Line(heading + ",Water Fugacity (Pa)");

    std::vector<std::string> fields;
    while (rows.Next(fields)) {
        std::string line = fields[0] + ",";
        // Room r's air fugacity is field 1 + 4r, so with two rooms fields 1 and 5 are taken from
        // the eleven in the row.
        for (int r = 0; r < rooms; ++r)
            line += fields[1 + 4 * static_cast<std::size_t>(r)] + ",";
        // The water fugacity is the row's last field, whatever the room count.
        w.Line(line + fields.back());
    }
}

}  // namespace dwello
