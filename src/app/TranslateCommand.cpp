/*
 * Runs one machine translation from the command line. It checks the language codes, works out the
 * settings and the source and target paths, then drives a TranslationRun: Open, TranslateNext
 * until AllDone, then Finish. A step that fails hands back a message, and the first such message
 * ends the run with status 1. One log serves the whole run; its lines are echoed to stderr, or on
 * a terminal are drawn above the progress line.
 */
#include "app/TranslateCommand.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "engine/storage/DataFolder.h"
#include "game/localisation/AutoTranslate.h"
#include "game/localisation/TranslationRun.h"
#include "platform/UserFolders.h"

namespace zark::app {

namespace {

constexpr auto kPause = std::chrono::milliseconds(10);

// Rounds to the nearest second before choosing the form, so 59.4 gives "59 s" while 59.6 becomes
// 60 and gives "1 min 0 s".
std::string TimeLeft(double seconds) {
  long whole = static_cast<long>(seconds + 0.5);
  if (whole < 60) return std::to_string(whole) + " s";
  return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
}

// The log's new lines, then the progress line redrawn below them.
void ShowProgress(engine::Log& log, std::ostream& err, const TranslationRun& run, double secondsSoFar) {
  // "\r" goes back to the line's start and "\033[K" erases it, so a log line replaces the old
  // progress line instead of mixing with it.
  for (const auto& line : log.TakeNewLines()) err << "\r\033[K" << line << "\n";
  // The estimate is the average so far times what is left: 5 of 20 entries in 10 s is 2 s each, so
  // 30 s. Before the first entry is done it is 0, which avoids dividing by zero.
  double perEntry = run.done() ? secondsSoFar / static_cast<double>(run.done()) : 0.0;
  double left = perEntry * static_cast<double>(run.total() - run.done());
  err << "\r\033[K" << run.done() << " of " << run.total() << " entries, about " << TimeLeft(left) << " left"
      << std::flush;
}

// Both names lead to one file, or would once the second is made.
bool SameFile(const std::string& a, const std::string& b) {
  // This sees through links but needs existing files; for a target not made yet it returns false
  // and the resolved paths are compared instead.
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  const auto whole = [](const std::string& name) {
    std::error_code ignored;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(name, ignored), ignored);
  };
  return whole(a) == whole(b);
}

}  // namespace

int RunTranslate(const TranslateOptions& options, std::ostream& out, std::ostream& err, bool terminal) {
  auto fail = [&err](const std::string& message) {
    err << "zarkbox translate: " << message << "\n";
    return 1;
  };
  // Both codes become part of file names below, so they are checked first.
  if (!IsLanguageCode(options.from)) return fail("--from \"" + options.from + "\" is not a language code");
  if (!IsLanguageCode(options.to)) return fail("--to \"" + options.to + "\" is not a language code");
  std::string content = engine::DataFolder::ResolveContent(options.contentDir, platform::ProgramFolder());
  if (!content.ends_with('/')) content += '/';

  engine::Log log;
  // On a terminal the lines are shown above the progress line instead.
  log.SetEchoToStderr(!terminal);
  engine::Settings settings;
  const char* settingsFile = std::getenv("ZARKBOX_SETTINGS");
  settings.LoadFile(settingsFile ? settingsFile : content + "settings.json", log);
  TranslateSettings translate = TranslateSettings::From(settings, log);
  if (auto problem = translate.RunProblem()) return fail(*problem);

  const std::string source = content + "Languages/" + options.from + ".txt";
  const std::string target = options.out.empty() ? content + "Languages/" + options.to + ".txt" : options.out;
  if (SameFile(source, target)) {
    return fail("the translation would replace its own source " + source +
                " (and its comments); name another file with --out");
  }
  // The settings are moved into the translator; do not read them after this line.
  AutoTranslate translator(std::move(translate), log);
  TranslationRun run(translator, log);
  if (auto problem = run.Open(source, target, options.to)) {
    return fail(*problem);
  }
  const auto started = std::chrono::steady_clock::now();
  auto elapsed = [&started] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  while (!run.AllDone()) {
    if (terminal) ShowProgress(log, err, run, elapsed());
    if (auto problem = run.TranslateNext()) {
      // Draws once more because the failed step may have logged lines that the terminal has not
      // shown yet; the newline then keeps the error message off the progress line.
      if (terminal) ShowProgress(log, err, run, elapsed());
      if (terminal) err << "\n";
      return fail(*problem);
    }
    std::this_thread::sleep_for(kPause);
  }
  if (terminal) {
    ShowProgress(log, err, run, elapsed());
    err << "\n";
  }
  if (auto problem = run.Finish()) return fail(*problem);
  out << "zarkbox translate: " << run.total() << " entries from " << options.from << " written to " << target << "\n";
  return 0;
}

}  // namespace zark::app
