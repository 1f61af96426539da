#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace zark {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::TempDir;

// The language files of a content folder, by name.
std::map<std::string, std::string> LanguageFiles(const TempDir& content) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(content.File("Languages"))) {
    files[entry.path().filename().string()] = ReadText(entry.path().string());
  }
  return files;
}

// The shipped language files are edited by hand: the export goes only where
// it is told to go, and without a file it is refused.
TEST(ExportTextsCommand, WithoutAFileIsRefusedAndTheContentIsUntouched) {
  TempDir content;
  fs::copy(ZARKBOX_TEST_CONTENT_DIR, content.path(), fs::copy_options::recursive);
  const auto before = LanguageFiles(content);
  TempDir data;
  auto run = testing::RunZarkbox("export-texts --data-dir '" + data.path() + "' --content '" + content.path() + "'");
  EXPECT_NE(run.exitCode, 0) << run.out;
  EXPECT_NE(run.err.find("--out"), std::string::npos) << run.err;
  EXPECT_TRUE(LanguageFiles(content) == before) << "a language file of the content was written";
}

}  // namespace
}  // namespace zark
