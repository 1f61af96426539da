#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace zark::engine {

// The caps on one scene file: its size, and its JSON nesting (room for the
// deepest objects the loader takes, with their widgets).
constexpr size_t kMaxSceneFileBytes = 64u << 20;
constexpr int kMaxSceneJsonDepth = 160;

// The authored scene as one tree, read from its main file and the files it
// includes. An object {"include": "NAME.json"} stands for the object that
// NAME.json, a file of the main file's folder, holds; each file is included
// once at most, and an included file may include others.
struct SceneSource {
  // Where an object of `doc` came from, when not from the main file.
  struct Origin {
    std::string file;   // as problems name it
    bool read = false;  // false: the include failed (and was told); nothing is made for it
  };

  std::string file;                                            // the main file, as problems name it
  nlohmann::json doc;                                          // the main file, every include replaced by what it names
  std::unordered_map<const nlohmann::json*, Origin> included;  // by the object's node in `doc`
  std::vector<std::string> problems;                           // the files and includes that could not be read

  SceneSource() = default;
  SceneSource(SceneSource&&) = default;
  SceneSource& operator=(SceneSource&&) = default;
  // `included` points into `doc`: a copy would point into the original.
  SceneSource(const SceneSource&) = delete;
  SceneSource& operator=(const SceneSource&) = delete;
};

// Reads the scene whose main file is at `path` (it is named by that path).
SceneSource ReadSceneSource(const std::string& path);

}  // namespace zark::engine
