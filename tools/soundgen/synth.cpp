/*
 * Turns frequencies, lengths and seeds into mono float buffers, then levels them and writes them
 * as WAV files. Each voice fills a fresh zeroed buffer sample by sample, either from sines under
 * decaying envelopes or from seeded noise through a band-pass filter. Layers are added together
 * without clipping, so a sum may pass 1.0 until Finish rescales it; the order is therefore voices,
 * mixing, Finish, WriteWav. Generator and filter state live within a single voice call, so no
 * sound depends on those made before it.
 */
#include "synth.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace soundgen {

namespace {
constexpr double TWO_PI = 2 * M_PI;
constexpr double NYQUIST_GUARD = 16000;  // keep partials well below half the sample rate
}  // namespace

// A linear congruential step that relies on unsigned wrap-around. The low 8 bits, the least random
// ones, are dropped; the remaining 24 bits divided by 2^23 give 0 to just under 2, shifted to -1
// to just under 1.
float Noise::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>((state_ >> 8) / 8388608.0 - 1.0);
}

// Replaces only the coefficients and keeps the sample history, so the centre can move mid-sound
// without restarting the filter. The centre must lie between 0 and half the sample rate, and q
// above 0. Gain at the centre is 1.
void BandPass::Tune(double centre_hz, double q) {
  const double w = TWO_PI * centre_hz / SAMPLE_RATE;
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  b0_ = alpha / a0;
  b2_ = -alpha / a0;
  a1_ = -2 * std::cos(w) / a0;
  a2_ = (1 - alpha) / a0;
}

float BandPass::Run(float x) {
  const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

int Samples(double seconds) { return static_cast<int>(std::lround(seconds * SAMPLE_RATE)); }

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(Samples(seconds)), 0.0f); }

// `at` must not be negative, because the offset is cast to an unsigned size. Any gap beyond the
// old end of dst is filled with zeros.
void MixInto(Buffer& dst, const Buffer& src, double at, double gain) {
  const size_t start = static_cast<size_t>(Samples(at));
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(src[i] * gain);
}

Buffer Bell(double freq, double seconds, double brightness) {
  struct Partial {
    double ratio, gain, decay;
  };
  const Partial partials[] = {{1.0, 1.0, 2.2}, {2.0, 0.45 * brightness, 3.5},
                              {2.76, 0.3 * brightness, 5.0}, {5.4, 0.12 * brightness, 8.0}};
  Buffer b = Silence(seconds);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    double v = 0;
    for (const auto& p : partials) {
      // Judged per partial: at 3000 Hz the 5.4 partial (16200 Hz) is dropped while 2.76 (8280 Hz)
      // stays.
      if (freq * p.ratio > NYQUIST_GUARD) continue;
      v += p.gain * std::exp(-p.decay * t / seconds * 2) * std::sin(TWO_PI * freq * p.ratio * t);
    }
    const double attack = std::min(1.0, t / 0.004);
    b[i] = static_cast<float>(v * attack);
  }
  return b;
}

Buffer Mallet(double freq, double seconds) {
  Buffer b = Silence(seconds);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    const double body = std::exp(-t * 7) * std::sin(TWO_PI * freq * t);
    const double knock = 0.35 * std::exp(-t * 40) * std::sin(TWO_PI * freq * 4 * t);
    const double attack = std::min(1.0, t / 0.003);
    b[i] = static_cast<float>((body + knock) * attack);
  }
  return b;
}

Buffer Brass(double freq, double seconds) {
  Buffer b = Silence(seconds);
  const int harmonics = std::max(1, std::min(14, static_cast<int>(NYQUIST_GUARD / freq)));
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    const double vibrato = 1 + 0.004 * std::sin(TWO_PI * 5.5 * t) * std::min(1.0, t / 0.2);
    // Runs from 0.35 to 1.95, so the second harmonic's extra factor falls from about 0.70 to 0.14,
    // while the fundamental (k = 1) is unaffected.
    const double close = 0.35 + 1.6 * t / seconds;  // the tone darkens as the note goes on
    double v = 0;
    for (int k = 1; k <= harmonics; ++k) {
      v += std::exp(-(k - 1) * close) / k * std::sin(TWO_PI * freq * vibrato * k * t);
    }
    const double env = std::min(1.0, t / 0.03) * std::exp(-1.8 * t / seconds);
    b[i] = static_cast<float>(v * env);
  }
  return b;
}

Buffer Glide(double f0, double f1, double seconds, double decay) {
  Buffer b = Silence(seconds);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double u = static_cast<double>(i) / b.size();
    const double f = f0 * std::pow(f1 / f0, u);
    // Phase is accumulated because the frequency changes with every sample; computing it as f * t
    // would bend the pitch away from f.
    phase += TWO_PI * f / SAMPLE_RATE;
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    b[i] = static_cast<float>(std::sin(phase) * std::exp(-decay * t) * std::min(1.0, t / 0.004));
  }
  return b;
}

Buffer Swish(double f0, double f1, double seconds, double q, unsigned seed,
             const std::function<double(double)>& shape) {
  Buffer b = Silence(seconds);
  Noise noise(seed);
  BandPass filter(f0, q);
  for (size_t i = 0; i < b.size(); ++i) {
    const double u = static_cast<double>(i) / b.size();
    // Retuning every 32 samples (about 0.7 ms) saves the trigonometry on the others and still
    // sounds like a smooth sweep.
    if (i % 32 == 0) filter.Tune(f0 * std::pow(f1 / f0, u), q);
    b[i] = static_cast<float>(filter.Run(noise.Next()) * shape(u));
  }
  return b;
}

Buffer Tap(double thump_hz, double seconds, unsigned seed) {
  Buffer b = Silence(seconds);
  Noise noise(seed);
  BandPass tick(2500, 0.9);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    const double click = tick.Run(noise.Next()) * std::exp(-t * 600);
    // The factor on t makes the pitch fall: its rate is 1 - 0.6 * t / seconds, so a 170 Hz thump
    // ends near 68 Hz.
    const double thump = std::sin(TWO_PI * thump_hz * t * (1 - 0.3 * t / seconds)) * std::exp(-t * 55);
    b[i] = static_cast<float>((1.4 * click + thump) * std::min(1.0, t / 0.0008));
  }
  return b;
}

// Call it last, since later mixing would alter the peak and the silent ends. An all-zero buffer
// gets gain 0 instead of a division by zero. Fades are cut to the buffer length and multiply where
// they overlap.
void Finish(Buffer& b, double peak, double fade_in_s, double fade_out_s) {
  float top = 0;
  for (float v : b) top = std::max(top, std::fabs(v));
  const float gain = top > 0 ? static_cast<float>(peak / top) : 0.0f;
  const size_t in = std::min(b.size(), static_cast<size_t>(Samples(fade_in_s)));
  const size_t out = std::min(b.size(), static_cast<size_t>(Samples(fade_out_s)));
  for (size_t i = 0; i < b.size(); ++i) {
    double g = gain;
    if (i < in) g *= 0.5 - 0.5 * std::cos(M_PI * i / in);
    const size_t from_end = b.size() - 1 - i;
    if (from_end < out) g *= 0.5 - 0.5 * std::cos(M_PI * from_end / out);
    b[i] = static_cast<float>(b[i] * g);
  }
}

void WriteWav(const std::string& path, const Buffer& b) {
  namespace fs = std::filesystem;
  fs::create_directories(fs::path(path).parent_path());
  // The target path changes only at the final rename, so a failed write leaves any earlier file
  // there intact.
  const std::string aside = path + ".part";
  SF_INFO info{};
  info.samplerate = SAMPLE_RATE;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(aside.c_str(), SFM_WRITE, &info);
  if (f == nullptr) throw std::runtime_error("cannot write " + aside + ": " + sf_strerror(nullptr));
  const sf_count_t n = static_cast<sf_count_t>(b.size());
  const sf_count_t written = sf_write_float(f, b.data(), n);
  sf_close(f);
  if (written != n) throw std::runtime_error("short write to " + aside);
  fs::rename(aside, path);
}

}  // namespace soundgen
