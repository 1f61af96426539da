/*
 * Checks how DataFolder picks the private folder and the content folder, with each test working in
 * a temporary directory of its own. ResolvePrivate returns an optional error and hands the chosen
 * path back through its string argument, while ResolveContent returns the path itself.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/TempDir.h"

namespace zark::engine {
namespace {

namespace fs = std::filesystem;
using zark::testing::TempDir;

TEST(PrivateFolder, TheGivenFolderComesBeforeThePerUserOne) {
  TempDir dir;
  std::string folder;
  EXPECT_EQ(DataFolder::ResolvePrivate(dir.File("given"), dir.File("per-user"), folder), std::nullopt);
  // The result gains the trailing slash that the given path lacked.
  EXPECT_EQ(folder, dir.File("given/"));
  EXPECT_TRUE(fs::is_directory(dir.File("given")));
  EXPECT_FALSE(fs::exists(dir.File("per-user")));
}

TEST(PrivateFolder, ThePerUserFolderIsMadeForItsOwnerAlone) {
  TempDir dir;
  std::string folder;
  EXPECT_EQ(DataFolder::ResolvePrivate("", dir.File("share/Zark/ZarkBox/"), folder), std::nullopt);
  EXPECT_EQ(folder, dir.File("share/Zark/ZarkBox/"));
  // The parents made on the way must be closed to others too, so each level is checked. The mask
  // with perms::all leaves out bits outside the owner, group and other permissions.
  for (const char* part : {"share", "share/Zark", "share/Zark/ZarkBox"}) {
    EXPECT_EQ(fs::status(dir.File(part)).permissions() & fs::perms::all, fs::perms::owner_all) << part;
  }
}

TEST(PrivateFolder, AReadingCommandLeavesNoFolderBehind) {
  TempDir dir;
  std::string folder;
  EXPECT_EQ(DataFolder::ResolvePrivate("", dir.File("per-user"), folder, false), std::nullopt);
  EXPECT_EQ(folder, dir.File("per-user/"));
  EXPECT_FALSE(fs::exists(dir.File("per-user")));
}

TEST(PrivateFolder, NoFolderAtAllOrAFileInTheWayIsAnError) {
  TempDir dir;
  // A marker value shows that a failed call leaves the output string alone.
  std::string folder = "untouched";
  EXPECT_NE(DataFolder::ResolvePrivate("", std::nullopt, folder), std::nullopt);
  // A plain file stands where a parent directory would be needed, so the folder cannot be made.
  testing::WriteText(dir.File("file"), "");
  EXPECT_NE(DataFolder::ResolvePrivate(dir.File("file/inside"), std::nullopt, folder), std::nullopt);
  EXPECT_EQ(folder, "untouched");
}

TEST(ContentFolder, TheInstalledFolderBesideTheProgramComesBeforeTheSourceTree) {
  ASSERT_EQ(std::getenv("ZARKBOX_CONTENT"), nullptr) << "the environment would choose before the program's folder";
  TempDir dir;
  fs::create_directories(dir.File("bin"));
  EXPECT_EQ(DataFolder::ResolveContent("", dir.File("bin/")), ZARKBOX_TEST_CONTENT_DIR) << "nothing installed";
  EXPECT_EQ(DataFolder::ResolveContent("", std::nullopt), ZARKBOX_TEST_CONTENT_DIR);
  // The earlier calls must run before this folder exists, since its presence changes the answer.
  fs::create_directories(dir.File("share/zarkbox/content"));
  EXPECT_EQ(DataFolder::ResolveContent("", dir.File("bin/")),
            fs::weakly_canonical(dir.File("share/zarkbox/content")).string());
  EXPECT_EQ(DataFolder::ResolveContent("mine", dir.File("bin/")), "mine");
}

}  // namespace
}  // namespace zark::engine
