// How a running computation talks to the window that started it. The time
// loop runs on the caller's thread and calls these in this order:
//
//   OnRunStarted            once, before anything is computed
//   OnProgress, Yield       once per pass; after Yield the loop reads
//                           SimState::StopRequested and stops when it is set
//   then exactly one of OnRunEnded, OnRunStopped, OnRunFailed
//
// Every method has an empty default, so an observer overrides what it needs.
#pragma once

#include <string>

namespace dwello {

class RunObserver {
public:
    virtual ~RunObserver() = default;

    // The run begins: caption "Stop ...", hourglass, input steps off, the
    // progress bar from 0 to progressMax (TotalTime + 1).
    virtual void OnRunStarted(float progressMax) { (void)progressMax; }

    // The pass of currentTime is computed and its rows are written.
    virtual void OnProgress(float currentTime) { (void)currentTime; }

    // Lets pending user events run (a second click on Compute may set
    // StopRequested).
    virtual void Yield() {}

    // A complete run: mass balance formed, files closed. Progress bar full,
    // caption "Compute -->", input steps back on.
    virtual void OnRunEnded() {}

    // The user stopped the run after the current pass; files closed, no mass
    // balance. Progress bar 0, caption "Compute -->", input steps back on.
    virtual void OnRunStopped() {}

    // The run could not start or could not go on (times that cannot be run,
    // a time step at which the results would grow without bound, a result
    // file that cannot be created or written, values that are no longer
    // physically possible). The message says what happened; files are closed
    // and no mass balance is formed.
    virtual void OnRunFailed(const std::string& message) { (void)message; }
};

}  // namespace dwello
