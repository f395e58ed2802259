// The stop signals' flag: set from the handler, read between frames.
#include "app/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace asedio {

namespace {

volatile std::sig_atomic_t stopFlag = 0;

void onStopSignal(int) { stopFlag = 1; }

}  // namespace

void installStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocking call returns at once and the loop sees the flag.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool stopRequested() { return stopFlag != 0; }

}  // namespace asedio
