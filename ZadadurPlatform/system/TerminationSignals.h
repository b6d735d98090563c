#pragma once
// Turns the signals with which the desktop ends a program (SIGTERM at logout or shutdown, SIGHUP when
// its terminal goes, SIGINT from Ctrl+C) into an orderly quit of the Qt event loop, so that what runs
// at quitting (saving the running session, the window frame) runs then too. Main thread; call once,
// after the application object exists.
namespace TerminationSignals {
void quitApplicationOnTermination();
}
