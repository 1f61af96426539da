/*
 * Copies the translation settings into a plain struct and judges whether a run can start with
 * them. From accepts missing values as empty strings; RunProblem then names the first obstacle it
 * finds. The manual key is not part of that check, so a run can start without it.
 */
#include "game/localisation/TranslateSettings.h"

#include "engine/http/HttpAddress.h"
#include "engine/http/HttpClient.h"
#include "engine/settings/Settings.h"
#include "engine/settings/TimeoutSetting.h"

namespace zark {

TranslateSettings TranslateSettings::From(const engine::Settings& settings, engine::Log& log) {
  TranslateSettings out;
  out.endpoint = settings.GetOr("translateEndpoint", "");
  out.runKey = settings.GetOr("translateKey1", "");
  out.manualKey = settings.GetOr("translateKey2", "");
  constexpr double kLongest = engine::HttpRequest::kLongestTimeoutSeconds;
  // The field's initial value, 30 seconds, goes in as an argument and is then replaced by the
  // result.
  out.timeoutSeconds = engine::TimeoutSetting(settings, "translateTimeoutSeconds", out.timeoutSeconds, kLongest, log);
  out.connectTimeoutSeconds =
      engine::TimeoutSetting(settings, "translateConnectTimeoutSeconds", out.connectTimeoutSeconds, kLongest, log);
  return out;
}

std::optional<std::string> TranslateSettings::RunProblem() const {
  if (endpoint.empty()) return "no translation endpoint: set \"translateEndpoint\"";
  if (runKey.empty()) return "no API key for the run: set \"translateKey1\"";
  // Tested after the empty check, so an unset endpoint gets the message naming the setting to fill
  // in.
  if (auto problem = engine::SecureAddressProblem(endpoint)) return "translation endpoint: " + *problem;
  return std::nullopt;
}

}  // namespace zark
