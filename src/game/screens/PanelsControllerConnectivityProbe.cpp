/*
 * Asks a configured page whether the network can be reached and passes the answer to the
 * controller and the minigame buttons. CheckInternetConnection waits, uses probing_ to keep to one
 * request at a time, and starts it. ApplyProbeResult takes the outcome, whether it came from the
 * request or was made up for a missing setting.
 */
#include "engine/Engine.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/WidgetAccess.h"
#include "engine/settings/TimeoutSetting.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"

namespace zark {

namespace {
constexpr double kDefaultProbeTimeoutSeconds = 5.0;
constexpr double kLongestProbeTimeoutSeconds = 60.0;
}  // namespace

engine::Sequence PanelsController::CheckInternetConnection(float seconds) {
  co_await engine::Wait{seconds};
  // Every opening of the panel asks; the probe in flight answers them all.
  if (probing_) co_return;
  auto url = engine().settings.Get("probeUrl");
  if (!url || url->empty()) {
    // Nothing to ask: the same answer as an unreachable page.
    engine().log.Write("Connectivity probe: no \"probeUrl\" setting");
    engine::HttpResponse failed;
    failed.error = "no probe address";
    ApplyProbeResult(failed);
    co_return;
  }
  if (!http_) http_ = std::make_unique<engine::HttpClient>(engine().mainThread);
  engine::HttpRequest request;
  request.url = *url;
  request.timeoutSeconds = engine::TimeoutSetting(engine().settings, "probeTimeoutSeconds", kDefaultProbeTimeoutSeconds,
                                                  kLongestProbeTimeoutSeconds, engine().log);
  // Connecting may use up the whole time allowed, so there is no shorter limit to tune separately.
  request.connectTimeoutSeconds = request.timeoutSeconds;
  request.statusOnly = true;  // only success or failure matters
  std::string address = engine::HttpClient::LoggableAddress(*url);
  // Set before the request starts, so an answer that came at once would still leave the flag
  // cleared.
  probing_ = true;
  http_->Get(request, [this, address](const engine::HttpResponse& response) {
    probing_ = false;
    if (!response.ok) engine().log.Write("Connectivity probe to " + address + " failed: " + response.error);
    ApplyProbeResult(response);
  });
}

void PanelsController::ApplyProbeResult(const engine::HttpResponse& response) {
  engine().log.Write(response.ok ? "Success" : "Error");
  controller->internetIsConnected = response.ok;
  // The marks of the first two buttons are written on success as well, so a good probe clears
  // those an earlier failure left.
  for (size_t button = 0; button < 2; ++button) {
    SetShown(engine::ChildAt(ChildOf(minigamesContent, button), parts::MinigameButton::offlineMark), !response.ok);
  }
}

}  // namespace zark
