// The three newspaper sequences: the story before the first Road 66 run, the ending after
// Paris is first won, and the gallery of all their pages, opened from the options.
#include "game/cutscenes/cutscene_scenes.hpp"
#include "game/cutscenes/sequence.hpp"

namespace brunt::game {

namespace {

constexpr float kAboveCentre = 20;

const std::vector<SequencePage> kIntroPages = {
    {"story/journal1.png", -10},
    {"story/journal2.png", 5},
    {"story/journal3.png", -3},
    {"story/journal4.png", 0},
};

// The gallery shows the ending's first page straight; the ending itself tilts it.
std::vector<SequencePage> endingPages(float firstTilt) {
  return {
      {"story/journalFin.png", firstTilt},
      {"story/newspaper_end.png", -5},
      {"story/credit.png", 0},
      {"story/newspaper_thanks.png", 5},
  };
}

}  // namespace

SequenceSpec storySequence() {
  return {kIntroPages, kAboveCentre, "music/intro.mp3", StoryMark::Intro, "loading", {{"city", "route66"}}};
}

SequenceSpec endingSequence() { return {endingPages(-10), 0, "music/theUse.mp3", StoryMark::Ending, "carte", {}}; }

SequenceSpec newspaperSequence() {
  std::vector<SequencePage> all = kIntroPages;
  for (const SequencePage& p : endingPages(0)) all.push_back(p);
  return {all, kAboveCentre, "music/theUse.mp3", std::nullopt, "option", {}};
}

}  // namespace brunt::game
