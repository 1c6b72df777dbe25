// soundgen: synthesises the game's sound effects into <assets>/Sound/<name>.wav.
//   soundgen --out DIR
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "synth.h"

namespace {

using soundgen::Buffer;
using soundgen::MixInto;

// Peaks: card noises sit low, tunes a little higher; nothing near full scale.
constexpr double CARD_PEAK = 0.45;
constexpr double UI_PEAK = 0.4;
constexpr double TUNE_PEAK = 0.6;

// Rises quickly, then falls away: the outline of a card sliding over cloth.
double SlideShape(double u) { return std::sin(M_PI * std::pow(u, 0.55)) * (1 - 0.4 * u); }
// Symmetric, peaking at u = 0.5. The power 1.5 needs a non-negative sine, which holds for u from 0
// to 1; a negative one would make std::pow return NaN.
double SwellShape(double u) { return std::pow(std::sin(M_PI * u), 1.5); }

Buffer PlaceCard() {
  Buffer b = soundgen::Tap(170, 0.11, 3);
  soundgen::Finish(b, CARD_PEAK, 0.001, 0.03);
  return b;
}

Buffer CardFlip() {
  Buffer b = soundgen::Swish(3800, 2200, 0.09, 1.2, 7, [](double u) { return std::exp(-u * 5); });
  // The tap starts at 0.05 s and lasts 0.05 s, so mixing it in lengthens the 0.09 s swish to 0.10
  // s.
  MixInto(b, soundgen::Tap(260, 0.05, 8), 0.05, 0.5);
  soundgen::Finish(b, CARD_PEAK, 0.001, 0.02);
  return b;
}

// Returned without Finish, so that DrawCard3 can overlap raw copies and set the peak once for
// their sum; the caller has to finish the result. Uses two seeds, seed and seed + 1.
Buffer DrawOne(unsigned seed) {
  Buffer b = soundgen::Swish(1400, 4200, 0.17, 1.4, seed, SlideShape);
  MixInto(b, soundgen::Tap(190, 0.06, seed + 1), 0.14, 0.45);
  return b;
}

Buffer DrawCard1() {
  Buffer b = DrawOne(11);
  soundgen::Finish(b, CARD_PEAK);
  return b;
}

Buffer DrawCard3() {
  Buffer b;
  // Seeds step by three (20, 23, 26), so no two draws share a noise sequence. Each draw is 0.20 s
  // long but they start 0.12 s apart, so neighbours overlap and the whole lasts 0.44 s.
  for (int i = 0; i < 3; ++i) MixInto(b, DrawOne(20 + i * 3), i * 0.12, 1.0 - 0.12 * i);
  soundgen::Finish(b, CARD_PEAK);
  return b;
}

Buffer NewDeal() {
  Buffer b;
  soundgen::Noise jitter(41);
  double t = 0;
  for (int i = 0; i < 26; ++i) {  // a riffle: ticks that come faster, then settle
    Buffer tick = soundgen::Swish(4500, 3000, 0.012, 1.5, 50 + i, [](double u) { return 1 - u; });
    MixInto(b, tick, t, 0.55 + 0.25 * jitter.Next());
    // Leaving jitter aside, the gap shrinks from 34 ms at i = 0 to 14 ms at i = 25. Jitter shifts
    // it by at most 4 ms, so t always advances. The gain takes its random value before the gap
    // does; swapping the two changes the output.
    t += 0.034 - 0.0008 * i + 0.004 * jitter.Next();
  }
  MixInto(b, soundgen::Swish(900, 2600, 0.28, 1.1, 90, SwellShape), t, 0.8);
  MixInto(b, soundgen::Tap(150, 0.08, 91), t + 0.25, 0.5);
  soundgen::Finish(b, CARD_PEAK);
  return b;
}

Buffer MenuSlide(bool in) {
  const double f0 = in ? 500 : 2600, f1 = in ? 2600 : 500;
  Buffer b = soundgen::Swish(f0, f1, 0.3, 0.9, in ? 61 : 62, SwellShape);
  MixInto(b, soundgen::Glide(in ? 280 : 560, in ? 560 : 280, 0.3, 6), 0, 0.08);
  soundgen::Finish(b, UI_PEAK, 0.01, 0.04);
  return b;
}

Buffer CardError() {
  Buffer b;
  MixInto(b, soundgen::Glide(240, 210, 0.12, 22), 0);
  MixInto(b, soundgen::Glide(200, 175, 0.16, 18), 0.11);
  soundgen::Finish(b, UI_PEAK, 0.002, 0.03);
  return b;
}

Buffer Undo() {
  Buffer b = soundgen::Swish(3600, 1200, 0.16, 1.2, 71, [](double u) { return std::sin(M_PI * u); });
  MixInto(b, soundgen::Glide(880, 600, 0.14, 14), 0.02, 0.25);
  soundgen::Finish(b, UI_PEAK);
  return b;
}

// Note frequencies of the tunes (equal temperament, A4 = 440 Hz).
double Note(int semitones_from_a4) { return 440.0 * std::pow(2.0, semitones_from_a4 / 12.0); }
// Semitones above A4, as Note expects: C5 = 3 gives 440 * 2^(3/12), about 523 Hz.
constexpr int C5 = 3, E5 = 7, G5 = 10, C6 = 15, E6 = 19, G6 = 22, C7 = 27;

Buffer Achievement() {
  Buffer b;
  const int notes[] = {C6, E6, G6, C7};
  for (int i = 0; i < 4; ++i) MixInto(b, soundgen::Bell(Note(notes[i]), 0.7, 0.8), i * 0.08, 0.8);
  // Adds only zeros, but stretches the buffer from 0.94 s to 1.05 s, so the 0.1 s fade-out falls
  // wholly on silence and leaves the last bell's ring untouched.
  MixInto(b, soundgen::Silence(0.1), 0.95);
  soundgen::Finish(b, TUNE_PEAK, 0.002, 0.1);
  return b;
}

Buffer Victory() {
  Buffer b;
  const int run[] = {C5, E5, G5, C6};
  for (int i = 0; i < 4; ++i) MixInto(b, soundgen::Mallet(Note(run[i]), 0.5), i * 0.12, 0.8);
  for (int n : {C6, E6, G6}) MixInto(b, soundgen::Bell(Note(n), 1.1, 0.6), 0.5, 0.45);
  MixInto(b, soundgen::Bell(Note(C7), 0.8, 0.4), 0.62, 0.2);
  soundgen::Finish(b, TUNE_PEAK, 0.002, 0.15);
  return b;
}

Buffer NewRecord() {
  Buffer b;
  const int run[] = {G5, C6, E6};
  for (int i = 0; i < 3; ++i) MixInto(b, soundgen::Brass(Note(run[i]) / 2, 0.22), i * 0.14, 0.7);
  // 0.42 s is the next 0.14 s step after the run, so the chord lands on the beat. Halving puts the
  // brass an octave below the named notes.
  for (int n : {C6, E6, G6}) MixInto(b, soundgen::Brass(Note(n) / 2, 0.8), 0.42, 0.45);
  MixInto(b, soundgen::Bell(Note(C7), 0.6, 0.5), 0.42, 0.25);
  soundgen::Finish(b, TUNE_PEAK, 0.003, 0.15);
  return b;
}

struct Effect {
  const char* name;
  // A plain function pointer, so a lambda in the table converts only while it captures nothing.
  Buffer (*make)();
};

const Effect EFFECTS[] = {
    {"achievement", Achievement},
    {"card_error-wav", CardError},
    {"cardbacksite-wav", CardFlip},
    {"draw_card1-wav", DrawCard1},
    {"draw_card3-wav", DrawCard3},
    {"main_menu_slide_in-wav", [] { return MenuSlide(true); }},
    {"main_menu_slide_out-wav", [] { return MenuSlide(false); }},
    {"new_deal-wav", NewDeal},
    {"new_record", NewRecord},
    {"place_card-wav", PlaceCard},
    {"undo", Undo},
    {"victory-wav", Victory},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: soundgen --out DIR\n");
    return 2;
  }
  const std::string dir = std::string(argv[2]) + "/Sound/";
  try {
    for (const Effect& e : EFFECTS) {
      const Buffer b = e.make();
      // The first exception ends the loop: files already written stay, later effects are not made,
      // and the exit code is 1.
      soundgen::WriteWav(dir + e.name + ".wav", b);
      std::printf("soundgen: %-26s %.2f s\n", e.name, static_cast<double>(b.size()) / soundgen::SAMPLE_RATE);
    }
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "soundgen: %s\n", ex.what());
    return 1;
  }
  return 0;
}
