/*
 * Translates one language file into another as a sequence that runs alongside the frame loop.
 * Start launches it when the setting asks for it. The sequence checks codes and settings, builds a
 * translator and an HTTP client, then takes the entries one by one through Next, a request and
 * Record. Finish writes the target only once all entries are done.
 */
#include "engine/Engine.h"
#include "engine/http/HttpClient.h"
#include "game/localisation/AutoTranslate.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/TranslationRun.h"

namespace zark {

namespace {
constexpr float kPauseSeconds = 0.01f;
}  // namespace

void LanguagesManager1::Start() {
  if (engine().settings.GetOr("translateOnStart", "") == "true") StartCoroutine(TextToTranslate());
}

engine::Sequence LanguagesManager1::TextToTranslate() {
  auto& log = engine().log;
  TextsToGet.clear();
  // Both codes are checked before LanguagePath turns them into file paths.
  if (!IsLanguageCode(fromLanguage) || !IsLanguageCode(toLanguage)) {
    log.Write("Translation not run: \"" + fromLanguage + "\" to \"" + toLanguage + "\" are not two language codes");
    co_return;
  }
  TranslateSettings settings = TranslateSettings::From(engine().settings, log);
  if (auto problem = settings.RunProblem()) {
    log.Write("Translation not run: " + *problem);
    co_return;
  }
  // A new client first drops the completions of any earlier run.
  http_.reset();
  // This destroys the previous translator, which is why its client went first. The settings are
  // moved from and must not be read afterwards.
  autoTranslate = std::make_unique<AutoTranslate>(std::move(settings), log);
  http_ = std::make_unique<engine::HttpClient>(engine().mainThread);
  TranslationRun run(*autoTranslate, log);
  const std::string target = LanguagePath(toLanguage);
  if (auto problem = run.Open(LanguagePath(fromLanguage), target, toLanguage)) {
    log.Write("Translation not run: " + *problem);
    co_return;
  }
  while (!run.AllDone()) {
    const LanguageEntry& entry = run.Next();
    keyToWriteNewFile = entry.key + "=";
    value = entry.value;
    TextsToGet.push_back(value);
    // Shared: a reply may come after this sequence was stopped.
    auto replied = std::make_shared<bool>(false);
    // The callback only raises the flag; Record then takes the answer from the translator.
    autoTranslate->GetRequestLater(*http_, autoTranslate->RunAddress(value), [replied] { *replied = true; });
    while (!*replied) co_await engine::NextFrame{};
    if (auto problem = run.Record()) {
      log.Write("Translation stopped: " + *problem);
      co_return;
    }
    // The pause follows the last entry too: 300 entries add about 3 seconds to the requests' own
    // time.
    co_await engine::Wait{kPauseSeconds};
  }
  if (auto problem = run.Finish()) {
    log.Write("Translation stopped: " + *problem);
    co_return;
  }
  log.Write("Translation written: " + target);
}

}  // namespace zark
