// Notes, phrases and the loop ring the music is written on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "sequencer.hpp"

namespace brunt::soundgen {
namespace {

TEST(NoteNumber, ReadsNamesWithAccidentalsAndOctaves) {
  const struct {
    const char* name;
    int number;
  } cases[] = {{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb2", 46}, {"E1", 28}, {"G#5", 80}, {"Db6", 85}, {"B-1", 11}};
  for (const auto& c : cases) EXPECT_EQ(noteNumber(c.name), c.number) << c.name;
}

TEST(NoteNumber, RefusesWhatIsNoNote) {
  for (const char* bad : {"", "H4", "C", "#4", "Bb"}) EXPECT_THROW(noteNumber(bad), std::invalid_argument) << bad;
}

TEST(Phrase, PlacesNotesRestsAndAccents) {
  const auto events = phrase("E5:1 -:.5 D5:.5! C5:2,", 4.0);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_DOUBLE_EQ(events[0].beat, 4.0);
  EXPECT_DOUBLE_EQ(events[1].beat, 5.5);  // after the rest
  EXPECT_DOUBLE_EQ(events[2].beat, 6.0);
  EXPECT_EQ(events[1].note, noteNumber("D5"));
  EXPECT_DOUBLE_EQ(events[2].length, 2.0);
  EXPECT_GT(events[1].velocity, events[0].velocity);  // "!" accents
  EXPECT_LT(events[2].velocity, events[0].velocity);  // "," softens
  EXPECT_THROW(phrase("E5"), std::invalid_argument);
  EXPECT_THROW(phrase("E5:0"), std::invalid_argument);
}

TEST(ChordNotes, BuildsTheChordOnItsRoot) {
  EXPECT_EQ(chordNotes("Em", 3), (std::vector<int>{52, 55, 59}));
  EXPECT_EQ(chordNotes("G7", 2), (std::vector<int>{43, 47, 50, 53}));
  EXPECT_EQ(chordNotes("A5", 2), (std::vector<int>{45, 52, 57}));
  EXPECT_EQ(chordNotes("Bb", 3), (std::vector<int>{58, 62, 65}));
  EXPECT_EQ(chordNotes("Fmaj7", 4), (std::vector<int>{65, 69, 72, 76}));
  EXPECT_THROW(chordNotes("Cfoo", 4), std::invalid_argument);
}

// A loop is a whole number of bars to the sample, so it can repeat without drifting.
TEST(Loop, LastsItsBarsExactly) {
  const struct {
    double bpm;
    int beatsPerBar, bars;
    std::size_t samples;
  } cases[] = {{120, 4, 12, 529200}, {140, 4, 12, 453600}, {96, 4, 8, 441000}, {180, 3, 24, 529200}, {168, 4, 16, 504000}};
  for (const auto& c : cases) {
    const Loop loop(c.bpm, c.beatsPerBar, c.bars);
    EXPECT_EQ(loop.length(), c.samples) << c.bpm << " bpm";
    EXPECT_EQ(loop.at(loop.beats()), 0u);  // one whole loop on is the start again
  }
}

TEST(Loop, RingsOnPastTheEndOntoTheStart) {
  Loop loop(120.0, 4, 1);  // 2 s, 44100 samples
  const Buffer note(1000, 1.0f);
  loop.add(3.99, note);  // starts 110 samples before the end
  const Buffer& mix = loop.mix();
  const std::size_t start = loop.at(3.99);
  ASSERT_EQ(start, 43990u);
  for (std::size_t i = start; i < mix.size(); ++i) ASSERT_EQ(mix[i], 1.0f) << i;
  for (std::size_t i = 0; i < 890; ++i) ASSERT_EQ(mix[i], 1.0f) << i;
  EXPECT_EQ(mix[890], 0.0f);
  double total = 0;
  for (float s : mix) total += s;
  EXPECT_DOUBLE_EQ(total, 1000.0);
}

// The room runs round the ring twice, so the echo of the last bar is already heard
// at the start.
TEST(Loop, RoomEchoesWrapToo) {
  Loop dry(120.0, 4, 1), wet(120.0, 4, 1);
  Buffer hit(200);
  for (std::size_t i = 0; i < hit.size(); ++i) hit[i] = (i % 2 == 0 ? 0.8f : -0.8f);
  dry.add(3.9, hit);
  wet.add(3.9, hit, 1.0, 1.0);
  const Buffer a = dry.finish(0.0), b = wet.finish(0.8);
  const Buffer headA(a.begin(), a.begin() + 4000), headB(b.begin(), b.begin() + 4000);
  EXPECT_LT(rmsOf(headA), 1e-6);
  EXPECT_GT(rmsOf(headB), 1e-3);
}

}  // namespace
}  // namespace brunt::soundgen
