// SIGTERM, SIGINT and SIGHUP ask the program to quit the way its own quit does: the frame loop
// ends, the world is torn down (settings saved, databases closed) and the usual exit code follows.
#pragma once

namespace asedio {

// Installs the handlers; they only raise a flag that the frame loops read.
void installStopSignals();
// True once one of the signals came.
bool stopRequested();

}  // namespace asedio
