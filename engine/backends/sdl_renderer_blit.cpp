#include "backends/sdl_renderer_blit.hpp"

#include <cstddef>
#include <cstring>

namespace brunt::engine::backends::blit {
namespace {

using U8x16 = uint8_t __attribute__((vector_size(16)));
using U16x16 = uint16_t __attribute__((vector_size(32)));

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
// One copy for processors with AVX2, one for the others; the loader picks at start.
#define BRUNT_BLIT_ISA __attribute__((target_clones("avx2", "default")))
#else
#define BRUNT_BLIT_ISA
#endif

// x / 255, exactly rounded, for x up to 255 * 255 (in place: a vector crosses no call).
inline void div255(U16x16& x) {
  x += 128;
  x = (x + (x >> 8)) >> 8;
}
inline unsigned div255(unsigned x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline uint32_t blendOne(uint32_t s, uint32_t d, uint32_t tint, bool opaque) {
  if (opaque) s |= 0xff000000u;
  unsigned c[4];
  for (int k = 0; k < 4; ++k) c[k] = div255(((s >> (8 * k)) & 0xff) * ((tint >> (8 * k)) & 0xff));
  const unsigned a = c[3];
  uint32_t out = 0;
  for (int k = 0; k < 4; ++k) out |= div255(c[k] * a + ((d >> (8 * k)) & 0xff) * (255 - a)) << (8 * k);
  return out;
}

}  // namespace

// Not in the unnamed namespace: GCC takes a function with clones there for one never used.
BRUNT_BLIT_ISA void blendRow(const uint8_t* src, uint8_t* dst, int w, uint32_t tint, bool opaque) {
  const bool tinted = tint != 0xffffffffu;
  const uint32_t forced = opaque ? 0xff000000u : 0;
  U16x16 mod;
  for (int k = 0; k < 16; ++k) mod[k] = static_cast<uint16_t>((tint >> (8 * (k % 4))) & 0xff);
  int x = 0;
  for (; x + 4 <= w; x += 4) {
    uint32_t p[4];
    std::memcpy(p, src + 4 * x, 16);
    for (uint32_t& v : p) v |= forced;
    if (!tinted) {
      // Four clear pixels leave the frame as it is; four opaque ones replace it.
      if (((p[0] | p[1] | p[2] | p[3]) >> 24) == 0) continue;
      if (((p[0] & p[1] & p[2] & p[3]) >> 24) == 0xff) {
        std::memcpy(dst + 4 * x, p, 16);
        continue;
      }
    }
    U8x16 s8, d8;
    std::memcpy(&s8, p, 16);
    std::memcpy(&d8, dst + 4 * x, 16);
    U16x16 s = __builtin_convertvector(s8, U16x16);
    if (tinted) {
      s *= mod;
      div255(s);
    }
    const U16x16 d = __builtin_convertvector(d8, U16x16);
    const U16x16 a = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    U16x16 mixed = s * a + d * (255 - a);
    div255(mixed);
    const U8x16 out = __builtin_convertvector(mixed, U8x16);
    std::memcpy(dst + 4 * x, &out, 16);
  }
  for (; x < w; ++x) {
    uint32_t s, d;
    std::memcpy(&s, src + 4 * x, 4);
    std::memcpy(&d, dst + 4 * x, 4);
    d = blendOne(s, d, tint, opaque);
    std::memcpy(dst + 4 * x, &d, 4);
  }
}

void copy(SourceRows src, Rows dst, int w, int h) {
  for (int y = 0; y < h; ++y)
    std::memcpy(dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch, src.pixels + static_cast<ptrdiff_t>(y) * src.pitch,
                static_cast<size_t>(w) * 4);
}

void blend(SourceRows src, Rows dst, int w, int h, uint32_t tint, bool opaque) {
  for (int y = 0; y < h; ++y)
    blendRow(src.pixels + static_cast<ptrdiff_t>(y) * src.pitch, dst.pixels + static_cast<ptrdiff_t>(y) * dst.pitch, w,
             tint, opaque);
}

}  // namespace brunt::engine::backends::blit
