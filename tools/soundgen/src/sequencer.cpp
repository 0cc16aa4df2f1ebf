/*
 * Music is mixed here from text: phrase turns a melody into timed events, chordNotes and
 * noteNumber turn names into MIDI numbers, and play and drumLine place rendered sounds on a Loop.
 * Everything they place goes through Loop::add, which sums into a dry ring and a parallel reverb
 * ring of the same length. Positions are in beats until Loop::at converts them to samples.
 * Loop::finish comes last: it works on a copy, adds the room, then shapes and levels the result.
 */
#include "sequencer.hpp"

#include "room.hpp"

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace brunt::soundgen {

// The total is rounded once, not per beat or bar, so rounding errors cannot pile up: 12 bars of 4
// at 120 bpm give 48 * 0.5 s * 22050 = 529200 samples. send_ takes its size from mix_, so mix_
// must stay declared first.
Loop::Loop(double bpm, int beatsPerBar, int bars)
    : bpm_(bpm),
      beatsPerBar_(beatsPerBar),
      bars_(bars),
      mix_(static_cast<std::size_t>(std::lround(beatsPerBar * bars * (60.0 / bpm) * kRate)), 0.0f),
      send_(mix_.size(), 0.0f) {}

// The ring must not be empty, as its length is the divisor. A beat before the start counts back
// from the end: in a 44100-sample ring at 120 bpm, beat -1 is -11025, which becomes 33075.
std::size_t Loop::at(double beat) const {
  const auto n = static_cast<long long>(mix_.size());
  long long s = std::llround(beat * beatSeconds() * kRate) % n;
  if (s < 0) s += n;
  return static_cast<std::size_t>(s);
}

// Sounds add up, so the order of calls hardly matters and overlaps are kept. A voice longer than
// the ring laps over itself. The send is taken after gain, so turning a voice down also turns down
// its echo.
void Loop::add(double beat, const Buffer& voice, double gain, double send) {
  const std::size_t n = mix_.size();
  std::size_t i = at(beat);
  for (float s : voice) {
    mix_[i] += static_cast<float>(s * gain);
    if (send > 0) send_[i] += static_cast<float>(s * gain * send);
    if (++i == n) i = 0;
  }
}

Buffer Loop::finish(double roomSize, double peak) {
  Buffer out = mix_;
  if (roomSize > 0) {
    // One Room serves both laps, since its state has to carry over from the first to the second.
    Room room(roomSize);
    // The first lap only fills the room; the second is kept, so the echoes of the
    // last bars are already in the first ones.
    for (float s : send_) room.process(s);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(room.process(send_[i]));
  }
  double mean = 0;
  for (float s : out) mean += s;
  mean /= static_cast<double>(out.size());
  const double level = peakOf(out);
  // Silence goes back as it is, because the level is a divisor below.
  if (level <= 0) return out;
  // A soft knee: quiet parts stay linear, the loudest hits are rounded off.
  const double drive = 1.4;
  // Dividing by tanh(1.4), about 0.885, maps a sample at the peak to 1. With no offset, one at
  // half the peak comes out near 0.68.
  const double norm = std::tanh(drive);
  for (float& s : out) s = static_cast<float>(std::tanh(drive * (s - mean) / level) / norm);
  // Removing the mean can move the peak away from 1, so it is measured again before scaling.
  scale(out, peak / peakOf(out));
  return out;
}

int noteNumber(std::string_view name) {
  static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty()) throw std::invalid_argument("empty note name");
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') throw std::invalid_argument("bad note name: " + std::string(name));
  int n = kSteps[letter - 'A'];
  std::size_t i = 1;
  // Accidentals add up, and the first other character starts the octave. "Bb2" is 11 - 1 + 12 * 3
  // = 46, while the minus in "B-1" belongs to the octave and gives 11.
  for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) n += name[i] == '#' ? 1 : -1;
  if (i >= name.size()) throw std::invalid_argument("note without octave: " + std::string(name));
  const int octave = std::atoi(std::string(name.substr(i)).c_str());
  return 12 * (octave + 1) + n;
}

std::vector<NoteEvent> phrase(std::string_view text, double startBeat) {
  std::vector<NoteEvent> events;
  double beat = startBeat;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size()) break;
    std::size_t end = i;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    std::string token(text.substr(i, end - i));
    i = end;
    const auto colon = token.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("phrase token without length: " + token);
    double velocity = 0.8;
    std::string len = token.substr(colon + 1);
    if (!len.empty() && len.back() == '!') {
      velocity = 1.0;
      len.pop_back();
    } else if (!len.empty() && len.back() == ',') {
      velocity = 0.55;
      len.pop_back();
    }
    const double length = std::strtod(len.c_str(), nullptr);
    // Written as a negation so that NaN is refused too; text that strtod cannot read gives 0 and
    // also ends here.
    if (!(length > 0)) throw std::invalid_argument("phrase token with a bad length: " + token);
    const std::string note = token.substr(0, colon);
    if (note != "-") events.push_back({beat, noteNumber(note), length, velocity});
    // Rests move the beat on as well, which is all they do.
    beat += length;
  }
  return events;
}

void drumLine(Loop& loop, std::string_view steps, double stepBeats, const Buffer& hit, double gain, int fromBar,
              int toBar, double swing, double send) {
  if (steps.empty()) return;
  const double barBeats = loop.beatsPerBar();
  for (int bar = fromBar; bar < toBar; ++bar) {
    const auto perBar = static_cast<std::size_t>(std::lround(barBeats / stepBeats));
    for (std::size_t k = 0; k < perBar; ++k) {
      // The pattern counts from fromBar and runs on across bar lines: with 16 steps to a bar, 32
      // characters make a two-bar pattern, and 8 play twice in each bar.
      const char c = steps[(static_cast<std::size_t>(bar - fromBar) * perBar + k) % steps.size()];
      if (c != 'x' && c != 'o') continue;
      double beat = bar * barBeats + static_cast<double>(k) * stepBeats;
      if (k % 2 == 1) beat += swing * stepBeats;
      loop.add(beat, hit, c == 'x' ? gain : gain * 0.55, send);
    }
  }
}

void play(Loop& loop, const std::vector<NoteEvent>& events, const Voice& voice, double gain, double offsetBeats,
          int transpose, double send) {
  for (const NoteEvent& e : events) {
    // Velocity goes only to the voice, which decides what it means; gain is applied later in the
    // mix.
    const Buffer note = voice(midiToHz(e.note + transpose), loop.seconds(e.length), e.velocity);
    loop.add(e.beat + offsetBeats, note, gain, send);
  }
}

std::vector<int> chordNotes(std::string_view name, int octave) {
  std::size_t i = 1;
  while (i < name.size() && (name[i] == '#' || name[i] == 'b')) ++i;
  // The octave is appended to the root so noteNumber can parse it: "Em" in octave 3 reads "E3",
  // 52. In "A5" the 5 is the chord kind, never the octave.
  const int root = noteNumber(std::string(name.substr(0, i)) + std::to_string(octave));
  const std::string_view kind = name.substr(i);
  if (kind.empty()) return {root, root + 4, root + 7};
  if (kind == "m") return {root, root + 3, root + 7};
  if (kind == "7") return {root, root + 4, root + 7, root + 10};
  if (kind == "m7") return {root, root + 3, root + 7, root + 10};
  if (kind == "maj7") return {root, root + 4, root + 7, root + 11};
  if (kind == "dim") return {root, root + 3, root + 6};
  if (kind == "sus4") return {root, root + 5, root + 7};
  if (kind == "5") return {root, root + 7, root + 12};
  if (kind == "6") return {root, root + 4, root + 7, root + 9};
  throw std::invalid_argument("unknown chord: " + std::string(name));
}

}  // namespace brunt::soundgen
