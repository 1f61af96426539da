#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/localisation/TranslateSettings.h"

namespace zark::engine {
class HttpClient;
class Log;
struct HttpRequest;
struct HttpResponse;
}  // namespace zark::engine

namespace zark {

// Sends one text to the machine-translation service and keeps the
// translated text of the reply. The service is always told the text is
// Russian. A reply that is no translation (an HTTP error, a network error,
// a time-out, a reply without the text) leaves `error` set and
// `webRequestResult` empty.
class AutoTranslate {
 public:
  AutoTranslate(TranslateSettings settings, engine::Log& log);

  std::string LanguageToTranslate;   // target code of the next request
  std::string manualText;            // a text to translate by hand
  std::string webRequestResult;      // the translated text of the last reply
  std::optional<std::string> error;  // why the last request gave no translation

  // Translates `text` with the run's key; blocks until the reply is in.
  void Request(const std::string& text);
  // Translates `manualText` with the manual key; for use by hand.
  void Request2();
  // Sends one GET and waits for it; keeps the translation and returns the
  // whole reply text (empty after an error).
  std::string GetRequest(const std::string& address);
  // The same without blocking: `onDone` runs on the frame loop once the
  // reply has been taken (at once when the address is refused).
  void GetRequestLater(engine::HttpClient& http, const std::string& address, std::function<void()> onDone);

  // The request address of `text` with the run's key.
  std::string RunAddress(const std::string& text) const;

 private:
  std::string Address(const std::string& key, const std::string& text) const;
  engine::HttpRequest RequestFor(const std::string& address) const;
  void TakeReply(const engine::HttpResponse& response);

  TranslateSettings settings_;
  engine::Log& log_;
};

}  // namespace zark
