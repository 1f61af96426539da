/*
 * Builds each effect by laying instrument notes over one another at offsets in seconds. A recipe
 * usually starts from an empty signal, which MixIn grows to the end of its longest layer, so the
 * length follows from the layers. EffectRecipes ties the recipes to their paths and renders
 * nothing itself. Every noise seed is fixed or derived from the recipe's own arguments, so a
 * recipe gives the same samples each time.
 */
#include "sound/Effects.h"

#include "sound/Instruments.h"

namespace zark::sound {

namespace {

// Notes of a major and a minor scale above a root, for jingles.
double Major(double root, int step) {
  // A step past the seventh moves up an octave: step 9 is 12 + degrees[2], or 16 semitones above
  // the root. Steps must not be negative, since the remainder would then index before the table.
  static const int degrees[] = {0, 2, 4, 5, 7, 9, 11};
  return root + 12 * (step / 7) + degrees[step % 7];
}

Signal Click() {
  Signal s = Glide(2100, 1300, 0.045, 3);
  // With sustain at 0 the click is silent after attack and decay, 31 ms in, so the end of the 45
  // ms glide is never heard.
  Envelope env{0.001, 0.03, 0.0, 0.01};
  for (size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(env.At(static_cast<double>(i) / kRate, 0.04));
  Biquad::LowPass(6000).Apply(s);
  return s;
}

Signal Back() {
  Signal s;
  MixIn(s, Glide(NoteHz(79), NoteHz(77), 0.07, 2, true), 0, 0.6f);
  MixIn(s, Glide(NoteHz(74), NoteHz(72), 0.09, 2, true), 0.06, 0.6f);
  Biquad::LowPass(4000).Apply(s);
  return s;
}

Signal Notification() {
  Signal s;
  MixIn(s, Bell(NoteHz(88), 0.5, 0.7), 0, 0.6f);
  MixIn(s, Bell(NoteHz(83), 0.6, 0.7), 0.11, 0.6f);
  return s;
}

Signal Upgrade() {
  Signal s;
  const int notes[] = {72, 76, 79, 84, 88};
  // The bells start 70 ms apart but ring for half a second, so the arpeggio piles up into a chord.
  for (int k = 0; k < 5; ++k) MixIn(s, Bell(NoteHz(notes[k]), 0.5, 0.8), k * 0.07, 0.5f);
  MixIn(s, Sparkle(0.9, 31, NoteHz(96), 6), 0.25, 0.6f);
  MixIn(s, Whoosh(0.5, 300, 4000, 5, 3), 0, 0.5f);
  return s;
}

Signal BoxOpen() {
  Signal s;
  Signal thump = Glide(110, 45, 0.35, 4);
  MixIn(s, thump, 0, 1.0f);
  Signal creak = Whoosh(0.4, 500, 1500, 9, 6);
  MixIn(s, creak, 0.05, 0.5f);
  MixIn(s, Sparkle(0.9, 17, NoteHz(88), 7), 0.2, 0.5f);
  MixIn(s, Pad(NoteHz(60), 0.3), 0.15, 0.25f);
  return s;
}

Signal Reveal() {
  Signal s;
  MixIn(s, Whoosh(0.35, 400, 5000, 3, 2.5), 0, 0.8f);
  MixIn(s, Glide(NoteHz(72), NoteHz(84), 0.12, 2, true), 0.28, 0.5f);
  return s;
}

Signal Item() {
  Signal s;
  MixIn(s, Glide(500, 900, 0.08, 2.5), 0, 0.7f);
  MixIn(s, Bell(NoteHz(84), 0.2, 0.5), 0.03, 0.4f);
  return s;
}

Signal Summary() {
  Signal s;
  for (int n : {60, 64, 67, 72}) MixIn(s, Pad(NoteHz(n), 0.5), 0, 0.3f);
  MixIn(s, Sparkle(1.0, 41, NoteHz(91), 5), 0.2, 0.5f);
  return s;
}

// Rarity r: a longer and grander flourish for each step up. Common is one
// soft note; chromatic adds a shimmering run over a warm chord.
Signal Rarity(int r) {
  Signal s;
  const double root = 60 + r;  // each rarity a semitone brighter
  const int steps = 1 + r;
  for (int k = 0; k < steps; ++k) {
    // For r = 6 and k = 4 the degree is 8, which wraps to degree 1 an octave up: root + 12 + 2 +
    // 12, or MIDI note 92 with the root at 66.
    int degree = k * 2;  // up the scale in thirds
    MixIn(s, Bell(NoteHz(Major(root + 12, degree % 7) + 12 * (degree / 7)), 0.6 + 0.1 * r, 0.6 + 0.1 * r), k * 0.09,
          0.45f);
  }
  if (r >= 2) {
    // Degrees 0, 2 and 4 are the major triad, 0, 4 and 7 semitones above the root.
    for (int d : {0, 2, 4}) MixIn(s, Pad(NoteHz(Major(root, d)), 0.3 + 0.12 * r), 0, 0.22f);
  }
  if (r >= 4) MixIn(s, Sparkle(0.6 + 0.2 * r, 50 + r, NoteHz(root + 31), 3 + 2 * r), 0.1, 0.5f);
  // Equal start and end pitches make the glide a steady tone, an octave below the root, which dies
  // away over its second half.
  if (r >= 5) MixIn(s, Glide(NoteHz(root - 12), NoteHz(root - 12), 0.9, 6), 0, 0.6f);
  if (r == 6) {
    for (int k = 0; k < 10; ++k)
      MixIn(s, Bell(NoteHz(Major(root + 24, k % 7) + 12 * (k / 7)), 0.5, 1.0), 0.6 + k * 0.05, 0.2f);
  }
  return s;
}

Signal Coins() {
  Signal s;
  Noise n(77);
  for (int k = 0; k < 6; ++k) {
    // Maps the noise from -1..1 to 0..1, so each coin lands up to 20 ms late. That is less than
    // the 55 ms step, so the coins keep their order.
    double at = k * 0.055 + (n.Next() * 0.5 + 0.5) * 0.02;
    MixIn(s, Bell(NoteHz(88 + (k % 3) * 2), 0.25, 0.9), at, 0.45f);
    MixIn(s, Bell(NoteHz(93 + (k % 2) * 3), 0.18, 1.0), at + 0.008, 0.25f);
  }
  Biquad::LowPass(7000).Apply(s);
  return s;
}

Signal Gems() {
  Signal s;
  const int notes[] = {91, 95, 98, 103};
  for (int k = 0; k < 4; ++k) MixIn(s, Bell(NoteHz(notes[k]), 0.5, 0.5), k * 0.06, 0.45f);
  MixIn(s, Whoosh(0.4, 3000, 9000, 13, 4), 0, 0.2f);
  return s;
}

// Power points charge up; the larger amounts rise higher and longer.
Signal PowerPoints(int size) {
  Signal s;
  // Sizes 0, 1 and 2 last 0.35, 0.5 and 0.65 seconds and rise to notes 67, 72 and 77. The bell and
  // sparkle below are placed as fractions of this length, so they stay near the top of the rise at
  // each size.
  double length = 0.35 + 0.15 * size;
  Signal rise = Glide(NoteHz(55), NoteHz(67 + 5 * size), length, 1.6, true);
  Biquad::LowPass(2500 + 800 * size).Apply(rise);
  MixIn(s, rise, 0, 0.5f);
  MixIn(s, Bell(NoteHz(84 + 5 * size), 0.4, 0.9), length * 0.85, 0.5f);
  MixIn(s, Sparkle(0.3 + 0.2 * size, 60 + size, NoteHz(93), 2 + 2 * size), length * 0.6, 0.5f);
  return s;
}

Signal Win() {
  Signal s;
  const int melody[] = {67, 72, 76, 79};
  for (int k = 0; k < 4; ++k) MixIn(s, Lead(NoteHz(melody[k]), k == 3 ? 0.45 : 0.09), k * 0.12, 0.5f);
  // The chord enters at 0.36 s, together with the last and longest melody note (3 * 0.12).
  for (int n : {60, 64, 67}) MixIn(s, Pad(NoteHz(n), 0.6), 0.36, 0.25f);
  MixIn(s, Sparkle(0.9, 70, NoteHz(91), 6), 0.36, 0.5f);
  return s;
}

Signal Lose() {
  Signal s;
  const int melody[] = {67, 66, 65, 62};
  for (int k = 0; k < 4; ++k) MixIn(s, Lead(NoteHz(melody[k]), k == 3 ? 0.5 : 0.14), k * 0.18, 0.45f);
  // A D minor chord under the final D of the falling melody, both starting at 0.54 s (3 * 0.18).
  for (int n : {50, 53, 57}) MixIn(s, Pad(NoteHz(n), 0.7), 0.54, 0.25f);
  return s;
}

// The match search: a scanner's sweep upwards, then two pings as players
// are found; short, since the lobby may fill within a quarter second.
Signal Search() {
  Signal s;
  MixIn(s, Whoosh(0.45, 350, 2800, 29, 3), 0, 0.35f);
  MixIn(s, Glide(NoteHz(69), NoteHz(76), 0.16, 2, true), 0.02, 0.35f);
  MixIn(s, Bell(NoteHz(83), 0.3, 0.7), 0.2, 0.5f);
  MixIn(s, Bell(NoteHz(88), 0.4, 0.7), 0.34, 0.45f);
  return s;
}

Signal AfterMatch() {
  Signal s;
  MixIn(s, Whoosh(0.45, 3000, 300, 21, 2), 0, 0.6f);
  for (int n : {62, 65, 69}) MixIn(s, Pad(NoteHz(n), 0.3), 0.2, 0.25f);
  return s;
}

Signal Tap() {
  Signal s = Glide(NoteHz(86), NoteHz(81), 0.06, 2.5);
  Envelope env{0.001, 0.05, 0.0, 0.01};
  // The envelope is applied before the bell is mixed in, so it cuts only the glide short and the
  // bell rings on to 0.12 s.
  for (size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(env.At(static_cast<double>(i) / kRate, 0.05));
  MixIn(s, Bell(NoteHz(98), 0.12, 0.6), 0, 0.3f);
  return s;
}

Signal Success() {
  Signal s;
  const int notes[] = {72, 76, 79, 84};
  // A seed of its own gives each pluck a different noise burst, and so a slightly different
  // attack.
  for (int k = 0; k < 4; ++k) MixIn(s, Pluck(NoteHz(notes[k]), 0.6, 90 + k), k * 0.08, 0.6f);
  MixIn(s, Bell(NoteHz(88), 0.8, 0.8), 0.32, 0.4f);
  MixIn(s, Sparkle(0.8, 95, NoteHz(96), 5), 0.3, 0.5f);
  return s;
}

}  // namespace

const std::map<std::string, std::function<Signal()>>& EffectRecipes() {
  // Built once, on the first call; the reference handed out stays valid until the program ends.
  static const std::map<std::string, std::function<Signal()>> recipes = [] {
    std::map<std::string, std::function<Signal()>> r = {
        {"sound/ui/click.wav", Click},
        {"sound/ui/back.wav", Back},
        {"sound/ui/notification.wav", Notification},
        {"sound/ui/upgrade.wav", Upgrade},
        {"sound/box/open.wav", BoxOpen},
        {"sound/box/reveal.wav", Reveal},
        {"sound/box/item.wav", Item},
        {"sound/box/summary.wav", Summary},
        {"sound/items/coins.wav", Coins},
        {"sound/items/gems.wav", Gems},
        {"sound/items/powerpoints.wav", [] { return PowerPoints(0); }},
        {"sound/items/powerpoints2.wav", [] { return PowerPoints(1); }},
        {"sound/items/powerpoints3.wav", [] { return PowerPoints(2); }},
        {"sound/battle/win.wav", Win},
        {"sound/battle/lose.wav", Lose},
        {"sound/battle/after_match.wav", AfterMatch},
        {"sound/battle/search.wav", Search},
        {"sound/minigame/tap.wav", Tap},
        {"sound/minigame/success.wav", Success},
    };
    // k is captured by value because the recipe is called long after this loop has ended.
    for (int k = 0; k < 7; ++k) r["sound/box/rarity" + std::to_string(k) + ".wav"] = [k] { return Rarity(k); };
    return r;
  }();
  return recipes;
}

}  // namespace zark::sound
