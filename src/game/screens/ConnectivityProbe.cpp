/*
 * Checks whether the internet can be reached by requesting a configured page after a delay.
 * CheckInternetConnection prepares the request, and both a missing address and a finished request
 * end in ApplyProbeResult. That stores the result in the controller and updates the marks on the
 * minigame buttons.
 */
#include "engine/Engine.h"
#include "engine/http/HttpClient.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/screens/ScreenAccess.h"
#include "game/startup/Controller.h"

namespace zark {

namespace {
constexpr double kDefaultProbeTimeoutSeconds = 5.0;
// 256 shifted left by 10 is 262144 bytes.
constexpr size_t kProbeReplyBytes = 256u << 10;  // only success or failure matters
}  // namespace

engine::Sequence PanelsController::CheckInternetConnection(float seconds) {
  co_await engine::Wait{seconds};
  auto url = engine().settings.Get("probeUrl");
  if (!url || url->empty()) {
    // Nothing to ask: the same answer as an unreachable page.
    engine().log.Write("Connectivity probe: no \"probeUrl\" setting");
    engine::HttpResponse failed;
    failed.error = "no probe address";
    ApplyProbeResult(failed);
    co_return;
  }
  // Created on the first probe that has an address, then reused.
  if (!http_) http_ = std::make_unique<engine::HttpClient>(engine().mainThread);
  engine::HttpRequest request;
  request.url = *url;
  request.timeoutSeconds = engine().settings.GetNumber("probeTimeoutSeconds", kDefaultProbeTimeoutSeconds);
  // Written as a negated comparison so that NaN falls back to the default along with zero and
  // negative values.
  if (!(request.timeoutSeconds > 0.0)) request.timeoutSeconds = kDefaultProbeTimeoutSeconds;
  request.connectTimeoutSeconds = request.timeoutSeconds;
  request.maxReplyBytes = kProbeReplyBytes;
  std::string address = engine::HttpClient::LoggableAddress(*url);
  // The address is captured by copy, because the coroutine's locals may be gone when the reply
  // arrives.
  http_->Get(request, [this, address](const engine::HttpResponse& response) {
    if (!response.ok) engine().log.Write("Connectivity probe to " + address + " failed: " + response.error);
    ApplyProbeResult(response);
  });
}

// Each completion decides on its own: with several probes in flight the
// last to finish wins.
void PanelsController::ApplyProbeResult(const engine::HttpResponse& response) {
  engine().log.Write(response.ok ? "Success" : "Error");
  controller->internetIsConnected = response.ok;
  for (size_t button = 0; button < 2; ++button) {
    SetShown(engine::ChildAt(ChildOf(minigamesContent, button), parts::MinigameButton::offlineMark), !response.ok);
  }
}

}  // namespace zark
