// Another copy of the program, as far as its result folder goes: takes the
// lock of the folder named on the command line and says on its standard
// output "held PID", "busy PID" (PID: the process that holds the folder) or
// "failed REASON". A holder keeps the folder until a line or the end of its
// standard input arrives, or until it is killed.
#include "shell/ResultsFolderLock.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: folder_lock_holder FOLDER\n");
        return 2;
    }
    dwello::ResultsFolderLock lock;
    const auto attempt = lock.Acquire(QString::fromLocal8Bit(argv[1]));
    using Outcome = dwello::ResultsFolderLock::Outcome;
    switch (attempt.outcome) {
    case Outcome::Held:
        std::printf("held %lld\n", static_cast<long long>(QCoreApplication::applicationPid()));
        std::fflush(stdout);
        {
            std::string line;
            std::getline(std::cin, line);
        }
        return 0;
    case Outcome::HeldByOther:
        std::printf("busy %lld\n", static_cast<long long>(attempt.otherPid));
        std::fflush(stdout);
        return 1;
    case Outcome::Failed:
        break;
    }
    std::printf("failed %s\n", attempt.reason.toLocal8Bit().constData());
    std::fflush(stdout);
    return 2;
}
