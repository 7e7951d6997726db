// Small hand-made temporary result files for the view tests.
//
// A data value names its own place: field f (from 1) of data line n holds
// Value(n, f) = Base + 100 n + f, so a cell that shows "10523" shows field 23
// of line 5. Every such value lies between 100 and 100000, where
// FormatForDisplay writes it as a whole number. Field 0 holds the time that
// the run of SetRecordedLines recorded for line n: Value(n, 0) = n hours,
// unless a test writes other times.
#pragma once

#include "engine/SimState.h"
#include "engine/TimeLoop.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace dwello::testing {

inline constexpr int Base = 10000;

inline int Value(int line, int field, int base = Base)
{
    return field == 0 ? line : base + 100 * line + field;
}

inline std::string ValueText(int line, int field, int base = Base)
{
    return std::to_string(Value(line, field, base));
}

// The times of a complete run whose interval files hold `lines` rows (1 to
// 101) at 0, `step`, 2 `step`, ... hours; its every-step file holds as many.
// (The record clock writes a row at every pass here, the last one included,
// since the total time lies 0.6 of a step past it.)
inline void SetRecordedLines(SimState& s, int lines, float step = 1)
{
    s.TimeStep = step;
    s.TotalTime = (static_cast<float>(lines) - 0.6f) * step;
}


// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
    std::filesystem::path Path() const { return dir_.path().toStdString(); }

    // Writes the bytes as they stand.
    void WriteRaw(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(Path() / name, std::ios::binary);
        out << bytes;
    }

    // Writes a series file the way the engine does: a title, a line of
    // column names, then `lines` data lines of `fields` fields each (blank,
    // value, blank; CR LF). `text` may replace a field's value.
    void WriteSeries(const std::string& name, int lines, int fields, int base = Base,
                     const std::function<std::string(int line, int field)>& text = {}) const
    {
        std::string bytes = "Title of " + name + "\r\nTime (h)";
        for (int f = 1; f < fields; ++f)
            bytes += ",Column " + std::to_string(f);
        bytes += "\r\n";
        for (int n = 0; n < lines; ++n) {
            for (int f = 0; f < fields; ++f) {
                if (f > 0)
                    bytes += ",";
                std::string value = text ? text(n, f) : std::string();
                if (value.empty())
                    value = " " + ValueText(n, f, base) + " ";
                bytes += value;
            }
            bytes += "\r\n";
        }
        WriteRaw(name, bytes);
    }

private:
    QTemporaryDir dir_;
};

}  // namespace dwello::testing
