#pragma once

#include <SDL2/SDL_mixer.h>

#include <string>
#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace zark::engine {
class Log;
}

namespace zark::engine::sdl {

// The game's sound through SDL_mixer. One-shot clips play when the game
// asks; sources that play on their own (music, ambience: `playOnAwake`)
// sound while their object is shown and stop when it is hidden, which is
// how the music and sound settings switch them; a change of a source's
// volume reaches its playing voice. Without an audio device the
// game goes on silent.
class Audio {
 public:
  Audio(std::string contentFolder, Log& log);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool available() const { return open_; }
  void Play(const std::string& clip, float volume = 1.0f);
  // Halts every channel playing the clip.
  void Stop(const std::string& clip);
  // Starts and stops the self-playing sources to match what is shown.
  void Update(SceneObject& root);
  // Whether the self-playing source of this object is sounding.
  bool IsSounding(const SceneObject& source) const;
  // The volume (0..1) a channel playing the clip is at, or -1 when none is.
  float PlayingVolume(const std::string& clip) const;

 private:
  struct Voice {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
    float volume = 1.0f;
    bool seen = false;
  };
  Mix_Chunk* Load(const std::string& clip);
  // Starts the sources shown under `object` and marks every voice still shown.
  void Visit(SceneObject& object);
  bool StillOurs(const Voice& voice) const;

  std::string contentFolder_;
  Log& log_;
  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::unordered_map<const SceneObject*, Voice> voices_;
};

}  // namespace zark::engine::sdl
