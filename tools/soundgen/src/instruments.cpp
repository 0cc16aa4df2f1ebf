// The tonal voices: strings, keys, winds and guitars.
#include "instruments.hpp"

#include <algorithm>

namespace brunt::soundgen {

namespace {

double timeOf(std::size_t i) { return static_cast<double>(i) / kRate; }

// Cents to a frequency ratio.
double cents(double c) { return std::pow(2.0, c / 1200.0); }

// Vibrato that comes in after `delay` seconds.
double vibrato(double t, double delay, double rateHz, double depthCents) {
  // The sine runs from the start of the note, not from the delay, but the depth grows from zero
  // over a quarter of a second, so the pitch does not jump when the vibrato enters. A depth of 12
  // cents swings the ratio between about 0.993 and 1.007.
  if (t < delay) return 1.0;
  const double amount = std::min(1.0, (t - delay) / 0.25);
  return cents(depthCents * amount * std::sin(kTwoPi * rateHz * t));
}

}  // namespace

// A burst of filtered noise circulates in a delay line one period long, and each pass averages and
// weakens it, so the highs die before the fundamental. The length is capped at twice `ring`, where
// the string is 120 dB down: 5 s held with a ring of 1.5 gives 3.08 s.
Buffer pluck(double hz, double seconds, Prng& rng, double brightness, double ring) {
  const double release = 0.08;
  Buffer out(samplesFor(std::min(seconds, ring * 2.0) + release));
  // The delay holds one period; the averaging filter adds half a sample.
  const double period = static_cast<double>(kRate) / hz - 0.5;
  DelayLine line(static_cast<std::size_t>(period) + 4);
  OnePole pick;
  pick.setLowpass(400.0 + 7000.0 * brightness);
  // The noise must cover the longest read, including the neighbour used for interpolation, or the
  // string would start with a gap. With a kRate of 44100 and 441 Hz the period is 99.5, so 102
  // samples go into a line of 103.
  const auto fill = static_cast<std::size_t>(std::ceil(period)) + 2;
  for (std::size_t i = 0; i < fill; ++i) line.write(pick.lowpass(rng.bipolar()));
  // Loss per period so the string fades by 60 dB in `ring` seconds.
  const double loss = std::pow(0.001, 1.0 / (ring * hz));
  double previous = 0.0;
  OnePole body;
  // This high-pass sits outside the loop: it takes the slow drift of the noise out of the output
  // without changing the string's tuning or decay.
  body.setLowpass(70.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const double y = line.readFrac(period);
    // The extra 0.93 applies once per period, so high notes stop sooner. Over the 0.08 s release a
    // 440 Hz string falls to about 0.08 of its level but a 55 Hz one only to about 0.73, and the
    // closing fade takes care of the rest.
    const double damped = t > seconds ? loss * 0.93 : loss;  // the finger comes down
    line.write(damped * 0.5 * (y + previous));
    previous = y;
    out[i] = static_cast<float>(body.highpass(y));
  }
  fadeEnds(out, 0.0, release);
  return out;
}

// A saw and a sine at the same pitch go through a low-pass that snaps shut after the pluck. The
// buffer runs 0.06 s past the key, just longer than the 0.05 s release.
Buffer bassPluck(double hz, double seconds, double velocity) {
  Buffer out(samplesFor(seconds + 0.06));
  Phase saw, sub;
  Svf filter;
  const double inc = hz / kRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The cutoff follows the pitch so that high notes are not muffled. At 55 Hz and full velocity
    // it falls from about 1760 Hz towards 262 Hz, and a softer note opens less.
    filter.set(180.0 + 1500.0 * velocity * std::exp(-t / 0.07) + hz * 1.5, 1.1);
    const double raw = 0.6 * sawBlep(saw.step(hz), inc) + 0.6 * sine(sub.step(hz));
    out[i] = static_cast<float>(filter.low(raw) * adsr(t, 0.003, 0.25, 0.65, 0.05, seconds) * velocity);
  }
  return out;
}

// Three sines whose overtones die within the first fractions of a second, leaving a round
// fundamental. The note has no sustain, so its length is capped at 1.28 s however long the key is
// held.
Buffer uprightBass(double hz, double seconds, double velocity) {
  Buffer out(samplesFor(std::min(seconds, 1.2) + 0.08));
  Phase a, b, c;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const double v = sine(a.step(hz)) + 0.45 * sine(b.step(hz * 2.0)) * std::exp(-t / 0.15) +
                     0.2 * sine(c.step(hz * 3.0)) * std::exp(-t / 0.05);
    const double env = percussive(t, 0.006, 0.45) * (t > seconds ? std::exp(-(t - seconds) / 0.03) : 1.0);
    // The clipping comes before the envelope, so its warmth does not fade away with the level.
    out[i] = static_cast<float>(softClip(1.2 * v) * env * velocity);
  }
  fadeEnds(out, 0.0, 0.008);  // no step where it ends
  return out;
}

// Two-operator FM: modulator and carrier share one pitch, so the sidebands fall on harmonics of
// the note. Velocity raises the modulation as well as the level, which makes hard notes brighter,
// not just louder.
Buffer electricPiano(double hz, double seconds, double velocity) {
  const double release = 0.25;
  Buffer out(samplesFor(std::min(seconds, 3.0) + release));
  Phase carrier, mod, tine;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // At full velocity the index falls from 2.3 towards 0.3, so a bright attack mellows into
    // nearly a plain sine.
    const double index = 0.3 + 2.0 * velocity * std::exp(-t / 0.35);
    const double m = sine(mod.step(hz)) * index;
    const double body = std::sin(kTwoPi * carrier.step(hz) + m);
    const double bark = 0.25 * velocity * sine(tine.step(hz * 14.0)) * std::exp(-t / 0.03);
    double env = percussive(t, 0.002, 1.3);
    // By the end of the 0.25 s release this factor is still about 0.03, which is why a short fade
    // closes the buffer.
    if (t > seconds) env *= std::exp(-(t - seconds) / 0.07);
    out[i] = static_cast<float>((body + bark) * env * velocity);
  }
  fadeEnds(out, 0.0, 0.02);
  return out;
}

Buffer bell(double hz, double velocity) {
  // A struck metal bar: the modes of a glockenspiel bar, the high ones dying first.
  static constexpr double kModes[4][3] = {{1.0, 1.0, 0.8}, {2.76, 0.35, 0.25}, {5.40, 0.15, 0.08}, {8.93, 0.06, 0.03}};
  Buffer out(samplesFor(1.8));
  Phase phases[4];
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    double v = 0.0;
    for (int k = 0; k < 4; ++k) {
      const double f = hz * kModes[k][0];
      // A partial too close to half the sample rate would fold back as a false tone, so it is left
      // out. With a kRate of 44100 the limit is 19845 Hz: a 3000 Hz bell keeps its 16200 Hz mode
      // and loses the one at 26790 Hz.
      if (f < 0.45 * kRate) v += kModes[k][1] * sine(phases[k].step(f)) * std::exp(-t / kModes[k][2]);
    }
    out[i] = static_cast<float>(v * std::min(1.0, t / 0.0008) * velocity * 0.8);
  }
  // After 1.8 s the lowest mode still has about a tenth of its level, and cutting it there would
  // click.
  fadeEnds(out, 0.0, 0.05);
  return out;
}

// The upper two partials are not whole multiples of the pitch and die within hundredths of a
// second, so they are heard as the knock of the mallet while the fundamental rings on.
Buffer marimba(double hz, double velocity) {
  Buffer out(samplesFor(0.9));
  Phase a, b, c;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const double v = sine(a.step(hz)) * std::exp(-t / 0.28) + 0.35 * sine(b.step(hz * 3.93)) * std::exp(-t / 0.06) +
                     0.15 * sine(c.step(hz * 9.2)) * std::exp(-t / 0.015);
    out[i] = static_cast<float>(v * std::min(1.0, t / 0.001) * velocity);
  }
  fadeEnds(out, 0.0, 0.03);
  return out;
}

Buffer pad(double hz, double seconds, double brightness) {
  const double release = 0.7;
  Buffer out(samplesFor(seconds + release));
  // Spread starting phases keep the three saws from jumping together at the first sample.
  Phase a(0.0), b(0.33), c(0.71), sub;
  Svf filter;
  filter.set(500.0 + 2200.0 * brightness, 0.8);
  // The uneven detuning makes the saws beat at different rates: around 440 Hz they lie about 2.3
  // Hz below and 2.0 Hz above the middle one.
  const double ra = cents(-9), rc = cents(8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const double raw = (sawBlep(a.step(hz * ra), hz * ra / kRate) + sawBlep(b.step(hz), hz / kRate) +
                        sawBlep(c.step(hz * rc), hz * rc / kRate)) / 3.0 +
                       0.3 * sine(sub.step(hz * 0.5));
    out[i] = static_cast<float>(filter.low(raw) * adsr(t, 0.35, 0.4, 0.8, release, seconds));
  }
  return out;
}

Buffer brass(double hz, double seconds, double velocity) {
  const double release = 0.12;
  Buffer out(samplesFor(seconds + release));
  Phase a, b;
  Svf filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The lip buzz opens the tone in the first tens of milliseconds.
    const double open = std::min(1.0, t / 0.05);
    // The filter opens with the attack, and further for a harder note. At 400 Hz and full velocity
    // the cutoff goes from 480 Hz through 1800 Hz at 25 ms to 3680 Hz at 50 ms.
    filter.set(hz * 1.2 + (600.0 + 2600.0 * velocity) * (0.65 + 0.35 * open) * open, 0.9);
    // The note starts 2 percent flat and closes most of that gap within 40 ms; the vibrato waits
    // until 0.25 s, so short stabs stay straight.
    const double f = hz * vibrato(t, 0.25, 5.2, 12.0) * (1.0 - 0.02 * std::exp(-t / 0.02));
    const double raw = 0.5 * sawBlep(a.step(f * cents(-4)), f / kRate) + 0.5 * sawBlep(b.step(f * cents(4)), f / kRate);
    out[i] = static_cast<float>(filter.low(raw) * adsr(t, 0.03, 0.12, 0.82, release, seconds) * velocity);
  }
  return out;
}

Buffer calliope(double hz, double seconds, double velocity) {
  const double release = 0.09;
  Buffer out(samplesFor(seconds + release));
  Phase p;
  // Seeding from the pitch gives the same note the same breath noise on each call, so the output
  // is repeatable without a generator being passed in.
  Prng breath(static_cast<std::uint64_t>(hz * 1000.0));
  Svf air;
  air.set(hz * 2.0, 3.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const double ph = p.step(hz * vibrato(t, 0.08, 6.8, 18.0));
    // The harmonics are multiples of one phase, so they stay locked together while the vibrato
    // moves it.
    const double v = sine(ph) + 0.32 * sine(2.0 * ph) + 0.12 * sine(3.0 * ph) + 0.06 * sine(4.0 * ph);
    const double hiss = air.band(breath.bipolar()) * 0.25;
    out[i] = static_cast<float>((v + hiss) * adsr(t, 0.025, 0.06, 0.85, release, seconds) * velocity * 0.7);
  }
  return out;
}

Buffer reedOrgan(double hz, double seconds, double velocity) {
  const double release = 0.06;
  Buffer out(samplesFor(seconds + release));
  Phase a, b;
  Svf filter;
  filter.set(1800.0, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // A half-duty square has only odd harmonics; the saw an octave up fills in the even ones.
    const double raw = 0.6 * squareBlep(a.step(hz), hz / kRate, 0.5) + 0.4 * sawBlep(b.step(hz * 2.0), 2.0 * hz / kRate);
    out[i] = static_cast<float>(filter.low(raw) * adsr(t, 0.01, 0.08, 0.7, release, seconds) * velocity);
  }
  return out;
}

Buffer harmonica(double hz, double seconds, double velocity) {
  const double release = 0.08;
  Buffer out(samplesFor(seconds + release));
  Phase p;
  Svf body, formant;
  body.set(2600.0, 0.7);
  formant.set(1250.0, 2.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // A little bend up into the note, as a player draws it.
    const double bend = cents(-70.0 * std::exp(-t / 0.03));
    // The bend starts 70 cents flat and is down to about 3.5 cents after 90 ms, well before the
    // vibrato enters at 0.2 s.
    const double f = hz * bend * vibrato(t, 0.2, 5.5, 14.0);
    const double raw = squareBlep(p.step(f), f / kRate, 0.38);
    // The band-pass stays at 1250 Hz whatever the note, like the resonance of a fixed body, so the
    // colour changes across the range.
    const double v = body.low(raw) * 0.7 + formant.band(raw) * 0.5;
    out[i] = static_cast<float>(v * adsr(t, 0.035, 0.1, 0.8, release, seconds) * velocity);
  }
  return out;
}

Buffer tuba(double hz, double seconds, double velocity) {
  const double release = 0.08;
  Buffer out(samplesFor(seconds + release));
  Phase a, s;
  Svf filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The blare of the attack closes down to twice the pitch: a 58 Hz note at full velocity goes
    // from 616 Hz towards 116 Hz.
    filter.set(hz * 2.0 + 500.0 * velocity * std::exp(-t / 0.12), 1.0);
    const double raw = 0.7 * sawBlep(a.step(hz), hz / kRate) + 0.5 * sine(s.step(hz));
    out[i] = static_cast<float>(filter.low(raw) * adsr(t, 0.02, 0.1, 0.75, release, seconds) * velocity);
  }
  return out;
}

Buffer strings(double hz, double seconds, double velocity) {
  const double release = 0.35;
  Buffer out(samplesFor(seconds + release));
  Phase a(0.1), b(0.6), c(0.35);
  Svf filter;
  filter.set(2400.0, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // All three saws take their pitch from this one value, so the vibrato moves them together and
    // their spacing in cents stays constant.
    const double f = hz * vibrato(t, 0.15, 5.0, 8.0);
    const double raw = (sawBlep(a.step(f * cents(-6)), f / kRate) + sawBlep(b.step(f), f / kRate) +
                        sawBlep(c.step(f * cents(7)), f / kRate)) / 3.0;
    out[i] = static_cast<float>(filter.low(raw) * adsr(t, 0.09, 0.2, 0.85, release, seconds) * velocity);
  }
  return out;
}

Buffer powerChord(double rootHz, double seconds, bool palmMuted, double velocity) {
  const double release = palmMuted ? 0.03 : 0.1;
  // The shortened length also serves as the envelope's hold time, so a muted note begins its
  // release by 0.18 s even under a long key.
  const double length = palmMuted ? std::min(seconds, 0.18) : seconds;
  Buffer out(samplesFor(length + release));
  // The fifth is the equal-tempered one, seven semitones or 2 to the power 7/12.
  const double ratios[3] = {1.0, 1.4983, 2.0};
  Phase phases[6];
  Svf pre, cab, lowCut;
  pre.set(3500.0, 0.7);
  cab.set(palmMuted ? 2100.0 : 3600.0, 0.9);
  lowCut.set(95.0, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    double raw = 0.0;
    for (int k = 0; k < 3; ++k) {
      const double f = rootHz * ratios[k];
      raw += sawBlep(phases[2 * k].step(f * cents(-6)), f / kRate) + sawBlep(phases[2 * k + 1].step(f * cents(6)), f / kRate);
    }
    // The six saws are averaged first and distorted as one signal. Clipping the sum makes the
    // notes intermodulate, and root against fifth adds a growl near an octave below the root;
    // clipping each note alone would lose it.
    const double driven = softClip(7.0 * pre.low(raw / 6.0));
    double env = adsr(t, 0.002, 0.15, 0.8, release, length);
    if (palmMuted) env *= std::exp(-t / 0.09);
    out[i] = static_cast<float>(lowCut.high(cab.low(driven)) * env * velocity);
  }
  return out;
}

Buffer leadGuitar(double hz, double seconds, double velocity) {
  const double release = 0.12;
  Buffer out(samplesFor(seconds + release));
  Phase a, b;
  Svf pre, cab;
  pre.set(2500.0, 0.8);
  cab.set(3300.0, 1.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The note slides up from 150 cents flat, with about 55 left after 25 ms.
    const double slide = cents(-150.0 * std::exp(-t / 0.025));
    const double f = hz * slide * vibrato(t, 0.18, 5.6, 25.0);
    const double raw = 0.6 * sawBlep(a.step(f), f / kRate) + 0.4 * squareBlep(b.step(f * 2.0), 2.0 * f / kRate, 0.5);
    // Driving the tone before the envelope keeps the distortion equally thick as the note fades.
    const double driven = softClip(9.0 * pre.low(raw));
    out[i] = static_cast<float>(cab.low(driven) * adsr(t, 0.004, 0.2, 0.85, release, seconds) * velocity * 0.8);
  }
  return out;
}

}  // namespace brunt::soundgen
