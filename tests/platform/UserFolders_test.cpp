/*
 * Checks the two folder lookups, the per-user data folder and the folder of the running program.
 * The parameterised suite sets XDG_DATA_HOME and HOME for a case, compares PerUserFolder with the
 * expected path, and restores both variables afterwards. The program folder is checked against the
 * file system instead.
 */
#include "platform/UserFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/CaseName.h"

namespace zark::platform {
namespace {

// In dataHome and home, nullopt leaves the variable unset while "" sets it to empty text; in
// folder, nullopt means that no folder is expected.
struct FolderCase {
  std::string name;
  std::optional<std::string> dataHome;
  std::optional<std::string> home;
  std::optional<std::string> folder;
};

// The two variables the per-user folder is named from, set for one case and put back.
class PerUserFolderFrom : public ::testing::TestWithParam<FolderCase> {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    // Both old values are already in saved_ here; setting a variable before reading it would make
    // TearDown restore the case's value instead.
    Set(kNames[0], GetParam().dataHome);
    Set(kNames[1], GetParam().home);
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) Set(kNames[i], saved_[i]);
  }
  // Applies a case's value and also restores a saved one, so an unset variable ends up unset again
  // rather than empty.
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  static constexpr const char* kNames[] = {"XDG_DATA_HOME", "HOME"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_P(PerUserFolderFrom, TheEnvironment) { EXPECT_EQ(PerUserFolder(), GetParam().folder); }

// Expected folders end in a slash, and "/data" and "/data/" give the same path without doubling
// it.
INSTANTIATE_TEST_SUITE_P(Cases, PerUserFolderFrom,
                         ::testing::Values(FolderCase{"the data home first", "/data", "/home/p", "/data/Zark/ZarkBox/"},
                                           FolderCase{"a data home ending in a slash", "/data/", "/home/p",
                                                      "/data/Zark/ZarkBox/"},
                                           FolderCase{"the home's share folder", std::nullopt, "/home/p",
                                                      "/home/p/.local/share/Zark/ZarkBox/"},
                                           FolderCase{"an empty data home counts as none", "", "/home/p",
                                                      "/home/p/.local/share/Zark/ZarkBox/"},
                                           FolderCase{"neither", std::nullopt, std::nullopt, std::nullopt}),
                         testing::CaseName());

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
  const std::optional<std::string> folder = ProgramFolder();
  // Stops the test on nullopt, since the lines below dereference the folder.
  ASSERT_TRUE(folder);
  EXPECT_TRUE(folder->ends_with('/'));
  // The name is appended directly, which relies on the trailing slash checked above; the test
  // binary must be called test_platform and lie in that folder.
  EXPECT_TRUE(std::filesystem::exists(*folder + "test_platform"));
}

}  // namespace
}  // namespace zark::platform
