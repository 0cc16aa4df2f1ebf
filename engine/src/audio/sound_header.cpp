/*
 * Recognises a sound file by its first bytes and works out its channels, rate and, where the
 * headers tell, its length. readSoundHeader opens the file, makes sure it is a regular one and
 * hands the descriptor to the reader for its format; the readers fetch small pieces by offset with
 * readAt and share no other state. What they find goes through checked, which alone sets ok, while
 * a failure comes back from refused as a header with ok false and a reason. checkSound adds the
 * length limit for effects on top.
 */
#include "src/audio/sound_header.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace brunt::engine {

namespace {

constexpr int kMaxChannels = 8;
constexpr double kMinRate = 1000, kMaxRate = 384000;
constexpr int kMaxChunks = 4096;  // a file of tiny chunks is looked through no further

// Owns the descriptor, so every early return of readSoundHeader closes it. The -1 of a failed open
// is left alone.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Bytes of the file from `at`, as many as there are up to `count`.
std::vector<uint8_t> readAt(int fd, uint64_t at, size_t count) {
  std::vector<uint8_t> out(count);
  size_t done = 0;
  while (done < count) {
    // pread takes its own offset and leaves the descriptor's position alone, so the readers can
    // jump about in any order. A short read is continued from `done`.
    const ssize_t n = ::pread(fd, out.data() + done, count - done, static_cast<off_t>(at + done));
    if (n < 0 && errno == EINTR) continue;
    // End of file and a real error both end the loop: callers see only a result shorter than they
    // asked for, and must check its size before indexing.
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  out.resize(done);
  return out;
}

uint32_t le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// The top byte is widened before its shift, since 0x80 << 24 does not fit an int. The bytes 44 ac
// 00 00 read as 44100.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint32_t be16(const uint8_t* p) { return (p[0] << 8) | p[1]; }
uint32_t be32(const uint8_t* p) { return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
// Signed, as Ogg granule positions are: eight ff bytes give -1, which ogg() passes over when it
// looks for the largest position.
int64_t le64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return static_cast<int64_t>(v);
}

SoundHeader refused(std::string why) {
  SoundHeader h;
  h.why = std::move(why);
  return h;
}

// Channels and rate in the ranges a mixer plays; the reason otherwise.
SoundHeader checked(SoundHeader h) {
  if (h.channels < 1 || h.channels > kMaxChannels)
    return refused("it claims " + std::to_string(h.channels) + " channels (1 to " + std::to_string(kMaxChannels) +
                   " play)");
  // Written as "not in range" so that NaN, which extended() returns for an infinite or undefined
  // rate, is refused too: each comparison with NaN is false.
  if (!(h.rate >= kMinRate && h.rate <= kMaxRate)) {
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.6g", h.rate);
    return refused(std::string("it claims ") + rate + " samples a second");
  }
  h.ok = true;
  return h;
}

// Walks the chunks from byte 12, past "RIFF", the size and "WAVE", up to the sample data. The
// format chunk has to come first, because the length is worked out from its block size and rate;
// other chunks are stepped over.
SoundHeader wav(int fd, uint64_t size) {
  SoundHeader h;
  bool haveFormat = false;
  uint32_t blockAlign = 0;
  int chunks = 0;
  for (uint64_t at = 12; at + 8 <= size && ++chunks < kMaxChunks;) {
    const auto chunk = readAt(fd, at, 8);
    if (chunk.size() < 8) break;
    const uint32_t length = le32(chunk.data() + 4);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      const auto fmt = readAt(fd, at + 8, 16);
      if (fmt.size() < 16) return refused("its format chunk is cut short");
      h.channels = static_cast<int>(le16(fmt.data() + 2));
      h.rate = le32(fmt.data() + 4);
      blockAlign = le16(fmt.data() + 12);
      haveFormat = true;
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (!haveFormat) return refused("its samples come before their format");
      h = checked(h);
      if (!h.ok) return h;
      if (blockAlign == 0) return refused("it claims frames of 0 bytes");
      // No more samples than the file holds, whatever the chunk claims.
      const uint64_t bytes = std::min<uint64_t>(length, size - (at + 8));
      // Integer division, so a partial frame at the end does not count; the check above keeps the
      // divisor from being 0. 176400 bytes in 4-byte frames are 44100 frames, 1 second at 44100
      // Hz.
      h.seconds = static_cast<double>(bytes / blockAlign) / h.rate;
      return h;
    }
    // Chunks are padded to an even length and the pad byte is not in `length`: one of 5 bytes
    // moves on by 8 + 5 + 1 = 14.
    at += 8 + length + (length & 1);
  }
  return refused(haveFormat ? "it holds no samples" : "it has no format chunk");
}

// An 80-bit extended float, as AIFF gives its rate.
double extended(const uint8_t* p) {
  const int exponent = static_cast<int>(((p[0] & 0x7f) << 8) | p[1]);
  uint64_t mantissa = 0;
  for (int i = 2; i < 10; ++i) mantissa = (mantissa << 8) | p[i];
  if (exponent == 0 && mantissa == 0) return 0;
  // This exponent marks infinity and NaN; both become NaN, which checked() refuses.
  if (exponent == 0x7fff) return NAN;
  // The exponent is biased by 16383 and the mantissa has 63 bits after its leading one. For 44100
  // the exponent is 16398 and the mantissa 0xAC44 shifted up by 48, so the scale is 2 to the -48
  // and 0xAC44 = 44100 comes back.
  const double v = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
  return (p[0] & 0x80) ? -v : v;
}

// Same walk as wav(), but the numbers are big-endian and the common chunk alone holds everything
// needed, so the sample data is not looked for.
SoundHeader aiff(int fd, uint64_t size) {
  int chunks = 0;
  for (uint64_t at = 12; at + 8 <= size && ++chunks < kMaxChunks;) {
    const auto chunk = readAt(fd, at, 8);
    if (chunk.size() < 8) break;
    const uint32_t length = be32(chunk.data() + 4);
    if (std::memcmp(chunk.data(), "COMM", 4) == 0) {
      const auto comm = readAt(fd, at + 8, 18);
      if (comm.size() < 18) return refused("its common chunk is cut short");
      SoundHeader h;
      // The field is signed: 0xffff becomes -1 and fails the channel check instead of passing for
      // 65535.
      h.channels = static_cast<int16_t>(be16(comm.data()));
      const uint32_t frames = be32(comm.data() + 2);
      if (static_cast<int16_t>(be16(comm.data() + 6)) <= 0) return refused("it claims samples of no bits");
      h.rate = extended(comm.data() + 8);
      h = checked(h);
      if (h.ok) h.seconds = frames / h.rate;
      return h;
    }
    at += 8 + length + (length & 1);
  }
  return refused("it has no common chunk");
}

// Ogg: the first page names the codec; the length is the last granule position of each
// stream of the file (a chain of streams plays one after the other), read from the pages'
// own headers, page by page, so nothing is decoded.
SoundHeader ogg(int fd, uint64_t size) {
  SoundHeader h;
  double seconds = 0, perSample = 0;
  int64_t last = 0, skip = 0;
  bool first = true;
  uint64_t at = 0;
  while (at + 27 <= size) {
    // The fixed 27 bytes and the longest possible segment table in one read. Near the end of the
    // file fewer bytes come back, which is why the size is checked again once the real table
    // length is known.
    const auto page = readAt(fd, at, 27 + 255);
    if (page.size() < 27 || std::memcmp(page.data(), "OggS", 4) != 0) {
      if (first) return refused("its first page is broken");
      break;  // what follows a broken page is not played either
    }
    const int segments = page[26];
    if (page.size() < static_cast<size_t>(27 + segments)) break;
    uint64_t body = 0;
    // The table holds the segments' sizes, so their sum is the page's body: 255, 255 and 10 make
    // 520 bytes, and the next page starts 27 + 3 + 520 = 550 bytes on.
    for (int i = 0; i < segments; ++i) body += page[27 + i];
    if (page[5] & 0x02) {  // the first page of a stream: its header
      // Closes the stream before this one. It must run before skip and perSample are replaced, as
      // they still belong to the old stream; on the very first page it adds 0.
      seconds += last > skip && perSample > 0 ? static_cast<double>(last - skip) * perSample : 0;
      last = 0;
      const auto head = readAt(fd, at + 27 + segments, 19);
      SoundHeader link;
      if (head.size() >= 16 && head[0] == 1 && std::memcmp(head.data() + 1, "vorbis", 6) == 0) {
        link.channels = head[11];
        link.rate = le32(head.data() + 12);
        skip = 0;
      } else if (head.size() >= 19 && std::memcmp(head.data(), "OpusHead", 8) == 0) {
        link.channels = head[9];
        link.rate = 48000;  // Opus counts its granules at 48 kHz whatever it was made at
        // Samples the decoder drops at the start, counted in the granules but not heard: with a
        // skip of 312, a last granule of 48312 is 1 second.
        skip = le16(head.data() + 10);
      } else {
        return refused("an Ogg stream of no codec the game plays (Vorbis or Opus)");
      }
      link = checked(link);
      if (!link.ok) return link;
      perSample = 1.0 / link.rate;
      // Channels and rate reported are those of the first stream; later ones are checked too but
      // add only their length.
      if (first) h = link;
      first = false;
    } else {
      const int64_t granule = le64(page.data() + 6);
      if (granule > last) last = granule;
    }
    at += 27 + static_cast<uint64_t>(segments) + body;
  }
  if (first) return refused("it holds no Ogg page");
  // The last stream has no following header page to close it, so its length is added here.
  seconds += last > skip ? static_cast<double>(last - skip) * perSample : 0;
  h.seconds = seconds;
  return h;
}

SoundHeader flac(int fd) {
  const auto info = readAt(fd, 4, 4 + 34);
  // The low 7 bits are the block type, 0 for stream information; the top bit only marks the last
  // metadata block and is ignored.
  if (info.size() < 38 || (info[0] & 0x7f) != 0) return refused("its stream information is missing");
  const uint8_t* s = info.data() + 4;
  SoundHeader h;
  // A 20-bit rate across three bytes: 0a c4 4x gives 0xa000 + 0xc40 + 4 = 44100. The next 3 bits
  // hold the channel count less one.
  h.rate = (s[10] << 12) | (s[11] << 4) | (s[12] >> 4);
  h.channels = ((s[12] >> 1) & 0x07) + 1;
  const uint64_t samples = (static_cast<uint64_t>(s[13] & 0x0f) << 32) | be32(s + 14);
  h = checked(h);
  // A count of 0 means the encoder did not know it, so seconds stays empty rather than 0 and
  // checkSound can tell the difference.
  if (h.ok && samples > 0) h.seconds = static_cast<double>(samples) / h.rate;
  return h;
}

// MP3: the first frame's header; the length from its Xing or VBRI frame count, else from the
// file's size at the first frame's bitrate.
SoundHeader mp3(int fd, uint64_t size, const std::vector<uint8_t>& start) {
  uint64_t at = 0;
  // An ID3 tag comes before the first frame. Its size has 7 bits to a byte and leaves out its own
  // 10-byte header: 0, 0, 2, 1 is 257, so the frame is at 267.
  if (start.size() >= 10 && std::memcmp(start.data(), "ID3", 3) == 0)
    at = 10 + ((start[6] & 0x7f) << 21 | (start[7] & 0x7f) << 14 | (start[8] & 0x7f) << 7 | (start[9] & 0x7f));
  const auto frame = readAt(fd, at, 4 + 32 + 24);
  if (frame.size() < 4 || frame[0] != 0xff || (frame[1] & 0xe0) != 0xe0)
    return refused("it is no sound file the game reads (WAV, AIFF, Ogg, FLAC or MP3)");
  const int version = (frame[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
  const int layer = 4 - ((frame[1] >> 1) & 3);
  const int bitrateIndex = frame[2] >> 4, rateIndex = (frame[2] >> 2) & 3;
  // Must come before the table lookups: each of the reserved layer, bitrate and rate values would
  // index past its table.
  if (version == 1 || layer == 4 || bitrateIndex == 15 || rateIndex == 3)
    return refused("its first MP3 frame is broken");
  static constexpr int kRates[] = {44100, 48000, 32000};
  static constexpr int kBitrates[2][3][15] = {
      {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
       {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
       {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
      {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
  SoundHeader h;
  // Version 2 halves the table's rates and version 2.5 quarters them: 44100 becomes 22050 or
  // 11025.
  h.rate = kRates[rateIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
  h.channels = (frame[3] >> 6) == 3 ? 1 : 2;
  h = checked(h);
  if (!h.ok) return h;
  const int samplesPerFrame = layer == 1 ? 384 : (layer == 3 && version != 3) ? 576 : 1152;
  // Xing / Info after the side information, VBRI 32 bytes in: the frame count.
  const size_t side = version == 3 ? (h.channels == 1 ? 17 : 32) : (h.channels == 1 ? 9 : 17);
  for (const size_t tag : {4 + side, size_t{4 + 32}}) {
    if (frame.size() < tag + 18) continue;
    const uint8_t* t = frame.data() + tag;
    // Bit 0 of the flags says the frame count is there. 1000 frames of 1152 samples at 44100 Hz
    // last about 26.1 s.
    if ((std::memcmp(t, "Xing", 4) == 0 || std::memcmp(t, "Info", 4) == 0) && (be32(t + 4) & 1)) {
      h.seconds = static_cast<double>(be32(t + 8)) * samplesPerFrame / h.rate;
      return h;
    }
    if (std::memcmp(t, "VBRI", 4) == 0) {
      h.seconds = static_cast<double>(be32(t + 14)) * samplesPerFrame / h.rate;
      return h;
    }
  }
  const int kbps = kBitrates[version == 3 ? 0 : 1][layer - 1][bitrateIndex];
  // With no frame count, a constant bitrate is assumed: 1,600,000 bytes at 128 kbit/s are 100 s. A
  // bitrate index of 0 names no rate, so the length stays unknown.
  if (kbps > 0) h.seconds = static_cast<double>(size - at) * 8 / (kbps * 1000.0);
  return h;
}

}  // namespace

SoundHeader readSoundHeader(const std::filesystem::path& file) {
  // Non-blocking, so a FIFO in a sound's place cannot hang the start.
  Fd in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) return refused(std::strerror(errno));
  struct stat st {};
  // Asked of the open descriptor, not the path, so the answer is about the very file that is read
  // below.
  if (::fstat(in.fd, &st) != 0) return refused(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return refused(S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file");
  const auto size = static_cast<uint64_t>(st.st_size);
  const auto start = readAt(in.fd, 0, 12);
  if (start.size() >= 12 && std::memcmp(start.data(), "RIFF", 4) == 0 && std::memcmp(start.data() + 8, "WAVE", 4) == 0)
    return wav(in.fd, size);
  if (start.size() >= 12 && std::memcmp(start.data(), "FORM", 4) == 0 &&
      (std::memcmp(start.data() + 8, "AIFF", 4) == 0 || std::memcmp(start.data() + 8, "AIFC", 4) == 0))
    return aiff(in.fd, size);
  if (start.size() >= 4 && std::memcmp(start.data(), "OggS", 4) == 0) return ogg(in.fd, size);
  if (start.size() >= 4 && std::memcmp(start.data(), "fLaC", 4) == 0) return flac(in.fd);
  if (start.empty()) return refused("it is empty");
  // Last, because an MP3 has no fixed signature at its start; mp3() also words the refusal for
  // files of unknown kind.
  return mp3(in.fd, size, start);
}

SoundHeader checkSound(const std::filesystem::path& file, bool effect) {
  SoundHeader h = readSoundHeader(file);
  if (!h.ok || !effect) return h;
  // Tests whether a length is known, not whether it is 0: an effect of 0 seconds passes.
  if (!h.seconds) return refused("its length is not in its header, and an effect must say it");
  if (*h.seconds > kMaxEffectSeconds) {
    // Rounded up, so that 30.2 s is reported as 31 and not as the 30 that is allowed.
    const auto whole = static_cast<long long>(std::ceil(*h.seconds));
    return refused("it lasts " + std::to_string(whole) + " s, longer than an effect may (" +
                   std::to_string(static_cast<int>(kMaxEffectSeconds)) + " s); as music it would play");
  }
  return h;
}

}  // namespace brunt::engine
