// Helpers of the run tests: ready states for a run, a scratch folder and
// reading the temporary result files back.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Derivation.h"
#include "engine/SimState.h"
#include "engine/TempFiles.h"
#include "tests/engine/Fixtures.h"

namespace dwello::testing {

// The fixture chemical and house with derived parameters, no source, nothing
// initially present: every value of a run stays 0, whatever the step.
inline SimState QuietHouse(int rooms, float timeStep, float totalTime, int kawOpt = KawOption::Kaw)
{
    SimState s;
    FillChemical(s, PartitionOption::LogKoaAndKaw, kawOpt);
    FillHouse(s, rooms);
    for (int r = 0; r < RoomSlots; ++r)
        for (int c = Compartment::Air; c <= Compartment::Wallboard; ++c)
            s.EmisType[c][r] = EmissionType::NoEmission;
    s.TimeStep = timeStep;
    s.TotalTime = totalTime;
    CalcParameters(s);
    return s;
}

// QuietHouse with every exchange and every loss a thousand times slower: its
// time loop stays bounded at every step up to a hundred hours and more, so
// that the tests of times, records and failures may take whatever step they
// need.
inline SimState SlowHouse(int rooms, float timeStep, float totalTime, int kawOpt = KawOption::Kaw)
{
    SimState s = QuietHouse(rooms, timeStep, totalTime, kawOpt);
    for (double& coefficient : s.MassTransCoef)
        coefficient /= 1000;
    for (auto& from : s.AirExchRate)
        for (auto& to : from)
            for (double& rate : to)
                rate /= 1000;
    for (double& halfLife : s.ChemHL_h)
        if (halfLife != NegligibleHalfLife)
            halfLife *= 1000;
    CalcParameters(s);
    return s;
}

// One room that exchanges nothing with outdoor air or the air circulator and
// degrades nothing: whatever enters it stays.
inline SimState ClosedRoom(float timeStep, float totalTime)
{
    SimState s = QuietHouse(1, timeStep, totalTime);
    for (int from = 0; from < ExchangeCount; ++from)
        for (int to = 0; to < ExchangeCount; ++to)
            s.AirExchRate[from][to][0] = 0;
    s.ChemHL_h.fill(NegligibleHalfLife);
    CalcParameters(s);
    return s;
}

// A bath or shower with the emission dialog's defaults (63 % transferred,
// 0.01 mg/L, 20 L) in a house whose room index 0 is a bathroom.
inline void SetShower(SimState& s, float start = 0, float minutes = 7)
{
    s.HasBathroom = true;
    s.HasWaterUse = true;
    s.WaterUseTransferEff = 63;
    s.WaterUseStart = start;
    s.WaterUseDuration = minutes;
    s.WaterUseConc = 0.01f;
    s.WaterUseVolume = 20;
}

// A folder of its own for one test, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path()
                / ("dwello-engine-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a file that ends every line with CR LF; a line end of any
// other kind fails the test.
inline std::vector<std::string> ReadLines(const std::filesystem::path& path)
{
    const std::string bytes = ReadBytes(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << path << ": last line has no CR LF";
            break;
        }
        const std::string line = bytes.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << path << ": stray line break";
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

inline std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

inline std::vector<std::string> FileLines(const ScratchFolder& folder, TempFileId id)
{
    return ReadLines(folder / TempFileName(id));
}

inline constexpr TempFileId AllTempFiles[] = {
    TempFileId::FugacityAll,    TempFileId::FugacityOnly100, TempFileId::ConcentrationG, TempFileId::ConcentrationM,
    TempFileId::AmountG,        TempFileId::AmountM,         TempFileId::AmountPerAreaG, TempFileId::AmountPerAreaM,
    TempFileId::FluxAdvG,       TempFileId::FluxAdvM,        TempFileId::FluxReactG,     TempFileId::FluxReactM,
    TempFileId::FluxInterG,     TempFileId::FluxInterM,      TempFileId::Diagram,        TempFileId::EmisFluxG,
    TempFileId::EmisFluxM};

}  // namespace dwello::testing
