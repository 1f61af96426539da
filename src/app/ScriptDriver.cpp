/*
 * Plays a text script on a session, one command to a line. RunScript owns the loop, the line
 * numbers and the exit status; Driver splits a line at its first space and acts on the scene, the
 * engine or the player's record, returning an error text or nothing. The first error ends the run
 * with status 2 and without a quit, so the script's end does not save then. The driver's `quit`,
 * `saveFailed` and `failure` carry the outcome of a quit back to the loop.
 */
#include "app/ScriptDriver.h"

#include "engine/core/ShortestFloat.h"

#include <charconv>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "game/screens/PanelsController.h"
#include "game/state/PlayerDataList.h"
#include "game/state/RecordJson.h"

namespace zark::app {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kSaveFailedStatus = 3;

using engine::ShortestFloat;

// The JSON library holds numbers as doubles, where 0.1f would print as 0.10000000149011612, so
// each channel goes through ShortestFloat first.
Json ColorJson(const engine::Color& c) {
  return Json::array({ShortestFloat(c.r), ShortestFloat(c.g), ShortestFloat(c.b), ShortestFloat(c.a)});
}

// Each key is present for any object, with null for a part it lacks, and ordered_json keeps the
// keys in the order set here. `children` holds the names of direct children only.
Json ObjectJson(const engine::SceneObject& o) {
  Json j = Json::object();
  j["name"] = o.name;
  j["shown"] = o.activeSelf();
  j["shownInHierarchy"] = o.activeInHierarchy();
  j["text"] = o.text ? Json(o.text->text) : Json(nullptr);
  // An image's colour wins over a text's when the object has both.
  j["color"] = o.image ? ColorJson(o.image->color) : o.text ? ColorJson(o.text->color) : Json(nullptr);
  j["sprite"] = o.image ? Json(o.image->sprite) : Json(nullptr);
  j["slider"] = o.slider ? Json(ShortestFloat(o.slider->value)) : Json(nullptr);
  j["fill"] = o.image ? Json(ShortestFloat(o.image->fillAmount)) : Json(nullptr);
  Json children = Json::array();
  for (const auto& c : o.children()) children.push_back(c->name);
  j["children"] = children;
  return j;
}

// Keeps references to the session and the output stream, which must both outlive it.
class Driver {
 public:
  Driver(Session& session, std::ostream& out) : session_(session), out_(out) {}

  // Runs one line; returns an error text, or nothing.
  std::optional<std::string> Run(const std::string& line) {
    std::string command = line.substr(0, line.find(' '));
    // "tap A/B" gives the command "tap" and the rest "A/B"; a bare "tap" gives an empty rest. Only
    // one space is dropped, so "wait  2" with two spaces passes " 2" on, which Wait refuses
    // because from_chars does not skip blanks.
    std::string rest = line.size() > command.size() ? line.substr(command.size() + 1) : std::string();
    if (command == "call") return Call(rest);
    if (command == "wait") return Wait(rest);
    if (command == "set") return Set(rest);
    if (command == "tap") return Tap(rest);
    if (command == "pause" || command == "resume") {
      session_.Pause(command == "pause");
      return std::nullopt;
    }
    if (command == "quit") {
      Quit();
      return std::nullopt;
    }
    if (command == "print") return Print(rest);
    if (command == "screenshot") return Screenshot(rest);
    return "unknown command \"" + command + "\"";
  }

  // Quits, saving; a failed save is kept in `failure`.
  void Quit() {
    // Set before the save is tried, so the loop ends even when saving fails.
    quit = true;
    // The classic screen keeps nothing, so there is nothing to save.
    if (auto* classic = session_.classicScreen()) return classic->Quit();
    PlayerDataList& list = session_.game().playerDataList();
    // Asked before the quit, which may itself write the first save; it only chooses the wording of
    // a failure.
    const bool hadSave = list.HasSaveOnDisk();
    session_.game().Quit();
    saveFailed = !list.lastSaveSucceeded();
    if (saveFailed) {
      failure = hadSave ? "the save failed; the previous save is kept" : "the save failed; there is no earlier save";
    }
  }

  bool quit = false;
  bool saveFailed = false;
  std::string failure;

 private:
  void Emit(const Json& value) {
    // An indent of -1 keeps the value on one line, and `replace` puts a substitute character for
    // invalid UTF-8 where the default would throw. The flush below lets a program reading through
    // a pipe see each answer at once.
    out_ << value.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    out_.flush();
  }

  // The target ends at the first space and is cut at its first dot: "Shop.Buy 3" calls Buy of Shop
  // with the text "3". Without a space the argument is an empty text.
  std::optional<std::string> Call(const std::string& rest) {
    size_t space = rest.find(' ');
    std::string target = rest.substr(0, space);
    size_t dot = target.find('.');
    if (dot == std::string::npos) return "call needs COMPONENT.METHOD";
    engine::HandlerArg arg;
    arg.text = space == std::string::npos ? std::string() : rest.substr(space + 1);
    // A leading "@" passes the scene object at that path; the text, "@" included, stays in the
    // argument beside it.
    if (arg.text.starts_with("@")) {
      arg.object = session_.engine().scene.Find(arg.text.substr(1));
      if (!arg.object) return "no object at path \"" + arg.text.substr(1) + "\"";
    }
    auto result = session_.engine().scene.Invoke(target.substr(0, dot), target.substr(dot + 1), arg);
    if (result.error) return *result.error;
    if (result.value) Emit(*result.value);
    return std::nullopt;
  }

  // A day of game time runs in a few seconds; "inf", "nan" and longer waits are refused.
  static constexpr double kLongestWaitSeconds = 86400;
  std::optional<std::string> Wait(const std::string& rest) {
    double seconds = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), seconds);
    // The range is written as a negated "inside" test because NaN fails both comparisons; testing
    // for "below 0 or above the limit" would let it through. Comparing `end` refuses trailing text
    // such as "5s".
    if (ec != std::errc() || end != rest.data() + rest.size() || !(seconds >= 0 && seconds <= kLongestWaitSeconds)) {
      return "wait needs a number of seconds from 0 to 86400";
    }
    session_.engine().Advance(seconds);
    return std::nullopt;
  }

  std::optional<std::string> Set(const std::string& rest) {
    if (session_.classicScreen()) return std::string("the classic screen has no player record");
    size_t space = rest.find(' ');
    if (space == std::string::npos) return "set needs FIELD JSON";
    // With exceptions turned off, bad JSON comes back as a discarded value. The cut is at the
    // first space only, so the JSON may contain spaces itself.
    auto value = nlohmann::json::parse(rest.substr(space + 1), nullptr, false);
    if (value.is_discarded()) return "set: the value is not valid JSON";
    return SetRecordField(session_.game().record(), rest.substr(0, space), value);
  }

  std::optional<std::string> Tap(const std::string& path) {
    engine::SceneObject* object = session_.engine().scene.Find(path);
    if (!object) return "no object at path \"" + path + "\"";
    if (!object->button) return "the object at \"" + path + "\" has no button";
    session_.engine().scene.Click(*object);
    return std::nullopt;
  }

  std::optional<std::string> Print(const std::string& what) {
    auto& engine = session_.engine();
    // A classic session has no Game object, so this must come before the branch that calls game().
    if (session_.classicScreen() && (what == "record" || what == "notification")) {
      return "the classic screen has no " + what;
    }
    if (what == "record") {
      Emit(RecordToJson(session_.game().record()));
    } else if (what == "log") {
      Emit(Json(engine.log.TakeNewLines()));
    } else if (what == "sounds") {
      Emit(Json(session_.backend().TakeSounds()));
    } else if (what == "pages") {
      const auto& opened = session_.platform().urls.opened();
      // Prints only what was opened since the last time: with 3 pages opened and 2 printed, the
      // third alone, and then an empty array until another opens. This relies on opened() growing
      // only at its end.
      Emit(Json(std::vector<std::string>(opened.begin() + static_cast<std::ptrdiff_t>(pagesPrinted_), opened.end())));
      pagesPrinted_ = opened.size();
    } else if (what == "notification") {
      auto* panels = engine.scene.Get<PanelsController>();
      const engine::SceneObject* line = panels ? panels->NotificationText : nullptr;
      // A missing panel, line or text prints as an empty string, not as an error.
      Emit(Json(line && line->text ? line->text->text : std::string()));
    } else if (what.starts_with("object ")) {
      // Skips the 7 characters of "object ", so "object A/B" looks up "A/B".
      std::string path = what.substr(7);
      engine::SceneObject* object = engine.scene.Find(path);
      if (!object) return "no object at path \"" + path + "\"";
      Emit(ObjectJson(*object));
    } else {
      return "unknown print \"" + what + "\"";
    }
    return std::nullopt;
  }

  std::optional<std::string> Screenshot(const std::string& file) {
    auto* window = session_.window();
    if (!window) return std::string("screenshot needs the window (zarkbox script --window)");
    if (file.empty()) return std::string("screenshot needs a FILE");
    return window->SaveScreenshot(file);
  }

  Session& session_;
  size_t pagesPrinted_ = 0;  // the web pages opened before the last `print pages`
  std::ostream& out_;
};

}  // namespace

int RunScript(Session& session, std::istream& in, std::ostream& out, std::ostream& err, bool quitAtEnd) {
  Driver driver(session, out);
  std::string line;
  // Blank lines and comments count too, so the number in an error matches the line of the script.
  for (int number = 1; std::getline(in, line); ++number) {
    // getline leaves the '\r' of a CRLF file. It goes before the empty test, or a blank line would
    // reach the driver as an unknown command.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (auto error = driver.Run(line)) {
      err << "zarkbox script: line " << number << ": " << *error << ": " << line << std::endl;
      return 2;
    }
    // The game's own Quit button ends the run as `quit` does.
    const bool quitAsked = session.window() ? session.window()->quitRequested() : session.backend().quitRequested();
    // When the command itself was `quit`, the driver has quit already, and the second test keeps
    // the game from being saved twice.
    if (quitAsked && !driver.quit) driver.Quit();
    // A window on a display shows the game as each command leaves it.
    if (auto* window = session.window(); window && !driver.quit) window->Present();
    if (driver.quit) break;
  }
  if (!driver.quit && quitAtEnd) driver.Quit();
  // Reached after each way of quitting (the command, the button or the end of input), so a failed
  // save gives the same status in all three.
  if (driver.saveFailed) {
    err << "zarkbox script: " << driver.failure << std::endl;
    return kSaveFailedStatus;
  }
  return 0;
}

}  // namespace zark::app
