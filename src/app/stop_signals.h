#pragma once
// SIGTERM and SIGINT end a run of any kind (window, headless, script, standard input) at the
// end of its frame: the profile is saved and the game exits with 128 + the signal's number
// (143, 130), as a shell reports a process the signal ended.
namespace app {

// Installed after the window and sound are up, so it replaces the handlers SDL puts in.
void installStopSignals();
// 0 when no signal asked the run to end, else the exit code it asks for.
int stopSignalExitCode();

}  // namespace app
