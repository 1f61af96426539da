/*
 * Two kinds of sound share one set of mixer channels and one cache of loaded clips: one-shots
 * started by Play, and voices that Update starts and stops by walking the object tree. SDL_mixer
 * reuses a channel once its sound ends, so a channel number counts only together with the chunk
 * playing on it. When the device or the mixer cannot be opened, open_ stays false and the playing,
 * stopping and updating calls return at once.
 */
#include "engine/sdl/Audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace zark::engine::sdl {

namespace {

constexpr int kChannels = 24;

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 becomes 64; values outside the range are clamped.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

Audio::Audio(std::string contentFolder, Log& log) : contentFolder_(std::move(contentFolder)), log_(log) {
  if (!contentFolder_.empty() && contentFolder_.back() != '/') contentFolder_ += '/';
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.Warn(std::string("Audio: no audio device (") + SDL_GetError() + "); the game is silent");
    return;
  }
  // The clips' own rate: they are used as they are, not resampled on load.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log_.Warn(std::string("Audio: cannot open the mixer (") + Mix_GetError() + "); the game is silent");
    // The destructor does nothing while open_ is false, so the subsystem is released here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

Audio::~Audio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Audio::Load(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (clip.empty() || clip.front() == '/' || clip.find("..") != std::string::npos) {
    log_.Write("Audio: \"" + clip + "\" is not a path inside the content folder");
  } else {
    chunk = Mix_LoadWAV((contentFolder_ + clip).c_str());
    if (!chunk) log_.Write("Audio: missing " + clip + " (" + Mix_GetError() + ")");
  }
  // A failure is cached as nullptr too: a missing clip is logged once and not looked for again.
  chunks_[clip] = chunk;
  return chunk;
}

void Audio::Play(const std::string& clip, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = Load(clip);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  // A channel keeps the volume of its previous sound, so it is set after each start.
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void Audio::Stop(const std::string& clip) {
  if (!open_) return;
  auto it = chunks_.find(clip);
  if (it == chunks_.end() || !it->second) return;
  // An argument of -1 only asks for the number of channels.
  const int channels = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == it->second) Mix_HaltChannel(channel);
  }
}

// Mix_GetChunk still names the last chunk after it ends, hence the Mix_Playing test as well.
bool Audio::StillOurs(const Voice& voice) const {
  return voice.channel >= 0 && Mix_Playing(voice.channel) && Mix_GetChunk(voice.channel) == voice.chunk;
}

void Audio::Visit(SceneObject& o) {
  // Nothing under a hidden object sounds: its voices are left unseen, and
  // Update stops them.
  if (!o.activeSelf()) return;
  if (o.audio && o.audio->playOnAwake) {
    auto it = voices_.find(&o);
    // The voice is stored even when nothing could start, and stays after a clip ends. A source
    // that does not loop therefore plays once per showing, and starts again only after being
    // hidden for an Update.
    if (it == voices_.end()) {
      Voice voice;
      voice.chunk = Load(o.audio->clip);
      if (voice.chunk) voice.channel = Mix_PlayChannel(-1, voice.chunk, o.audio->loop ? -1 : 0);
      voice.volume = o.audio->volume;
      if (voice.channel >= 0) Mix_Volume(voice.channel, MixVolume(voice.volume));
      it = voices_.emplace(&o, voice).first;
    }
    Voice& voice = it->second;
    voice.seen = true;
    if (voice.volume != o.audio->volume && StillOurs(voice)) {
      voice.volume = o.audio->volume;
      Mix_Volume(voice.channel, MixVolume(voice.volume));
    }
  }
  for (const auto& child : o.children()) Visit(*child);
}

void Audio::Update(SceneObject& root) {
  if (!open_) return;
  for (auto& [object, voice] : voices_) voice.seen = false;
  Visit(root);
  // A source whose object is gone stops with it.
  std::erase_if(voices_, [this](const auto& entry) {
    if (entry.second.seen) return false;
    // The object may already be destroyed, so its pointer serves as a key and is not followed.
    if (StillOurs(entry.second)) Mix_HaltChannel(entry.second.channel);
    return true;
  });
}

bool Audio::IsSounding(const SceneObject& source) const {
  auto it = voices_.find(&source);
  return it != voices_.end() && StillOurs(it->second);
}

float Audio::PlayingVolume(const std::string& clip) const {
  auto it = chunks_.find(clip);
  if (!open_ || it == chunks_.end() || !it->second) return -1.0f;
  const int channels = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == it->second) {
      return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
    }
  }
  return -1.0f;
}

}  // namespace zark::engine::sdl
