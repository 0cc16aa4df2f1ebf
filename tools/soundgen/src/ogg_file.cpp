/*
 * Turns a mono buffer into an Ogg Vorbis stream in memory and back, with libvorbis, libogg and
 * vorbisfile. Encoding pushes samples through block analysis into packets, and packets into pages
 * that are appended to one byte vector. Decoding runs the other way, through callbacks that give
 * vorbisfile a seekable view of bytes already in memory. Reading from disk loads the whole file,
 * takes the rate and channel count from a first open, then decodes the same bytes to 16-bit
 * samples.
 */
#include "ogg_file.hpp"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace brunt::soundgen {

namespace {

void append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Reads from memory for vorbisfile.
struct Reader {
  // Borrowed: the vector must outlive the decoder handle that reads through it.
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
};

// Works like fread and returns whole items, with 0 at the end of the data. The subtraction cannot
// wrap, because this clamp and the range check in seekIn keep the position within the vector.
std::size_t readFrom(void* into, std::size_t size, std::size_t count, void* source) {
  auto* r = static_cast<Reader*>(source);
  const std::size_t want = size * count;
  const std::size_t n = std::min(want, r->bytes->size() - r->at);
  std::memcpy(into, r->bytes->data() + r->at, n);
  r->at += n;
  return size == 0 ? 0 : n / size;
}

// Landing exactly on the end is allowed, since vorbisfile seeks there to learn the length. A
// refused seek leaves the position as it was.
int seekIn(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(source);
  const auto size = static_cast<ogg_int64_t>(r->bytes->size());
  ogg_int64_t to = offset;
  if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(r->at);
  if (whence == SEEK_END) to += size;
  if (to < 0 || to > size) return -1;
  r->at = static_cast<std::size_t>(to);
  return 0;
}

long tellIn(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

const char* vorbisError(int code) {
  switch (code) {
    case OV_ENOTVORBIS: return "not Ogg Vorbis";
    case OV_EBADHEADER: return "a broken Vorbis header";
    case OV_EVERSION: return "a Vorbis version this decoder does not read";
    case OV_EREAD: return "a read error";
    case OV_EFAULT: return "the decoder failed";
    default: return "not readable as Ogg Vorbis";
  }
}

}  // namespace

// Returns an empty vector when the encoder rejects the rate and quality.
std::vector<std::uint8_t> oggVorbisBytes(const Buffer& samples, std::uint32_t serial, float quality) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, kRate, quality) != 0) {
    vorbis_info_clear(&info);
    return {};
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "brunt-soundgen");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // Keeping the low 31 bits makes the serial a non-negative int: 0x80000001 becomes 1.
  ogg_stream_init(&stream, static_cast<int>(serial & 0x7FFFFFFF));

  std::vector<std::uint8_t> out;
  ogg_packet header, commentPacket, codebooks;
  // A decoder needs these three packets first and in this order.
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codebooks);
  ogg_page page;
  // The headers end a page of their own, so the sound starts on a fresh one.
  while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

  // Empties the encoder of every block it can complete so far. Only full pages leave here; a
  // part-filled one waits in the stream for more packets or the final flush.
  const auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append(out, page);
      }
    }
  };
  // Feeding in pieces keeps the encoder's own buffer small: 10000 samples go in as 4096, 4096 and
  // 1808.
  constexpr std::size_t kChunk = 4096;
  for (std::size_t at = 0; at < samples.size(); at += kChunk) {
    const std::size_t n = std::min(kChunk, samples.size() - at);
    float** into = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), n, into[0]);
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    drain();
  }
  // The end of the stream: the last page's position is the exact sample count, so a
  // decoder gives back as many samples as went in and a loop keeps its length.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

  // The info goes last because the encoder state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

// Keeps the first channel only, and sets the error text only on failure.
std::optional<Buffer> decodeOggVorbis(const std::vector<std::uint8_t>& bytes, std::string& error) {
  Reader reader{&bytes};
  OggVorbis_File file;
  // With no close callback, ov_clear leaves the reader and its bytes alone.
  const ov_callbacks callbacks{readFrom, seekIn, nullptr, tellIn};
  if (const int code = ov_open_callbacks(&reader, &file, nullptr, 0, callbacks); code != 0) {
    error = vorbisError(code);
    return std::nullopt;
  }
  const vorbis_info* info = ov_info(&file, -1);
  if (info == nullptr || info->channels < 1) {
    ov_clear(&file);
    error = "no Vorbis stream";
    return std::nullopt;
  }
  Buffer out;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // 4096 is a ceiling, so a call may give fewer. The samples sit in the decoder's memory until
    // the next call, hence the copy below.
    const long n = ov_read_float(&file, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      if (n == OV_HOLE) continue;  // a gap in the data is skipped, as players do
      ov_clear(&file);
      error = "the sound data is broken";
      return std::nullopt;
    }
    out.insert(out.end(), pcm[0], pcm[0] + n);
  }
  ov_clear(&file);
  return out;
}

std::optional<WavData> readOggVorbis(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open";
    return std::nullopt;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Reader reader{&bytes};
  OggVorbis_File vf;
  const ov_callbacks callbacks{readFrom, seekIn, nullptr, tellIn};
  if (const int code = ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks); code != 0) {
    error = vorbisError(code);
    return std::nullopt;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  WavData wav;
  wav.rate = info ? static_cast<int>(info->rate) : 0;
  wav.channels = info ? info->channels : 0;
  // Vorbis stores no bit depth; this is the width toPcm16 produces.
  wav.bits = 16;
  ov_clear(&vf);
  const auto samples = decodeOggVorbis(bytes, error);
  if (!samples) return std::nullopt;
  wav.samples = toPcm16(*samples);
  return wav;
}

}  // namespace brunt::soundgen
