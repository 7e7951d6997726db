// Times a maximal run (3 rooms, 230 000 steps, all 17 temporary result files)
// against merely formatting and writing the bytes of the every-step file of
// such a run, and prints the ratio. Target: no more than 1.5.
//
//   engine_benchmark [FOLDER]      (default: a folder under the system temp)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <string>

#include "engine/NumberFormat.h"
#include "engine/TempFiles.h"
#include "engine/TextFileWriter.h"
#include "engine/TimeLoop.h"
#include "tests/engine/Fixtures.h"

using namespace dwello;
using namespace dwello::Compartment;

// Counts the allocations of the whole program, to show that a run allocates
// a fixed number of times (files, buffers, headings) and nothing per pass.
static std::atomic<long> allocations{0};

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

constexpr int Rooms = testing::MaximalRooms;
constexpr int Passes = testing::MaximalPasses;
constexpr float Step = testing::MaximalStep;
constexpr int Repeats = 7;

// Processor time of this thread, user and system: on a busy machine far
// steadier than the wall clock. The wall clock is reported too.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec));
    }
};
using Wall = std::chrono::steady_clock;

template <typename Duration>
double Seconds(Duration d)
{
    return std::chrono::duration<double>(d).count();
}

long runAllocations = 0;

double TimeRun(const std::filesystem::path& folder)
{
    SimState s = testing::MaximalRun();
    const long before = allocations;
    const auto start = Clock::now();
    const RunResult result = RunSimulation(s, folder);
    const auto end = Clock::now();
    runAllocations = allocations - before;
    if (result.Outcome != RunOutcome::Complete) {
        std::fprintf(stderr, "run failed: %s\n", result.Message.c_str());
        std::exit(1);
    }
    return Seconds(end - start);
}

// The bytes of the every-step file alone: as many rows, as many fields, the
// same formatter and the same buffered writer, values with full mantissas.
double TimeEveryStepFileAlone(const std::filesystem::path& folder)
{
    const int fields = TempFileFieldCount(TempFileId::FugacityAll, Rooms) - 1;
    double values[32];
    for (int i = 0; i < fields; ++i)
        values[i] = 1e-7 * (i + 1) / 3;
    const auto start = Clock::now();
    TextFileWriter file;
    if (!file.Open(folder / "every-step-alone.csv", std::size_t{1} << 20)) {
        std::fprintf(stderr, "%s\n", file.Error().c_str());
        std::exit(1);
    }
    file.Write("Fugacity (Pa)\r\nTime (h),column names\r\n");
    for (int k = 0; k <= Passes; ++k) {
        char* p = file.Reserve(static_cast<std::size_t>(fields + 1) * (MaxFormattedNumber + 1) + 2);
        p = FormatNumber(p, static_cast<float>(k * static_cast<double>(Step)));
        for (int i = 0; i < fields - 1; ++i) {
            *p++ = ',';
            p = FormatNumber(p, values[i]);
            values[i] *= 1.0000013;
        }
        *p++ = ',';
        p = FormatNumber(p, static_cast<float>(values[fields - 1]));
        *p++ = '\r';
        *p++ = '\n';
        file.Commit(p);
    }
    if (!file.Close()) {
        std::fprintf(stderr, "%s\n", file.Error().c_str());
        std::exit(1);
    }
    return Seconds(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path() / "dwello-benchmark";
    std::filesystem::create_directories(folder);

    double run = 1e9, alone = 1e9, wallRun = 1e9, wallAlone = 1e9;
    for (int i = 0; i < Repeats; ++i) {
        auto start = Wall::now();
        alone = std::min(alone, TimeEveryStepFileAlone(folder));
        wallAlone = std::min(wallAlone, Seconds(Wall::now() - start));
        start = Wall::now();
        run = std::min(run, TimeRun(folder));
        wallRun = std::min(wallRun, Seconds(Wall::now() - start));
    }
    const auto bytes = std::filesystem::file_size(folder / TempFileName(TempFileId::FugacityAll));
    std::printf("maximal run (%d rooms, %d steps, 17 files): %.3f s processor time (%.0f ns per step)\n", Rooms, Passes, run,
                run / Passes * 1e9);
    std::printf("every-step file alone (%.1f MB):             %.3f s\n", bytes / 1e6, alone);
    std::printf("allocations during one run:                  %ld\n", runAllocations);
    std::printf("wall clock, best of %d: run %.3f s, file alone %.3f s, ratio %.2f\n", Repeats, wallRun,
                wallAlone, wallRun / wallAlone);
    std::printf("ratio (processor time): %.2f (target <= 1.5)\n", run / alone);
    std::filesystem::remove_all(folder);
    return 0;
}
