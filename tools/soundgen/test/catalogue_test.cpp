// The list of files and the promise that every build makes the same bytes.
#include <gtest/gtest.h>

#include <set>

#include "catalogue.hpp"
#include "wav_file.hpp"

namespace brunt::soundgen {
namespace {

TEST(Catalogue, WritesEverySoundAsOggOfTheSameStem) {
  EXPECT_EQ(fileNameFor("sound/jump1.mp3"), "sound/jump1.ogg");
  EXPECT_EQ(fileNameFor("music/theUse.mp3"), "music/theUse.ogg");
  EXPECT_EQ(fileNameFor("sound/plus.wav"), "sound/plus.ogg");
  EXPECT_EQ(fileNameFor("sound/old.mp3.txt"), "sound/old.mp3.txt");
  EXPECT_EQ(findPiece("sound/jump1.ogg"), findPiece("sound/jump1.mp3"));
  EXPECT_EQ(findPiece("sound/plus.ogg"), findPiece("sound/plus.wav"));
  EXPECT_EQ(findPiece("sound/nothing.ogg"), nullptr);
}

TEST(Catalogue, EveryFileOnce) {
  std::set<std::string> files;
  for (const Piece& p : catalogue()) EXPECT_TRUE(files.insert(fileNameFor(p.gamePath)).second) << p.gamePath;
}

TEST(Catalogue, SameBytesEveryTime) {
  const Piece* jump = findPiece("sound/jump1.mp3");
  const Piece* coin = findPiece("sound/kekling.mp3");
  ASSERT_NE(jump, nullptr);
  ASSERT_NE(coin, nullptr);
  const auto first = wavBytes(toPcm16(renderPiece(*jump)));
  EXPECT_EQ(first, wavBytes(toPcm16(renderPiece(*jump))));
  EXPECT_NE(first, wavBytes(toPcm16(renderPiece(*coin))));
  // The noise in the three punches comes from their own seeds: no two alike.
  EXPECT_NE(seedFor("sound/hit_01.mp3"), seedFor("sound/hit_02.mp3"));
}

}  // namespace
}  // namespace brunt::soundgen
