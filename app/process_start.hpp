#pragma once
// What the program does first, before any library opens a file or a connection: standard
// input, output and error are made to exist (a closed one is opened on /dev/null, or the
// first file a library opens would take its number and the log would be written into it),
// a closed pipe no longer kills the game (SIGPIPE ignored: a write to it fails and the log
// drops it), and SIGHUP (the terminal gone) asks the game to end as closing its window does.
namespace brunt::app {

void prepareProcess();
// True once SIGHUP arrived; the loop ends the game at its next frame.
bool hangupRequested();

}  // namespace brunt::app
