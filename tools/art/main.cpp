// Draws every picture that content/catalogue names, and the interface kit,
// into content/art. Deterministic: the same sources give the same files.
#include <SDL.h>
#include <CLI/CLI.hpp>

#include <iostream>

#include "art/ArtSet.h"

// SDL.h renames main on some platforms, so this needs the full argc and argv signature even though
// main makes no SDL call itself.
int main(int argc, char** argv) {
  CLI::App app{"zarkbox-art: draws the pictures of Zark Box"};
  std::string content, sources, sheet, font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  app.add_option("--content", content, "the content folder")->required();
  app.add_option("--sources", sources, "the folder of looks.json and themes.json (tools/art)")->required();
  app.add_option("--contact-sheet", sheet, "also write a contact sheet of every character picture here");
  app.add_option("--font", font, "the font for digits and labels");
  // Leaves main at once, with CLI11's exit code, on --help, an unknown option or a missing
  // required one.
  CLI11_PARSE(app, argc, argv);

  zark::art::ArtSet set(content, font);
  std::vector<std::string> errors = set.LoadSources(sources);
  // Each stage runs only if the one before it returned no errors, so WriteAll is not called on
  // sources that failed to load.
  if (errors.empty()) errors = set.WriteAll();
  if (errors.empty() && !sheet.empty()) errors = set.WriteContactSheet(sheet);
  for (const auto& e : errors) std::cerr << "zarkbox-art: " << e << "\n";
  if (!errors.empty()) return 1;
  std::cout << "zarkbox-art: wrote " << set.written() << " pictures\n";
  return 0;
}
