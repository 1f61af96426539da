/*
 * Checks the text export at three levels: the function that builds the text from a catalogue, the
 * controller method that writes it to a file, and the command-line program. Each line has the form
 * KEY=text, and the order of the keys is part of what is tested. Writing to a file that exists
 * adds to its end and keeps what was there.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/startup/Controller.h"
#include "game/startup/TextExport.h"
#include "support/FixtureCatalogue.h"
#include "support/RunProgram.h"
#include "support/TestGame.h"

namespace zark {
namespace {

// Cuts each line at its first equals sign, so "PHRASES1=two words = fine" gives PHRASES1. A line
// without one is returned whole, which makes a broken line visible in the comparison.
std::vector<std::string> Keys(const std::string& text) {
  std::vector<std::string> keys;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) keys.push_back(line.substr(0, line.find('=')));
  return keys;
}

TEST(TextExport, WritesEveryTextInTheTranslatorsOrder) {
  // Two groups with one character each are enough to show where the keys change from the COMMON
  // prefix to the RARE one.
  Catalogue c = testing::FixtureCatalogue({{"a"}, {"b"}});
  c.phrases.resize(2);
  c.phrases[1] = "two words = fine";
  c.notifications.resize(1);
  c.battlesTypes_.resize(1);
  c.battlesTypes_[0].nameBattleType = "Crystal Grab";
  std::string text = ExportCatalogueTexts(c);
  auto keys = Keys(text);

  std::vector<std::string> start = {"PHRASES0",
                                    "PHRASES1",
                                    "COMMONCHARACTERNAME0",
                                    "COMMONCHARACTERDESCRIPTION0",
                                    "COMMONCHARACTERSKINNAME00",
                                    "COMMONGADGETNAME00",
                                    "COMMONGADGETDESCRIPTION00",
                                    "COMMONSPNAME00",
                                    "COMMONSPDESCRIPTION00",
                                    "COMMONCHARACTERSUPER00",
                                    "RARECHARACTERNAME0"};
  // Stops the test if there are too few keys, because the range below would otherwise run past the
  // end of the list.
  ASSERT_GE(keys.size(), start.size());
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + start.size()), start);
  std::vector<std::string> end = {
      "RARITYZARKER6",      "TYPEOFCHARACTER0",   "TYPEOFCHARACTER1",   "TYPEOFCHARACTER2",   "TYPEOFCHARACTER3",
      "TYPEOFCHARACTER4",   "RARITYOFCHARACTER0", "RARITYOFCHARACTER1", "RARITYOFCHARACTER2", "RARITYOFCHARACTER3",
      "RARITYOFCHARACTER4", "RARITYOFCHARACTER5", "RARITYOFCHARACTER6", "NOTIFICATIONS0",     "BATTLETYPE0"};
  EXPECT_EQ(std::vector<std::string>(keys.end() - static_cast<std::ptrdiff_t>(end.size()), keys.end()), end);
  EXPECT_NE(text.find("PHRASES1=two words = fine\n"), std::string::npos);
  EXPECT_NE(text.find("BATTLETYPE0=Crystal Grab\n"), std::string::npos);
}

TEST(TextExport, AppendsTheCurrentLanguagesTextsAndNeverTruncates) {
  testing::TempDir dir;
  testing::TestGame game(dir.path());
  game.engine().preferences.SetString("SelectedLanguage_", "ru");
  game.Start();
  // Nothing has created the export folder yet, so the first export has to make it.
  std::string out = dir.File("export/ru.txt");
  Controller& controller = game.game().controller();
  controller.ExportTexts(out);
  std::string once = testing::ReadText(out);
  ASSERT_FALSE(once.empty());
  EXPECT_NE(once.find("PHRASES2=" + controller.phrases[2] + "\n"), std::string::npos);
  controller.ExportTexts(out);
  // The second export must leave the first in place and add the same text again, hence exactly
  // twice the content.
  EXPECT_EQ(testing::ReadText(out), once + once);
}

TEST(TextExport, TheCommandAppendsToTheFileItIsGiven) {
  testing::TempDir dir;
  testing::WriteText(dir.File("out.txt"), "# kept\n");
  auto run = testing::RunZarkbox("export-texts --data-dir '" + dir.path() + "' --out '" + dir.File("out.txt") + "'");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::string text = testing::ReadText(dir.File("out.txt"));
  // The first key has to follow the kept line directly, which rules out both an overwritten file
  // and a stray blank line.
  EXPECT_TRUE(text.starts_with("# kept\nPHRASES0="));
  EXPECT_NE(text.find("\nBATTLETYPE0="), std::string::npos);
}

}  // namespace
}  // namespace zark
