#pragma once

#include <string>
#include <vector>

namespace zark::platform {

// Opens web addresses in the system's browser. Only http and https
// addresses are opened. Until it is made live (the game in a window) it
// only keeps the addresses it was given, so tests and scripted runs never
// start a browser.
class UrlOpener {
 public:
  // False for an address that is not http(s), or that the system refused.
  bool Open(const std::string& url);
  void SetLive(bool live) { live_ = live; }
  bool live() const { return live_; }
  // The addresses accepted so far, in order.
  const std::vector<std::string>& opened() const { return opened_; }

  static bool IsWebAddress(const std::string& url);

 private:
  bool live_ = false;
  std::vector<std::string> opened_;
};

}  // namespace zark::platform
