#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ContentCheck.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace zark::testing {
namespace {

namespace fs = std::filesystem;

TEST(ClassicDriver, DrivesABigBoxHeadlessAndRefusesTheGamesRecord) {
  TempDir data;
  const std::string script =
      "print object Canvas/MainPanel/CoinsText\n"
      "tap Canvas/MainPanel/BigBoxButton\n"
      "print object Canvas/DropCaseMenu\n"
      "call DropController.NextDrop\n"
      "print object //CoinsBackground\n"
      "quit\n";
  auto run = RunZarkbox("script --classic --seed 4 --data-dir " + data.path(), script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("\"name\":\"CoinsText\",\"shown\":true,\"shownInHierarchy\":true,\"text\":\"2480\""),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\"name\":\"DropCaseMenu\",\"shown\":true"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"name\":\"CoinsBackground\",\"shown\":true"), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(data.File("PlayerData.lox"))) << "the classic screen saves nothing";

  auto refused = RunZarkbox("script --classic --data-dir " + data.path(), "print record\n");
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("line 1: the classic screen has no record"), std::string::npos) << refused.err;
}

TEST(ClassicCheck, NamesABrokenCardPathWithItsFile) {
  TempDir copy;
  const fs::path content = fs::path(copy.path()) / "content";
  fs::copy(ZARKBOX_TEST_CONTENT_DIR, content, fs::copy_options::recursive);
  EXPECT_TRUE(app::CheckContent(content.string()).empty());

  const fs::path data = content / "classic" / "collection.json";
  std::string text = ReadText(data.string());
  const std::string card = "LockedCards/rare_brolly";
  ASSERT_NE(text.find(card), std::string::npos);
  text.replace(text.find(card), card.size(), "LockedCards/nobody");
  WriteText(data.string(), text);
  auto problems = app::CheckContent(content.string());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("classic/collection.json: groups[1][0].card: no object at path \"LockedCards/nobody\""),
            std::string::npos)
      << problems[0];
}

}  // namespace
}  // namespace zark::testing
