#pragma once
// The one hot case of the software renderer drawn by hand: an upright picture at its own
// size onto the frame, copied when opaque, blended with straight alpha otherwise. SDL's own
// loops take every pixel alone and branch on its alpha; these take four at a time through
// the compiler's vector types (AVX2 where the processor has it).
//
// Pixels are 32-bit, alpha in the top byte; the three colour bytes in the frame's own order
// (the pictures are kept so). `tint` is a colour and alpha multiplied in, in that same layout:
// 0xffffffff draws the picture as it is.
#include <cstdint>

namespace brunt::engine::backends::blit {

struct Rows {
  uint8_t* pixels;
  int pitch;  // bytes from a row to the next
};
struct SourceRows {
  const uint8_t* pixels;
  int pitch;
};

// Every pixel of the source replaces the frame's.
void copy(SourceRows src, Rows dst, int w, int h);
// d + (s - d) * a / 255 in each colour, exactly rounded; `opaque` sources read as alpha 255
// whatever their top byte holds.
void blend(SourceRows src, Rows dst, int w, int h, uint32_t tint, bool opaque);

}  // namespace brunt::engine::backends::blit
