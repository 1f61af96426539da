#include "engine/scene/SceneSource.h"

#include <set>

#include "engine/scene/FilePlace.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/Files.h"

namespace zark::engine {

namespace {

using Json = nlohmann::json;

// Reads and parses one file of the scene; a discarded value, with `error`
// set, when it cannot.
Json ReadSceneFile(const std::string& path, std::string& error) {
  auto read = ReadFile(path, kMaxSceneFileBytes);
  if (!read.bytes) {
    error = read.error;
    return Json(Json::value_t::discarded);
  }
  return ParseBoundedJson(*read.bytes, kMaxSceneJsonDepth, error);
}

// A name that stays in the scene's folder: no folders, no hidden files.
bool IsPlainJsonName(const std::string& name) {
  return name.size() > 5 && name.ends_with(".json") && name.front() != '.' &&
         name.find_first_of("/\\") == std::string::npos;
}

// Replaces the includes of a scene tree in place. Nodes are replaced, never
// added or removed, so that the addresses kept in `included` stay valid.
class Expander {
 public:
  Expander(SceneSource& source, std::string folder) : source_(source), folder_(std::move(folder)) {
    seen_.insert(source.file);
  }

  void Objects(Json& list, const char* key, const std::string& file, size_t depth) {
    // Deeper lists are the loader's to refuse.
    if (!list.is_array() || depth >= kMaxSceneDepth) return;
    for (size_t i = 0; i < list.size(); ++i) {
      place_.Enter(key, i);
      Object(list[i], file, depth);
      place_.Leave();
    }
  }

 private:
  void Object(Json& entry, const std::string& file, size_t depth) {
    if (!entry.is_object()) return;
    if (!entry.contains("include")) {
      if (const auto children = entry.find("children"); children != entry.end()) {
        Objects(*children, "children", file, depth + 1);
      }
      return;
    }
    const std::string included = Include(entry, file);
    source_.included[&entry] = {included, !included.empty()};
    if (included.empty()) return;
    // Places inside the included file start at its own top.
    FilePlace outer = std::exchange(place_, {});
    Object(entry, included, depth);
    place_ = std::move(outer);
  }

  // Replaces `entry` by the object of the file it names; returns that file,
  // or nothing (the problem told) when it cannot.
  std::string Include(Json& entry, const std::string& file) {
    auto tell = [&](const std::string& what) {
      source_.problems.push_back(file + ": " + (place_.empty() ? "" : place_.ToString() + ": ") + what);
      return std::string();
    };
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      if (it.key() != "include") return tell("unknown key \"" + it.key() + "\" beside \"include\"");
    }
    const Json& name = entry["include"];
    if (!name.is_string() || !IsPlainJsonName(name.get<std::string>())) {
      return tell("include: " + name.dump() + " is not the name of a .json file in the scene's folder");
    }
    std::string path = folder_ + name.get<std::string>();
    if (!seen_.insert(path).second) return tell("include: " + name.dump() + " is included a second time");
    std::string error;
    Json object = ReadSceneFile(path, error);
    if (object.is_discarded()) return tell("include: " + name.dump() + ": " + error);
    if (!object.is_object()) return tell("include: " + name.dump() + ": expected an object");
    entry = std::move(object);
    return path;
  }

  SceneSource& source_;
  std::string folder_;
  std::set<std::string> seen_;
  FilePlace place_;
};

}  // namespace

SceneSource ReadSceneSource(const std::string& path) {
  SceneSource source;
  source.file = path;
  std::string error;
  source.doc = ReadSceneFile(path, error);
  if (source.doc.is_discarded()) {
    source.problems.push_back(path + ": " + error);
    return source;
  }
  Expander expander(source, path.substr(0, path.find_last_of('/') + 1));
  if (source.doc.is_object() && source.doc.contains("objects"))
    expander.Objects(source.doc["objects"], "objects", path, 0);
  return source;
}

}  // namespace zark::engine
