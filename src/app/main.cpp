/*
 * Reads the command line and hands the run to one command. All options are declared first and
 * bound to local variables, the parse fills these, and a chain of tests then picks the subcommand
 * that was given. With no subcommand, or with play, control reaches the end of main, where the
 * game opens in a window or a scripted tour runs offscreen. Most commands share one
 * SessionOptions, and what they return becomes the exit code.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/BattlesCommand.h"
#include "app/BoxOddsCommands.h"
#include "app/ContentCheck.h"
#include "app/HistoryCommand.h"
#include "app/OfflineTour.h"
#include "app/SaveCommands.h"
#include "app/ScriptDriver.h"
#include "app/Session.h"
#include "app/StatsCommand.h"
#include "app/TranslateCommand.h"
#include "app/WindowRunner.h"
#include "engine/storage/DataFolder.h"
#include "game/startup/Controller.h"
#include "platform/UserFolders.h"

namespace {

using zark::app::Session;
using zark::app::SessionOptions;

// Called for the program itself and for most subcommands with the same `options`, so both "zarkbox
// --seed 5 stats" and "zarkbox stats --seed 5" fill the same field.
void AddSessionOptions(CLI::App& command, SessionOptions& options) {
  // An empty name would read as "not given" and quietly pick the per-user folder.
  const CLI::Validator namesAFolder(
      [](std::string& dir) { return dir.empty() ? std::string("an empty name is no folder") : std::string(); }, "DIR");
  command.add_option("--data-dir", options.dataDir, "the player's data folder (default: the per-user folder)")
      ->check(namesAFolder);
  command.add_option("--content", options.contentDir, "the content folder");
  command.add_option("--seed", options.seed, "seed of the random generator");
}

void AddVerboseFlag(CLI::App& command, SessionOptions& options) {
  command.add_flag("--verbose", options.verbose, "echo the whole log to stderr, not only what stops the game");
}

// How the player asked for the window on the command line.
struct WindowChoice {
  bool fullscreen = false;
  bool windowed = false;
  std::string size;  // "WxH"

  // The window as asked; the remembered or first place where nothing was asked.
  void ApplyTo(SessionOptions& options) const {
    // Leaves options.window as it was, so that an unset window still tells later code that nothing
    // was asked.
    if (!fullscreen && !windowed && size.empty()) return;
    if (!options.window) options.window = zark::engine::sdl::WindowOptions{};
    // With --size alone neither flag is set, and fullscreen keeps the value it had. With
    // --windowed it becomes false, since `fullscreen` is then false.
    if (fullscreen || windowed) options.window->fullscreen = fullscreen;
    if (!size.empty()) {
      options.window->exactSize = true;
      // The text has already passed the check in AddWindowOptions, so both numbers are there:
      // "1280x720" gives width 1280 and height 720.
      std::sscanf(size.c_str(), "%dx%d", &options.window->width, &options.window->height);
    }
  }
};

void AddWindowOptions(CLI::App& command, WindowChoice& choice) {
  const CLI::Validator windowSize(
      [](std::string& text) {
        int w = 0;
        int h = 0;
        char end = 0;
        // The extra %c catches anything after the height. "1280x720" fills two values and passes,
        // "1280x720p" fills three and "1280" only one, so both of those are refused. The limits
        // themselves are allowed.
        if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &end) != 2 || w < 480 || h < 270 || w > 16384 || h > 16384) {
          return std::string("a size is WIDTHxHEIGHT, from 480x270 to 16384x16384");
        }
        return std::string();
      },
      "WxH");
  auto* full = command.add_flag("--fullscreen", choice.fullscreen, "play in full screen");
  // Giving both flags is a parse error, so ApplyTo never has to choose between them.
  command.add_flag("--windowed", choice.windowed, "play in a window")->excludes(full);
  command.add_option("--size", choice.size, "the window's size, such as 1280x720")->check(windowSize);
}

// Runs a script from `file`, or from standard input when the name is empty. `options` is a copy,
// so the changes made here stay here. Returns 1 when the session does not open, 2 when the script
// cannot be opened, and otherwise what RunScript returns.
int RunDriver(SessionOptions options, const std::string& file, bool interactive, bool window, bool classic) {
  options.classic = classic;
  if (window) {
    // Offscreen, the frames are as large as the layout they show.
    options.window = zark::engine::sdl::WindowOptions{};
    // With a display the default window options stand; only without one are the offscreen flag and
    // the 1920x1080 size set.
    if (!zark::app::DisplayAvailable()) {
      options.window->offscreen = true;
      options.window->width = 1920;
      options.window->height = 1080;
    }
  }
  auto session = Session::Open(options);
  if (!session) return 1;
  session->Start();
  if (file.empty()) return zark::app::RunScript(*session, std::cin, std::cout, std::cerr, interactive);
  std::ifstream in(file);
  if (!in) {
    std::cerr << "zarkbox script: cannot open " << file << "\n";
    return 2;
  }
  return zark::app::RunScript(*session, in, std::cout, std::cerr, false);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Zark Box: a loot-box economy game"};
  app.set_version_flag("--version", "zarkbox " ZARKBOX_VERSION);
  // None or one: a bare "zarkbox" is valid and plays the game.
  app.require_subcommand(0, 1);
  // The parser keeps references to this and the other option variables, so they must live in main
  // until the parse is done.
  SessionOptions options;
  AddSessionOptions(app, options);
  WindowChoice windowChoice;
  AddWindowOptions(app, windowChoice);
  AddVerboseFlag(app, options);

  auto* play = app.add_subcommand("play", "play the game");
  AddSessionOptions(*play, options);
  AddWindowOptions(*play, windowChoice);
  AddVerboseFlag(*play, options);
  // Not the current folder: a player who starts the game from a terminal
  // would find a new folder there.
  std::error_code noTemp;
  // If the temporary folder cannot be found, the error code form returns an empty path instead of
  // throwing, and the name becomes relative to the current folder. It is made absolute before use.
  std::string screenshots = (std::filesystem::temp_directory_path(noTemp) / "zarkbox-screenshots").string();
  play->add_option("--screenshots", screenshots, "without a display: where the scripted session's screenshots go")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

  std::string scriptFile;
  auto* script = app.add_subcommand("script", "run the game headless, driven by commands");
  AddSessionOptions(*script, options);
  AddVerboseFlag(*script, options);
  script->add_option("file", scriptFile, "the script (default: standard input)");
  bool scriptWindow = false;
  script->add_flag("--window", scriptWindow, "run in a window (offscreen without a display), for screenshots");
  bool scriptClassic = false;
  script->add_flag("--classic", scriptClassic, "drive the classic box screen instead of the game");

  auto* classic = app.add_subcommand("classic", "the classic box screen in a window");
  AddSessionOptions(*classic, options);

  std::string checkContent;
  auto* check = app.add_subcommand("check", "validate the content folder");
  // Kept apart from options.contentDir: this command opens no session and resolves the folder
  // itself.
  check->add_option("--content", checkContent, "the content folder");

  std::string exportPath;
  auto* exportTexts = app.add_subcommand("export-texts", "append the catalogue's current texts to a language file");
  AddSessionOptions(*exportTexts, options);
  // Never the content folder by default: the shipped language files are edited by hand.
  exportTexts->add_option("--out", exportPath, "the file to append to")->required();

  zark::app::TranslateOptions translateOptions;
  auto* translate = app.add_subcommand("translate", "write a new language file by machine translation");
  translate->add_option("--from", translateOptions.from, "code of the source language file")->required();
  translate->add_option("--to", translateOptions.to, "code of the language to write")->required();
  translate->add_option("--content", translateOptions.contentDir, "the content folder");
  translate->add_option("--out", translateOptions.out, "the file to write (default: the content's Languages/CODE.txt)");

  // `box` and `count` are shared by several subcommands. At most one subcommand runs, so their
  // values cannot mix. An empty `box` stands for no choice, which only odds accepts, as the others
  // require the option.
  std::string box;
  std::string count;
  auto* odds = app.add_subcommand("odds", "exact drop odds of the boxes for a saved state");
  AddSessionOptions(*odds, options);
  odds->add_option("--box", box, "small, big or mega (default: all three)");
  auto* simulate = app.add_subcommand("simulate", "open many boxes headless and compare with the exact odds");
  AddSessionOptions(*simulate, options);
  simulate->add_option("--box", box, "small, big or mega")->required();
  simulate->add_option("--count", count, "how many boxes")->required();
  auto* simulateCollections = app.add_subcommand(
      "simulate-collections", "open boxes until the collection is complete, many times, beside the forecast");
  AddSessionOptions(*simulateCollections, options);
  simulateCollections->add_option("--box", box, "small, big or mega")->required();
  simulateCollections->add_option("--count", count, "how many collections")->required();

  std::string battleType;
  auto* battles = app.add_subcommand("battles", "play many battles headless and compare their outcomes with the rules");
  AddSessionOptions(*battles, options);
  battles->add_option("--type", battleType, "the battle type's index")->required();
  battles->add_option("--count", count, "how many battles")->required();

  zark::app::HistoryOptions historyOptions;
  auto* history = app.add_subcommand("history", "print the ledger of boxes, rewards, battles, exchanges and purchases");
  AddSessionOptions(*history, options);
  history->add_option("--kind", historyOptions.kind, "box, reward, battle, exchange or purchase");
  history->add_option("--since", historyOptions.since, "entries from this UTC date or time on (2026-01-31)");
  history->add_flag("--json", historyOptions.json, "print one JSON array");

  auto* stats = app.add_subcommand("stats", "what the ledger adds up to, against the odds recorded");
  AddSessionOptions(*stats, options);

  zark::app::SaveCommand saveCommand;
  auto* save = app.add_subcommand("save", "the save in the player's hands: export, import, reset, list, restore");
  // Exactly one action must follow, so saveCommand.action is set whenever the save command is
  // reached below.
  save->require_subcommand(1);
  const std::pair<const char*, const char*> saveActions[] = {
      {"export", "write the save to FILE"},
      {"import", "make FILE the save, once the game is seen to load it"},
      {"reset", "replace the save with a first record"},
      {"list", "the save and the generations kept before it"},
      {"restore", "make generation N the save again"},
  };
  for (auto [name, help] : saveActions) {
    auto* action = save->add_subcommand(name, help);
    AddSessionOptions(*action, options);
    // The callback runs during the parse and records which action was given. `action` is captured
    // by value because the variable ends with each pass of the loop, while the subcommand it
    // points to belongs to the parser.
    action->callback([&saveCommand, action] { saveCommand.action = action->get_name(); });
    // A std::string makes the comparisons below compare the text; on the bare pointers == would
    // compare addresses.
    const std::string verb = name;
    if (verb == "export" || verb == "import") action->add_option("file", saveCommand.file, "the file")->required();
    if (verb == "restore")
      action->add_option("N", saveCommand.generation, "the generation (zarkbox save list)")->required();
    if (verb == "reset") action->add_flag("--yes", saveCommand.yes, "do not ask first");
    if (verb == "export")
      action->add_flag("--with-ledger", saveCommand.withLedger, "the ledger too, to FILE.ledger.db");
  }

  // On a parse error, and also for --help and --version, this macro prints the message and returns
  // from main, so the code below sees only a completed parse.
  CLI11_PARSE(app, argc, argv);

  // A data folder that cannot be used stops every command before it prints anything else.
  if (!options.dataDir.empty() && !*check && !*translate) {
    // Only a folder named on the command line is tested here; an empty name means the default one.
    // The check and translate commands are left out because they are not given `options`.
    if (auto problem = zark::engine::DataFolder::PrivateProblem(options.dataDir)) {
      std::cerr << "zarkbox: " << *problem << "\n";
      return 1;
    }
  }

  // A subcommand tests true when it was given on the command line. At most one was, so the order
  // of these tests does not matter.
  if (*odds) return zark::app::RunOdds(options, box, std::cout);
  if (*simulate) return zark::app::RunSimulate(options, box, count, std::cout);
  if (*simulateCollections) return zark::app::RunSimulateCollections(options, box, count, std::cout);
  if (*battles) return zark::app::RunBattles(options, battleType, count, std::cout);
  if (*history) return zark::app::RunHistory(options, historyOptions, std::cout);
  if (*stats) return zark::app::RunStats(options, std::cout);
  if (*save) return zark::app::RunSave(options, saveCommand, std::cin, std::cout);

  if (*translate) {
    // The last argument tells whether standard error is a terminal.
    return zark::app::RunTranslate(translateOptions, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
  }
  // `interactive` is false even when the commands come from standard input.
  if (*script) return RunDriver(options, scriptFile, false, scriptWindow, scriptClassic);
  if (*classic) {
    options.classic = true;
    // Unlike play, this command has no offscreen tour to fall back on: without a display it names
    // the script command that can take screenshots and returns 1.
    if (zark::app::DisplayAvailable()) return zark::app::PlayInWindow(options);
    std::cerr << "zarkbox classic: no display found (zarkbox script --classic --window takes screenshots offscreen)\n";
    return 1;
  }
  if (*check) {
    // The same resolved folder is checked and then named in the success message, so the player
    // sees which content was meant.
    const std::string content = zark::engine::DataFolder::ResolveContent(checkContent, zark::platform::ProgramFolder());
    auto problems = zark::app::CheckContent(content);
    for (const auto& p : problems) std::cout << p << "\n";
    // Problems go to standard output, one on each line with the total last, and the exit code 1
    // lets a calling script notice them.
    if (!problems.empty()) {
      std::cout << "zarkbox check: " << problems.size() << " problem(s)\n";
      return 1;
    }
    std::cout << "zarkbox check: content is valid (" << content << ")\n";
    return 0;
  }
  if (*exportTexts) {
    auto session = Session::Open(options);
    if (!session) return 1;
    // Starts the game directly, where RunDriver starts the session around it. The export comes
    // after the start and appends to the file, so running it twice adds the texts twice.
    session->game().Start();
    auto& controller = session->game().controller();
    controller.ExportTexts(exportPath);
    std::cout << "zarkbox export-texts: appended to " << exportPath << "\n";
    return 0;
  }
  // Reached by play and by a bare "zarkbox". The window choice is applied only here, so --size
  // given before another subcommand has no effect on it.
  windowChoice.ApplyTo(options);
  if (zark::app::DisplayAvailable()) return zark::app::PlayInWindow(options);
  std::error_code ignored;
  // Made absolute and tidied so that the message shows the full place: "shots/../out" given in
  // /tmp is printed as /tmp/out. The same text is passed to the tour, so the message and the files
  // agree.
  const std::string shots = std::filesystem::absolute(screenshots, ignored).lexically_normal().string();
  std::cout << "Zark Box: no display found, so instead a short scripted session plays offscreen; screenshots go to "
            << shots << "\n";
  // Screenshots need no sound; a machine without a display seldom has a sound device either.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return zark::app::RunOfflineTour(options, shots, std::cout);
}
