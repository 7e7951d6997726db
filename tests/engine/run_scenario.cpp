// run_scenario SCENARIO.json OUTDIR
// Runs one scenario as the program would after its dialogs, writes the 17
// temporary result files into OUTDIR (created when missing) and prints the
// mass balance as JSON. Exit code 0 after a complete run, else 1 with a
// one-line message on standard error.
#include <iostream>

#include "tests/engine/Scenario.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: run_scenario SCENARIO.json OUTDIR\n";
        return 1;
    }
    return dwello::scenario::RunScenarioFile(argv[1], argv[2], std::cout, std::cerr);
}
