#include "support/TestGame.h"

#include <stdexcept>

namespace zark::testing {

TestGame::TestGame(const std::string& dataDir, const std::string& contentDir, uint64_t seed) {
  session_ = app::Session::Open({dataDir, contentDir, seed, std::nullopt});
  if (!session_) throw std::runtime_error("the test game could not be opened");
  session_->engine().log.SetEchoToStderr(false);
  // The content's default probe address is a public page: a test game stays
  // off the network unless the test gives it an address of its own.
  session_->engine().settings.Set("probeUrl", "");
  // Ads on, answering at once: a test game shows the house ads.
  session_->engine().settings.Set("adAppKey", std::string(48, 'a'));
  session_->engine().settings.Set("adLoadDelaySeconds", "0");
}

}  // namespace zark::testing
