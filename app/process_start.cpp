/*
 * Sets up the standard descriptors and signal handling for the whole process, and keeps the hangup
 * flag that the frame loop polls.
 */
#include "app/process_start.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace brunt::app {
namespace {

// The handler only sets this flag, a type a signal handler may write; the real work waits for the
// loop.
volatile sig_atomic_t hangup = 0;

void onHangup(int) { hangup = 1; }

}  // namespace

void prepareProcess() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is the one closed: open gives exactly it.
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
  struct sigaction onHup {};
  onHup.sa_handler = onHangup;
  sigemptyset(&onHup.sa_mask);
  // System calls interrupted by the signal resume where they can, instead of failing with EINTR.
  onHup.sa_flags = SA_RESTART;
  ::sigaction(SIGHUP, &onHup, nullptr);
}

bool hangupRequested() { return hangup != 0; }

}  // namespace brunt::app
