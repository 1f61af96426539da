// Makes every sound of Zark Box into content/sound: effects, jingles, the
// looping music and the characters' voice clips. Deterministic.
#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>

#include "sound/SoundSet.h"

// Returns 0 only when the voices loaded and the sounds were written without errors, so a build
// step can rely on the exit code.
int main(int argc, char** argv) {
  CLI::App app{"zarkbox-sound: makes the sounds of Zark Box"};
  std::string content, voices;
  bool list = false;
  app.add_option("--content", content, "the content folder")->required();
  app.add_option("--voices", voices, "the characters' voices (tools/sound/voices.json)")->required();
  app.add_flag("--list", list, "print the length and peak level of every sound written");
  CLI11_PARSE(app, argc, argv);

  zark::sound::SoundSet set(content);
  std::vector<std::string> errors = set.LoadVoices(voices);
  // Nothing is written unless the voices loaded cleanly.
  if (errors.empty()) errors = set.WriteAll();
  for (const auto& e : errors) std::cerr << "zarkbox-sound: " << e << "\n";
  // Runs even after errors, listing whatever was recorded as written.
  if (list) {
    for (const auto& w : set.written()) {
      // A peak of 0.5 prints as -6.0; the floor of 1e-6 keeps silence at -120 instead of minus
      // infinity.
      std::printf("%-36s %6.2f s  peak %6.1f dBFS\n", w.path.c_str(), w.seconds,
                  20 * std::log10(std::max(w.peak, 1e-6f)));
    }
  }
  if (!errors.empty()) return 1;
  std::cout << "zarkbox-sound: wrote " << set.written().size() << " sounds\n";
  return 0;
}
