// States and value-coded temporary result files for the chart and diagram
// tests, written through the view tests' temporary-file helper.
#pragma once

#include <QString>

#include <functional>
#include <string>

#include "engine/SimState.h"
#include "shell/frmSplash.h"
#include "tests/views/TempFiles.h"

namespace dwello::testing {

// A number as the engine writes it: a blank before a value that is not
// negative, a blank after every value.
inline std::string TempNumber(double value)
{
    const std::string text = QString::number(value, 'g', 15).toUpper().toStdString();
    return (value < 0 ? "" : " ") + text + " ";
}

// Writes `name` with `lines` data lines of `fields` fields, field f of line n
// holding value(n, f); field 0 is the time.
inline void WriteCoded(const TempFolder& folder, const std::string& name, int fields, int lines,
                       const std::function<double(int line, int field)>& value)
{
    folder.WriteSeries(name, lines, fields, Base,
                       [&](int n, int f) { return TempNumber(value(n, f)); });
}

inline QString FolderText(const TempFolder& folder)
{
    return QString::fromStdString(folder.Path().string());
}

// The start-up state, a run's names and a house of `rooms` rooms; the run
// recorded `lines` rows, `step` hours apart (SetRecordedLines).
inline SimState ChartState(int rooms, bool bathroom, int lines = 101, float step = 0.5f)
{
    SimState s;
    ProgInitialize(s, QString());
    s.SimChemName = "Naphthalene";
    s.SimHouseName = "Test house";
    s.RoomCount = static_cast<std::int16_t>(rooms);
    s.HasBathroom = bathroom;
    s.ChemKawOpt = KawOption::SolubilityVapourPressure;  // every amount a number
    SetRecordedLines(s, lines, step);
    return s;
}

}  // namespace dwello::testing
