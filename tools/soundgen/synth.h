// A tiny offline synthesiser: mono float buffers, a few voices, filters and envelopes.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace soundgen {

constexpr int SAMPLE_RATE = 44100;

using Buffer = std::vector<float>;

// Deterministic noise so every build writes the same files.
class Noise {
 public:
  explicit Noise(unsigned seed) : state_(seed * 747796405u + 2891336453u) {}
  float Next();  // -1..1

 private:
  unsigned state_;
};

// RBJ band-pass biquad whose centre may move while it runs.
class BandPass {
 public:
  BandPass(double centre_hz, double q) { Tune(centre_hz, q); }
  void Tune(double centre_hz, double q);
  float Run(float x);

 private:
  double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

int Samples(double seconds);
Buffer Silence(double seconds);
// Adds `src` into `dst` starting at `at` seconds, scaled by gain; grows dst as needed.
void MixInto(Buffer& dst, const Buffer& src, double at, double gain = 1.0);

// A bell or mallet note: a few partials with their own decays.
Buffer Bell(double freq, double seconds, double brightness = 1.0);
// A plucked, marimba-like note.
Buffer Mallet(double freq, double seconds);
// A soft brass-like note: a band-limited saw under a closing low-pass, with slight vibrato.
Buffer Brass(double freq, double seconds);
// A sine gliding from f0 to f1 under a decaying envelope.
Buffer Glide(double f0, double f1, double seconds, double decay);
// Filtered noise swept from f0 to f1; `shape` gives the amplitude over 0..1 of the length.
Buffer Swish(double f0, double f1, double seconds, double q, unsigned seed,
             const std::function<double(double)>& shape);
// A very short tap: a noise tick and a low thump.
Buffer Tap(double thump_hz, double seconds, unsigned seed);

// Scales to the given peak, then fades both ends so the file starts and ends in silence.
void Finish(Buffer& b, double peak, double fade_in_s = 0.003, double fade_out_s = 0.02);

// 16-bit PCM WAV at SAMPLE_RATE, written aside and renamed into place.
void WriteWav(const std::string& path, const Buffer& b);

}  // namespace soundgen
