// The sound header reader: any bytes as a sound file give a reason to refuse them, or a
// header of playable channels and rate whose length, when it has one, is a finite number
// of seconds; an effect is never let through longer than an effect may be.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.hpp"
#include "src/audio/sound_header.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The bytes as a file in memory: the reader takes a path, as the game gives it one.
  const int fd = ::memfd_create("sound", MFD_CLOEXEC);
  if (fd < 0) return 0;
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  for (const bool effect : {false, true}) {
    const brunt::engine::SoundHeader h = brunt::engine::checkSound(path, effect);
    if (!h.ok) {
      check(!h.why.empty());
      continue;
    }
    check(h.channels >= 1 && h.channels <= 8);
    check(h.rate >= 1000 && h.rate <= 384000);
    if (h.seconds) check(std::isfinite(*h.seconds) && *h.seconds >= 0);
    if (effect) check(h.seconds && *h.seconds <= brunt::engine::kMaxEffectSeconds);
  }
  ::close(fd);
  return 0;
}
