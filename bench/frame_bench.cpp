// Frame time of the window on its busiest screens: one frame is the
// engine's step, the layout, the painting and the present, at 1920x1080 in
// an offscreen window (SDL_VIDEODRIVER=offscreen; the renderer is whatever
// SDL picks there, SDL_RENDER_DRIVER chooses another).
#include <benchmark/benchmark.h>

#include "OffscreenWindow.h"

#include <SDL2/SDL_image.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/WidgetAccess.h"
#include "game/Game.h"
#include "game/battles/BattleManager.h"
#include "game/minigames/MinigameParts.h"
#include "game/minigames/MinigamesContoller.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace {

using namespace zark;
namespace fs = std::filesystem;

engine::sdl::WindowOptions FullHd() {
  // Drawing is queued and run at the present, whatever the renderer, so the
  // game's part of a frame and the rasteriser's are timed apart.
  setenv("SDL_RENDER_BATCHING", "1", 1);
  return bench::OffscreenFullHd();
}

// The real game with one panel open.
class OpenPanel {
 public:
  explicit OpenPanel(const std::string& command)
      : OpenPanel([&command](app::Session& session) {
          session.engine().scene.Invoke("PanelsController", "ChangePanel", {command, nullptr});
        }) {}
  // `open` opens the panel in the started game.
  explicit OpenPanel(const std::function<void(app::Session&)>& open) {
    dir_ = fs::temp_directory_path() / ("zarkbox-frame-bench-" + std::to_string(std::rand()));
    session_ = app::Session::Open({dir_.string(), ZARKBOX_BENCH_CONTENT_DIR, 1, FullHd()});
    if (!session_) return;
    session_->engine().log.SetEchoToStderr(false);
    session_->platform().systemLanguage = [] { return std::string("English"); };
    session_->game().Start();
    open(*session_);
    // Lists fill a frame or a few after the panel opens.
    session_->engine().Advance(1.0);
  }
  ~OpenPanel() {
    session_.reset();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  app::Session* session() { return session_.get(); }

 private:
  fs::path dir_;
  std::unique_ptr<app::Session> session_;
};

// Frames of the game as it stands, each timed in two parts beside the
// whole: the game's own CPU (the engine's step, the layout and the queued
// drawing with its text cache look-ups) and the rasteriser's (SDL running
// the queue and showing the frame). `step` runs before each frame.
void Frames(benchmark::State& state, engine::Engine& engine, engine::sdl::WindowBackend& window,
            const std::function<void()>& step = {}) {
  using Clock = std::chrono::steady_clock;
  window.Present();  // every label rasterised once, as after the panel's first frame
  Clock::duration game{};
  Clock::duration raster{};
  for (auto _ : state) {
    const auto start = Clock::now();
    if (step) step();
    engine.RunFrame(engine::Engine::kFrameSeconds);
    window.Draw();
    const auto drawn = Clock::now();
    SDL_RenderPresent(window.window().renderer());
    raster += Clock::now() - drawn;
    game += drawn - start;
  }
  auto perFrame = [](Clock::duration d) {
    return benchmark::Counter(std::chrono::duration<double, std::milli>(d).count(), benchmark::Counter::kAvgIterations);
  };
  state.counters["game_ms"] = perFrame(game);
  state.counters["raster_ms"] = perFrame(raster);
  state.counters["objects"] = static_cast<double>(window.layout().items().size());
  state.counters["labels"] = static_cast<double>(window.texts()->blockCount());
  state.SetLabel(bench::RendererName(window.window().renderer()));
}

void Frames(benchmark::State& state, app::Session& session) { Frames(state, session.engine(), *session.window()); }

void BM_TrophyRoadFrame(benchmark::State& state) {
  OpenPanel road("OpenWay");
  if (!road.session()) return state.SkipWithError("the game could not be opened");
  if (state.range(0)) {
    // Halfway along the road, where the cards of both ends are out of view.
    engine::SceneObject* panel = road.session()->engine().scene.Get<PanelsController>()->WayPanel;
    if (!panel || !panel->FindChild("Road")) return state.SkipWithError("the trophy road panel has no road");
    // The panel scrolls its road sideways (made a scroll area here when the
    // scene does not say so yet).
    if (!panel->scroll) panel->scroll = engine::ScrollRect{"Road", true, false, {}};
    panel->scroll->offset.x = -10000;
  }
  Frames(state, *road.session());
}
BENCHMARK(BM_TrophyRoadFrame)->Arg(0)->Arg(1)->ArgName("scrolled")->Unit(benchmark::kMillisecond);

// The pass: both lanes of cards, all shown a frame after the panel opens.
void BM_PassFrame(benchmark::State& state) {
  OpenPanel pass("OpenZarkPass");
  if (!pass.session()) return state.SkipWithError("the game could not be opened");
  const PanelsController& panels = *pass.session()->engine().scene.Get<PanelsController>();
  engine::SceneObject* panel = panels.ZarkPass.get();
  if (!panel || !panel->activeInHierarchy()) return state.SkipWithError("the pass is not shown");
  const size_t cards = panels.zarkPassFreeContent->childCount() + panels.zarkPassCommercialContent->childCount();
  if (cards == 0) return state.SkipWithError("the pass has no cards");
  // Halfway along the lanes, where the first and the last cards are out of view.
  if (state.range(0)) {
    if (!panel->scroll) return state.SkipWithError("the pass does not scroll");
    panel->scroll->offset.x = -5000;
  }
  Frames(state, *pass.session());
  state.counters["cards"] = static_cast<double>(cards);
}
BENCHMARK(BM_PassFrame)->Arg(0)->Arg(1)->ArgName("scrolled")->Unit(benchmark::kMillisecond);

void BM_CharactersListFrame(benchmark::State& state) {
  OpenPanel list("OpenCharactersPanel");
  if (!list.session()) return state.SkipWithError("the game could not be opened");
  // The whole list is built by now: a card per character, earned or not.
  const PanelsController& panels = *list.session()->engine().scene.Get<PanelsController>();
  const auto cards = panels.unLockedCharacterContent->childCount() + panels.lockedCharacterContent->childCount();
  if (cards == 0) return state.SkipWithError("the characters list was not built");
  Frames(state, *list.session());
  state.counters["cards"] = static_cast<double>(cards);
}
BENCHMARK(BM_CharactersListFrame)->Unit(benchmark::kMillisecond);

void BM_AllocationPanelFrame(benchmark::State& state) {
  // Every character earned and below the top level: the longest list.
  OpenPanel allocation([](app::Session& session) {
    for (CharacterDB& character : session.game().record().characterDB_) {
      character.earned = true;
      character.nowStrength = 10;
    }
    session.engine().scene.Get<PanelsController>()->SelectCharacterToPowerPoints(35);
  });
  if (!allocation.session()) return state.SkipWithError("the game could not be opened");
  const PanelsController& panels = *allocation.session()->engine().scene.Get<PanelsController>();
  const engine::SceneObject* list =
      engine::ChildAt(panels.selectCharacterPowerPointContent.get(), parts::AllocationContent::list);
  if (!list || list->childCount() == 0) return state.SkipWithError("the allocation panel has no cards");
  Frames(state, *allocation.session());
  state.counters["cards"] = static_cast<double>(list->childCount());
}
BENCHMARK(BM_AllocationPanelFrame)->Unit(benchmark::kMillisecond);

void BM_BattleResultFrame(benchmark::State& state) {
  // A battle played through: the search, the fight and the result board.
  OpenPanel result([](app::Session& session) {
    session.engine().scene.Invoke("BattleManager", "Battle", {std::string(), nullptr});
    session.engine().Advance(10.0);
  });
  if (!result.session()) return state.SkipWithError("the game could not be opened");
  const BattleManager& battles = *result.session()->engine().scene.Get<BattleManager>();
  if (!battles.battleResultsPanel || !battles.battleResultsPanel->activeInHierarchy()) {
    return state.SkipWithError("the battle result board is not shown");
  }
  Frames(state, *result.session());
}
BENCHMARK(BM_BattleResultFrame)->Unit(benchmark::kMillisecond);

// A star run with a hundred stars waiting on its screen, more than a run
// leaves: the stars are copies of the screen's template put there directly,
// numbered and spread over the screen the way the run places its own.
void BM_StarRunFrame(benchmark::State& state) {
  OpenPanel run([](app::Session& session) {
    session.engine().scene.Invoke("PanelsController", "ChangePanel", {"OpenMinigamesPanel", nullptr});
    session.engine().Advance(0.1);
    session.game().controller().internetIsConnected = true;
    session.game().record().cooldownMinigame0 = -1;
    session.engine().scene.Invoke("MinigamesContoller", "InitializeMinigame", {"0", nullptr});
  });
  if (!run.session()) return state.SkipWithError("the game could not be opened");
  engine::Scene& scene = run.session()->engine().scene;
  engine::SceneObject* screen = scene.Get<MinigamesContoller>()->bettercollect.memoryPanel;
  engine::SceneObject* original = engine::ChildAt(screen, parts::StarScreen::star);
  if (!original || !screen->activeInHierarchy()) return state.SkipWithError("the star run is not on the screen");
  auto stars = static_cast<int>(state.range(0));
  size_t end = 1;
  while (end < screen->childCount() && engine::IndexFromName(screen->GetChild(end))) ++end;
  for (auto placed = static_cast<int>(end) - 1; placed < stars; ++placed) {
    engine::SceneObject& star = scene.Instantiate(*original, *screen);
    star.name = std::to_string(1000 + placed);
    star.SetSiblingIndex(end++);
    star.rect.anchoredPosition = {static_cast<float>(-950 + (placed % 20) * 95),
                                  static_cast<float>(-400 + (placed / 20 % 5) * 170)};
    star.SetActive(true);
  }
  Frames(state, *run.session());
  state.counters["stars"] = static_cast<double>(end - 1);
}
BENCHMARK(BM_StarRunFrame)->Arg(100)->ArgName("stars")->Unit(benchmark::kMillisecond);

// A wall of N cards all in view, each a framed picture with an icon, a
// name, a level and a progress bar: the worst a list can ask.
// With `hidden` more cards under a hidden object: a frame should not
// grow with what is not shown.
void BM_CardWallFrame(benchmark::State& state) {
  auto cards = static_cast<int>(state.range(0));
  auto hidden = static_cast<unsigned>(state.range(1));
  int columns = 17;
  float width = 1920.0f / columns;
  float height = 1080.0f / ((cards + columns - 1) / columns);
  nlohmann::json card = {{"count", static_cast<unsigned>(cards)},
                         {"rect", {{"size", {width - 8, height - 8}}, {"anchor", {0, 1}}, {"pivot", {0, 1}}}},
                         {"image", {{"sprite", "art/ui/card.png"}}},
                         {"button", nlohmann::json::object()},
                         {"children",
                          {{{"name", "Icon"},
                            {"rect", {{"size", {width * 0.6, width * 0.6}}, {"position", {0, height * 0.12}}}},
                            {"image", {{"sprite", "art/characters/placeholder.png"}}}},
                           {{"name", "Name"},
                            {"rect", {{"size", {width - 12, 24}}, {"position", {0, -height * 0.22}}}},
                            {"text", {{"text", "<color=#71C4EC>ZARKER</color>"}, {"size", 18}}}},
                           {{"name", "Level"},
                            {"rect", {{"size", {40, 24}}, {"position", {-width * 0.3, height * 0.38}}}},
                            {"text", {{"text", "9"}, {"size", 20}}}},
                           {{"name", "Bar"},
                            {"rect", {{"size", {width - 24, 12}}, {"position", {0, -height * 0.38}}}},
                            {"slider", {{"value", 0.6}}}}}}};
  nlohmann::json hiddenCards = card;
  hiddenCards["count"] = hidden;
  nlohmann::json doc = {{"objects",
                         {{{"name", "Wall"}, {"rect", {{"size", {1920, 1080}}}}, {"children", {card}}},
                          {{"name", "Hidden"}, {"shown", false}, {"children", {hiddenCards}}}}}};

  engine::HeadlessBackend record;
  std::unique_ptr<engine::sdl::WindowBackend> window;
  if (auto error = engine::sdl::WindowBackend::Open(FullHd(), {}, record, window)) {
    return state.SkipWithError(error->c_str());
  }
  engine::DataFolder folders{fs::temp_directory_path().string() + "/", ZARKBOX_BENCH_CONTENT_DIR};
  engine::Engine engine(folders, *window);
  engine.log.SetEchoToStderr(false);
  auto problems = engine::LoadScene(doc, "wall", engine.scene, {});
  if (!problems.empty()) return state.SkipWithError(problems[0].c_str());
  engine::SceneObject* wall = engine.scene.Find("Wall");
  for (int i = 0; i < cards; ++i) {
    engine::SceneObject* c = wall->GetChild(static_cast<size_t>(i));
    c->rect.anchoredPosition = {(i % columns) * width + 4, -(i / columns) * height - 4};
    c->FindChild("Name")->text->text = "<color=#71C4EC>ZARKER " + std::to_string(i) + "</color>";
  }
  window->Attach(engine);
  Frames(state, engine, *window);
}
BENCHMARK(BM_CardWallFrame)
    ->Args({85, 0})
    ->Args({85, 85})
    ->Args({85, 850})
    ->Args({255, 0})
    ->ArgNames({"cards", "hidden"})
    ->Unit(benchmark::kMillisecond);

// The floor of the card wall: the same cards, each as its six quads (the
// frame, the icon, the name, the level and the bar's two halves), drawn
// from one picture as one batch of textured triangles and shown, in a
// window of the same renderer.
void BM_CardWallFloor(benchmark::State& state) {
  const auto cards = static_cast<int>(state.range(0));
  const int columns = 17;
  const float width = 1920.0f / columns;
  const float height = 1080.0f / static_cast<float>((cards + columns - 1) / columns);
  engine::HeadlessBackend record;
  std::unique_ptr<engine::sdl::WindowBackend> window;
  if (auto error = engine::sdl::WindowBackend::Open(FullHd(), {}, record, window)) {
    return state.SkipWithError(error->c_str());
  }
  SDL_Renderer* renderer = window->window().renderer();
  SDL_Texture* picture = IMG_LoadTexture(renderer, ZARKBOX_BENCH_CONTENT_DIR "/art/ui/card.png");
  if (!picture) return state.SkipWithError("no card picture");
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> corners;
  std::vector<int> triangles;
  auto quad = [&](float x, float y, float w, float h) {
    const int first = static_cast<int>(corners.size());
    const SDL_Color white{255, 255, 255, 255};
    corners.push_back({{x, y}, white, {0, 0}});
    corners.push_back({{x + w, y}, white, {1, 0}});
    corners.push_back({{x + w, y + h}, white, {1, 1}});
    corners.push_back({{x, y + h}, white, {0, 1}});
    for (int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + corner);
  };
  for (int i = 0; i < cards; ++i) {
    const float x = static_cast<float>(i % columns) * width + 4;
    const float y = static_cast<float>(i / columns) * height + 4;
    quad(x, y, width - 8, height - 8);
    quad(x + width * 0.2f, y + height * 0.2f, width * 0.6f, width * 0.6f);
    quad(x + 6, y + height * 0.7f, width - 12, 24);
    quad(x + 4, y + 4, 40, 24);
    quad(x + 12, y + height * 0.85f, (width - 24) * 0.6f, 12);
    quad(x + 12 + (width - 24) * 0.6f, y + height * 0.85f, (width - 24) * 0.4f, 12);
  }
  state.SetLabel(bench::RendererName(renderer));
  for (auto _ : state) {
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, picture, corners.data(), static_cast<int>(corners.size()), triangles.data(),
                       static_cast<int>(triangles.size()));
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(picture);
}
BENCHMARK(BM_CardWallFloor)->Arg(85)->ArgName("cards")->Unit(benchmark::kMillisecond);

// A label that changes every frame (a counter running up) costs a new
// rasterisation each frame; the rest of the screen stays cached.
void BM_MainScreenWithARunningCounter(benchmark::State& state) {
  OpenPanel main("None");
  if (!main.session()) return state.SkipWithError("the game could not be opened");
  engine::SceneObject* coins = main.session()->engine().scene.Find("Canvas/MainPanel/TopBar/Coins/Value");
  if (!coins || !coins->text) return state.SkipWithError("no coin counter on the main screen");
  int value = 1000;
  Frames(state, main.session()->engine(), *main.session()->window(),
         [&] { coins->text->text = std::to_string(++value); });
}
BENCHMARK(BM_MainScreenWithARunningCounter)->Unit(benchmark::kMillisecond);

}  // namespace
