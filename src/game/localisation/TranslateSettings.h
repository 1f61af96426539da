#pragma once

#include <optional>
#include <string>

namespace zark::engine {
class Log;
class Settings;
}  // namespace zark::engine

namespace zark {

// Where the machine-translation service is and how to ask it, from the
// deployment settings. The keys are secrets: nothing here may be logged.
// Times are real seconds.
struct TranslateSettings {
  std::string endpoint;                 // "translateEndpoint": the service's translate method
  std::string runKey;                   // "translateKey1": the key of a translation run
  std::string manualKey;                // "translateKey2": the key of a request made by hand
  double timeoutSeconds = 30.0;         // "translateTimeoutSeconds": one whole request
  double connectTimeoutSeconds = 10.0;  // "translateConnectTimeoutSeconds"

  static TranslateSettings From(const engine::Settings& settings, engine::Log& log);

  // Why a run cannot be made with these settings (no endpoint, no run key,
  // an endpoint that is not HTTPS); nothing when it can.
  std::optional<std::string> RunProblem() const;
};

}  // namespace zark
