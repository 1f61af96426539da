/*
 * Drives the translator and the file translation run against an HTTP server on this machine, so
 * that addresses, reply parsing and file writing run for real. The server's handler, or its mode,
 * decides what comes back, and the tests then look at the targets it received, at the translator's
 * error and webRequestResult, and at the log. The later fixture puts TranslationRun on top: Open,
 * then TranslateNext until AllDone, then Finish, stopping at the first problem. Several tests also
 * check that the run key never shows up in a log line or a problem text.
 */
#include "game/localisation/AutoTranslate.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/http/LoopbackServer.h"
#include "game/localisation/TranslationRun.h"
#include "support/CaseName.h"
#include "support/FakeTranslationService.h"
#include "support/TempDir.h"

namespace zark {
namespace {

using testing::LoopbackServer;

// Only letters and digits, so URL encoding leaves it unchanged and the plain search in
// ExpectNoKeyIn would find it even inside a logged address. It differs from the manual key, so a
// test can tell which of the two was sent.
constexpr const char* kKey = "K3yOfTheRun0123456789abcdefghijklmnopqr";

// The settings point at the given server, which must stay alive as long as a translator uses them.
// The short time limits keep a stuck request from holding up the tests.
TranslateSettings SettingsFor(const LoopbackServer& server) {
  TranslateSettings settings;
  settings.endpoint = server.Url("/language/translate/v2");
  settings.runKey = kKey;
  settings.manualKey = "manual-key-0123456789abcdefghijklmnopqr";
  settings.timeoutSeconds = 2.0;
  settings.connectTimeoutSeconds = 1.0;
  return settings;
}

// Looks for the run key only, not for the manual one. EXPECT rather than ASSERT lets one run show
// every line that leaks it.
void ExpectNoKeyIn(const engine::Log& log) {
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

struct SentText {
  std::string name;
  std::string text;
};

class TextsReachTheService : public ::testing::TestWithParam<SentText> {};

// Most of these texts hold characters with a meaning inside a query. Sent raw, "Tom & Jerry" would
// end q after "Tom ", and "#1 box" would leave q empty because # starts the fragment.
TEST_P(TextsReachTheService, WholeAsTheValueOfQAndTheParametersInOrder) {
  LoopbackServer server(testing::EchoingTranslator());
  engine::Log log;
  log.SetEchoToStderr(false);
  AutoTranslate translator(SettingsFor(server), log);
  translator.LanguageToTranslate = "de";
  translator.Request(GetParam().text);

  // ASSERT, because front() on an empty list is undefined behaviour.
  ASSERT_EQ(server.targets().size(), 1u);
  const std::string target = server.targets().front();
  EXPECT_TRUE(target.starts_with("/language/translate/v2?key="));
  std::vector<std::string> names;
  // Steps from '?' to each '&' and takes what stands before the next '='. For "?key=K&source=ru"
  // the first step gives "key" and the second "source". An unescaped & in the text would add a
  // name and fail the comparison below.
  for (size_t at = target.find('?'); at != std::string::npos; at = target.find('&', at + 1)) {
    names.push_back(target.substr(at + 1, target.find('=', at) - at - 1));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"key", "source", "target", "q", "format"}));
  auto query = testing::DecodedQuery(target);
  EXPECT_EQ(query["q"], GetParam().text);
  EXPECT_EQ(query["source"], "ru");
  EXPECT_EQ(query["target"], "de");
  EXPECT_EQ(query["format"], "text");
  EXPECT_EQ(query["key"], kKey);
  EXPECT_FALSE(translator.error);
  // The echoing service puts the target language in front of the text it received, so this one
  // comparison covers the language, the text on its way out and the decoding of the reply.
  EXPECT_EQ(translator.webRequestResult, "[de] " + GetParam().text);
  ExpectNoKeyIn(log);
}

INSTANTIATE_TEST_SUITE_P(, TextsReachTheService,
                         ::testing::Values(SentText{"ampersand", "Tom & Jerry"}, SentText{"hash", "#1 box"},
                                           SentText{"equals", "a=b=c"}, SentText{"plus", "1+1 gems"},
                                           SentText{"line break", "two\nlines"}, SentText{"Cyrillic", "Открыть ящик"},
                                           SentText{"emoji", "Box \xF0\x9F\x8E\x81 opened"},
                                           SentText{"percent and question mark", "100%? yes"}),
                         testing::CaseName());

// Request2 takes its text from manualText and its key from manualKey, where Request takes an
// argument and sends the run key.
TEST(AutoTranslate, TheManualRequestUsesItsOwnKeyAndText) {
  LoopbackServer server(testing::EchoingTranslator());
  engine::Log log;
  log.SetEchoToStderr(false);
  AutoTranslate translator(SettingsFor(server), log);
  translator.LanguageToTranslate = "fr";
  translator.manualText = "Привет";
  translator.Request2();
  ASSERT_EQ(server.targets().size(), 1u);
  auto query = testing::DecodedQuery(server.targets().front());
  EXPECT_EQ(query["key"], "manual-key-0123456789abcdefghijklmnopqr");
  EXPECT_EQ(translator.webRequestResult, "[fr] Привет");
}

// The translation is full of JSON's own characters, escaped in the reply. Code that cut the reply
// at colons or quotes would lose part of it.
TEST(AutoTranslate, ATranslationWithColonsAndQuotesIsKeptWhole) {
  const std::string text = "Heure : \"maintenant\" \\ {\"a\": 1}";
  LoopbackServer server([&text](const std::string&) {
    return LoopbackServer::Reply{200, testing::TranslationReply(text)};
  });
  engine::Log log;
  log.SetEchoToStderr(false);
  AutoTranslate translator(SettingsFor(server), log);
  translator.LanguageToTranslate = "fr";
  // GetRequest returns the raw body and leaves the extracted text in webRequestResult, so the two
  // are checked separately.
  std::string reply = translator.GetRequest(translator.RunAddress("x"));
  EXPECT_EQ(translator.webRequestResult, text);
  EXPECT_EQ(reply, testing::TranslationReply(text));
  EXPECT_TRUE(log.Contains("Received: " + reply));
  EXPECT_TRUE(log.Contains("WebRequest" + text));
}

// `reply` counts only in mode Ok; the other modes produce their own behaviour, so their cases
// leave it empty. `error` is a fragment that the message must contain.
struct FailedReply {
  std::string name;
  LoopbackServer::Mode mode;
  LoopbackServer::Reply reply;
  std::string error;
};

class RepliesThatAreNoTranslation : public ::testing::TestWithParam<FailedReply> {};

TEST_P(RepliesThatAreNoTranslation, AreErrorsWithNoText) {
  const FailedReply& c = GetParam();
  auto server = c.mode == LoopbackServer::Mode::Ok
                    ? std::make_unique<LoopbackServer>([&c](const std::string&) { return c.reply; })
                    : std::make_unique<LoopbackServer>(c.mode);
  engine::Log log;
  log.SetEchoToStderr(false);
  TranslateSettings settings = SettingsFor(*server);
  // Shorter than the usual 2 seconds, because the silent server makes the request use up the whole
  // limit.
  settings.timeoutSeconds = 0.3;
  AutoTranslate translator(settings, log);
  translator.LanguageToTranslate = "de";
  // Filled beforehand, so that the empty result below proves a failure clears the previous
  // translation instead of leaving it to be taken for the new one.
  translator.webRequestResult = "from before";
  translator.Request("Ящик");
  ASSERT_TRUE(translator.error);
  EXPECT_NE(translator.error->find(c.error), std::string::npos) << *translator.error;
  EXPECT_EQ(translator.webRequestResult, "");
  ExpectNoKeyIn(log);
}

// Two cases answer 200 and must still fail: a body that is not JSON although it has a colon and a
// quoted word, and valid JSON whose list of translations is empty.
INSTANTIATE_TEST_SUITE_P(
    , RepliesThatAreNoTranslation,
    ::testing::Values(
        FailedReply{"refused key", LoopbackServer::Mode::Ok, {403, "{\"error\": \"forbidden\"}"}, "403"},
        FailedReply{"never answers", LoopbackServer::Mode::Silent, {}, "timed out"},
        FailedReply{"not JSON", LoopbackServer::Mode::Ok, {200, "Bonjour: \"x\""}, "no translation"},
        FailedReply{"no text", LoopbackServer::Mode::Ok, {200, "{\"data\": {\"translations\": []}}"}, "no translation"},
        FailedReply{"too long", LoopbackServer::Mode::Huge, {}, "longer than"}),
    testing::CaseName());

// There is no server here: the settings themselves are the problem. RunProblem names it without
// quoting the key, and Request turns it into an error.
TEST(AutoTranslate, PlainHttpGoesOnlyToThisMachine) {
  engine::Log log;
  log.SetEchoToStderr(false);
  TranslateSettings settings;
  settings.endpoint = "http://translate.example.com/v2";
  settings.runKey = kKey;
  ASSERT_TRUE(settings.RunProblem());
  EXPECT_EQ(settings.RunProblem()->find(kKey), std::string::npos);
  AutoTranslate translator(settings, log);
  translator.Request("x");
  ASSERT_TRUE(translator.error);
  EXPECT_NE(translator.error->find("not HTTPS"), std::string::npos);
  ExpectNoKeyIn(log);
}

// A source file run through the loopback service into a target file.
class TranslationRunTest : public ::testing::Test {
 protected:
  TranslationRunTest() { log_.SetEchoToStderr(false); }
  // Gives the first problem, or what Finish returns. After a failed entry Finish is not called,
  // which the test of the old target depends on. Each call makes a fresh translator and run, so a
  // test may call it repeatedly.
  std::optional<std::string> RunAll(LoopbackServer& server) {
    AutoTranslate translator(SettingsFor(server), log_);
    TranslationRun run(translator, log_);
    if (auto problem = run.Open(source_, target_, "de")) return problem;
    while (!run.AllDone()) {
      if (auto problem = run.TranslateNext()) return problem;
    }
    return run.Finish();
  }

  // Declared before the two paths, whose initialisers call it.
  testing::TempDir dir_;
  std::string source_ = dir_.File("ru.txt");
  std::string target_ = dir_.File("de.txt");
  engine::Log log_;
};

// Of the eight source lines, the comment, the blank one and the one without an equals sign give no
// entry. " #SPACED" does, since its # is not in the first column, and EMPTY is sent although it
// has no text: five requests in all. The backslash and n in TWO stay two characters, and CRLF
// comes out as LF.
TEST_F(TranslationRunTest, OneLinePerEntryInSourceOrderWithTheKeysUnchanged) {
  testing::WriteText(source_,
                     "# comment=not an entry\r\n"
                     "\r\n"
                     "TITLE=Ящик\r\n"
                     "no equals sign here\n"
                     " #SPACED=starts with a space\n"
                     "TWO=first\\nsecond\n"
                     "EMPTY=\n"
                     "EQ=a=b");
  LoopbackServer server(testing::EchoingTranslator());
  EXPECT_EQ(RunAll(server), std::nullopt);
  EXPECT_EQ(testing::ReadText(target_),
            "TITLE=[de] Ящик\n"
            " #SPACED=[de] starts with a space\n"
            "TWO=[de] first\\nsecond\n"
            "EMPTY=[de] \n"
            "EQ=[de] a=b\n");
  EXPECT_EQ(server.requests(), 5);
  EXPECT_TRUE(log_.Contains("keytoWrite TITLE="));
}

// Both \n and \r\n in the translation become a backslash and an n. A real break would leave "und"
// on a line of its own, without a key.
TEST_F(TranslationRunTest, ATranslationWithALineBreakStaysOneEntryLine) {
  testing::WriteText(source_, "A=x\n");
  LoopbackServer server([](const std::string&) {
    return LoopbackServer::Reply{200, testing::TranslationReply("Zeit: \"jetzt\"\nund\r\ndann")};
  });
  EXPECT_EQ(RunAll(server), std::nullopt);
  EXPECT_EQ(testing::ReadText(target_), "A=Zeit: \"jetzt\"\\nund\\ndann\n");
}

// FIRST succeeds and SECOND gets a 403, so two requests mean that THIRD was never sent. The target
// still reads "old" even for FIRST: finished entries do not reach it unless the whole run
// succeeds.
TEST_F(TranslationRunTest, AFailedEntryStopsTheRunAndLeavesTheOldTarget) {
  testing::WriteText(source_, "FIRST=один\nSECOND=два\nTHIRD=три\n");
  testing::WriteText(target_, "FIRST=old\n");
  LoopbackServer server([](const std::string& target) {
    bool second = testing::DecodedQuery(target)["q"] == "два";
    return second ? LoopbackServer::Reply{403, "{}"} : LoopbackServer::Reply{200, testing::TranslationReply("ok")};
  });
  auto problem = RunAll(server);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("[SECOND]"), std::string::npos) << *problem;
  EXPECT_NE(problem->find("line 2"), std::string::npos) << *problem;
  EXPECT_EQ(problem->find(kKey), std::string::npos);
  EXPECT_EQ(server.requests(), 2);
  EXPECT_EQ(testing::ReadText(target_), "FIRST=old\n");
}

// All three attempts share one server, so the single count at the end covers them. The first fails
// because the fixture writes no source file.
TEST_F(TranslationRunTest, AMissingSourceOrAnUnwritableTargetStopsBeforeAnyRequest) {
  LoopbackServer server(testing::EchoingTranslator());
  auto missing = RunAll(server);
  ASSERT_TRUE(missing);
  EXPECT_NE(missing->find("cannot read the source"), std::string::npos) << *missing;

  testing::WriteText(source_, "A=x\n");
  target_ = dir_.File("no such folder/de.txt");
  auto unwritable = RunAll(server);
  ASSERT_TRUE(unwritable);
  EXPECT_NE(unwritable->find("cannot write the output"), std::string::npos) << *unwritable;
  // A folder in place of the target file.
  target_ = dir_.path();
  EXPECT_TRUE(RunAll(server));
  EXPECT_EQ(server.requests(), 0);
}

}  // namespace
}  // namespace zark
