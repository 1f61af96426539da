/*
 * Runs `zarkbox translate` against small servers on the local machine and checks the language
 * files it writes or leaves alone. Each test works on its own copy of the content. Translate()
 * writes settings that point at the given server, hands them over through an environment variable
 * and runs the command. The servers count their requests, which shows whether a run stopped before
 * sending any.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/http/LoopbackServer.h"
#include "support/FakeTranslationService.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace zark {
namespace {

using testing::LoopbackServer;

// Goes into the settings as the key and is then looked for in the output, so it must be text that
// would not turn up there by chance.
constexpr const char* kKey = "SecretRunKey0123456789abcdefghijklmnopq";

// `zarkbox translate` on a copy of the content, with settings that point
// at a loopback service.
class TranslateCommand : public ::testing::Test {
 protected:
  TranslateCommand() {
    std::filesystem::copy(ZARKBOX_TEST_CONTENT_DIR, content_.path(), std::filesystem::copy_options::recursive);
  }
  // The variable names a file in this test's own folder, so it must not stay set for later tests
  // in the same process.
  ~TranslateCommand() override { unsetenv("ZARKBOX_SETTINGS"); }

  // Writes the settings anew for each run, since the address depends on the server passed in, and
  // the final 1 lets setenv replace an earlier value. The server has to live until the run ends.
  // Each run, failed ones included, is also checked for printing the key.
  testing::ProgramRun Translate(const LoopbackServer& server, const std::string& arguments,
                                const std::string& timeoutSeconds = "5") {
    testing::WriteText(settings_.File("settings.json"),
                       "{\"translateEndpoint\": \"" + server.Url("/translate") + "\", \"translateKey1\": \"" + kKey +
                           "\", \"translateTimeoutSeconds\": \"" + timeoutSeconds + "\"}");
    setenv("ZARKBOX_SETTINGS", settings_.File("settings.json").c_str(), 1);
    auto run = testing::RunZarkbox("translate --content '" + content_.path() + "' " + arguments);
    EXPECT_EQ(run.out.find(kKey), std::string::npos);
    EXPECT_EQ(run.err.find(kKey), std::string::npos);
    return run;
  }
  std::string Languages(const std::string& name) const { return content_.File("Languages/" + name); }

  testing::TempDir content_;
  testing::TempDir settings_;
};

TEST_F(TranslateCommand, WritesANewLanguageThatTheCheckAccepts) {
  LoopbackServer server(testing::EchoingTranslator());
  auto run = Translate(server, "--from ru --to de");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("written to " + Languages("de.txt")), std::string::npos) << run.out;
  const std::string written = testing::ReadText(Languages("de.txt"));
  EXPECT_NE(written.find("=[de] "), std::string::npos);
  // The two searches can agree only when both find nothing, because a position cannot hold both a
  // '#' and the space before it. So the file may contain no '#' at all.
  EXPECT_EQ(written.find('#'), written.find(" #"));  // no comment line was copied

  // Offered in the place of the third language (the scene has three
  // language buttons), the new file passes the content check.
  const std::string languages = content_.File("catalogue/languages.json");
  testing::WriteText(languages, "{\"languagesIndexes\": [\"en\", \"ru\", \"de\"]}\n");
  auto check = testing::RunZarkbox("check --content '" + content_.path() + "'");
  EXPECT_EQ(check.exitCode, 0) << check.out;
  EXPECT_NE(check.out.find("content is valid"), std::string::npos) << check.out;
}

TEST_F(TranslateCommand, ARefusedOrUnansweredRequestStopsWithOneMessageAndKeepsTheOldFile) {
  // A short file that no translation would produce, so any write to it would show.
  testing::WriteText(Languages("de.txt"), "OLD=alt\n");
  LoopbackServer refusing([](const std::string&) { return LoopbackServer::Reply{403, "{}"}; });
  auto refused = Translate(refusing, "--from ru --to de");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("zarkbox translate: entry ["), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("HTTP status 403"), std::string::npos) << refused.err;
  // One request means the run stops at the first refusal, without trying again or going on to the
  // other entries.
  EXPECT_EQ(refusing.requests(), 1);

  LoopbackServer silent(LoopbackServer::Mode::Silent);
  // This server does not answer, so the run lasts until the timeout; half a second keeps the test
  // short.
  auto unanswered = Translate(silent, "--from ru --to de", "0.5");
  EXPECT_EQ(unanswered.exitCode, 1);
  EXPECT_NE(unanswered.err.find("timed out"), std::string::npos) << unanswered.err;
  // Checked after both failures, so neither run may have left a partly translated file.
  EXPECT_EQ(testing::ReadText(Languages("de.txt")), "OLD=alt\n");
}

TEST_F(TranslateCommand, AMissingSourceOrAnUnwritableOutputStopsBeforeAnyRequest) {
  LoopbackServer server(testing::EchoingTranslator());
  auto missing = Translate(server, "--from xx --to de");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("cannot read the source"), std::string::npos) << missing.err;
  // The folder "nowhere" does not exist, so the output cannot be written, and the run must find
  // that out before it asks for a translation.
  auto unwritable = Translate(server, "--from ru --to de --out '" + content_.File("nowhere/de.txt") + "'");
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_NE(unwritable.err.find("cannot write the output"), std::string::npos) << unwritable.err;
  // Used as a file name, this code would lead out of the Languages folder.
  auto badCode = Translate(server, "--from ru --to ../de");
  EXPECT_EQ(badCode.exitCode, 1);
  // The count covers the three runs together, since they share the server.
  EXPECT_EQ(server.requests(), 0);
}

// A run never writes over the file it reads: the same code on both sides
// needs --out naming another file.
TEST_F(TranslateCommand, TheSourceIsNeverItsOwnOutput) {
  LoopbackServer server(testing::EchoingTranslator());
  const std::string source = testing::ReadText(Languages("ru.txt"));
  // The same file named in three ways: by the language code, by --out, and by a path through
  // \"..\". The last has different codes and a differently written path, so comparing codes or
  // path texts would not catch it.
  for (const std::string& arguments :
       {std::string("--from ru --to ru"), "--from ru --to ru --out '" + Languages("ru.txt") + "'",
        "--from ru --to fr --out '" + Languages("../Languages/ru.txt") + "'"}) {
    auto run = Translate(server, arguments);
    EXPECT_EQ(run.exitCode, 1) << arguments;
    EXPECT_NE(run.err.find("would replace its own source"), std::string::npos) << arguments << ": " << run.err;
  }
  EXPECT_EQ(server.requests(), 0);
  EXPECT_EQ(testing::ReadText(Languages("ru.txt")), source);

  // Equal codes are allowed once the output is another file, and the source must still keep its
  // bytes.
  auto elsewhere = Translate(server, "--from ru --to ru --out '" + Languages("ru-again.txt") + "'");
  EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.err;
  EXPECT_EQ(testing::ReadText(Languages("ru.txt")), source);
  EXPECT_NE(testing::ReadText(Languages("ru-again.txt")).find("=[ru] "), std::string::npos);
}

}  // namespace
}  // namespace zark
