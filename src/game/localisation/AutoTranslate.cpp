/*
 * Builds a translation request, sends it either blocking or through the frame loop, and reads the
 * translated text out of the JSON reply. Both ways check the address first and end in TakeReply,
 * which alone sets `webRequestResult` and `error`. These hold only the latest outcome, so a caller
 * should read them before the next reply is taken.
 */
#include "game/localisation/AutoTranslate.h"

#include <strings.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/http/HttpAddress.h"
#include "engine/http/HttpClient.h"

namespace zark {

namespace {

// A reply is one short text; anything longer is not the service talking.
constexpr size_t kMaxReplyBytes = 256u << 10;

// The text the service put in its reply, or nothing.
std::optional<std::string> TranslatedText(const std::string& reply) {
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
  // line turns into no translation.
  auto doc = nlohmann::json::parse(reply, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  auto data = doc.find("data");
  if (data == doc.end() || !data->is_object()) return std::nullopt;
  auto translations = data->find("translations");
  if (translations == data->end() || !translations->is_array() || translations->empty()) return std::nullopt;
  // Only the first translation is read, as a request carries a single text.
  const auto& first = translations->front();
  if (!first.is_object()) return std::nullopt;
  auto text = first.find("translatedText");
  if (text == first.end() || !text->is_string()) return std::nullopt;
  return text->get<std::string>();
}

}  // namespace

AutoTranslate::AutoTranslate(TranslateSettings settings, engine::Log& log)
    : settings_(std::move(settings)), log_(log) {}

void AutoTranslate::Request(const std::string& text) { GetRequest(RunAddress(text)); }

void AutoTranslate::Request2() { GetRequest(Address(settings_.manualKey, manualText)); }

std::string AutoTranslate::RunAddress(const std::string& text) const { return Address(settings_.runKey, text); }

// LanguageToTranslate is read when the address is built, so it must be set before RunAddress or
// Request is called; a later change doesn't affect an address already made.
std::string AutoTranslate::Address(const std::string& key, const std::string& text) const {
  return engine::WithQuery(
      settings_.endpoint,
      {{"key", key}, {"source", "ru"}, {"target", LanguageToTranslate}, {"q", text}, {"format", "text"}});
}

engine::HttpRequest AutoTranslate::RequestFor(const std::string& address) const {
  engine::HttpRequest request;
  request.url = address;
  request.timeoutSeconds = settings_.timeoutSeconds;
  request.connectTimeoutSeconds = settings_.connectTimeoutSeconds;
  request.maxReplyBytes = kMaxReplyBytes;
  // Called for allowed addresses only, so plain HTTP goes to this machine;
  // the service needs no redirect.
  request.protocols = strncasecmp(address.c_str(), "https:", 6) == 0 ? "https" : "http";
  request.followRedirects = false;
  return request;
}

std::string AutoTranslate::GetRequest(const std::string& address) {
  engine::HttpResponse response;
  if (auto problem = engine::SecureAddressProblem(address)) {
    // A refused address sends nothing, but still goes through TakeReply so that the reason lands
    // in `error`.
    response.error = *problem;
  } else {
    response = engine::HttpClient::Fetch(RequestFor(address));
  }
  TakeReply(response);
  // This is the raw JSON, not the translation, and it is returned even when no translation could
  // be found in it.
  return response.ok ? response.body : std::string();
}

void AutoTranslate::GetRequestLater(engine::HttpClient& http, const std::string& address,
                                    std::function<void()> onDone) {
  if (auto problem = engine::SecureAddressProblem(address)) {
    engine::HttpResponse refused;
    refused.error = *problem;
    TakeReply(refused);
    onDone();
    return;
  }
  // The callback holds `this`, so this object must outlive the pending request. TakeReply runs
  // before `onDone`, which can therefore read the new result; with several requests under way,
  // each reply overwrites the one before.
  http.Get(RequestFor(address), [this, onDone = std::move(onDone)](const engine::HttpResponse& response) {
    TakeReply(response);
    onDone();
  });
}

void AutoTranslate::TakeReply(const engine::HttpResponse& response) {
  // Both fields are reset first, so a failure can't leave the previous translation standing beside
  // a new error.
  webRequestResult.clear();
  error.reset();
  if (!response.ok) {
    error = response.error;
    log_.Write(": Error: " + response.error);
    return;
  }
  log_.Write("Received: " + response.body);
  if (auto text = TranslatedText(response.body)) {
    webRequestResult = std::move(*text);
  } else {
    error = "the reply carries no translation";
  }
  log_.Write("WebRequest" + webRequestResult);
}

}  // namespace zark
