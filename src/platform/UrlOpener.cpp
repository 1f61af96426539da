#include "platform/UrlOpener.h"

#include <SDL2/SDL_misc.h>

#include <algorithm>
#include <cctype>

namespace zark::platform {

bool UrlOpener::IsWebAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  bool scheme = head.starts_with("http://") || head.starts_with("https://");
  size_t hostStart = url.find("//") + 2;
  // A host must follow, and nothing that a shell or the browser's command
  // line could read as more than one argument.
  bool host = scheme && hostStart < url.size() && url[hostStart] != '/';
  bool plain = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
  return host && plain;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  if (live_ && SDL_OpenURL(url.c_str()) != 0) return false;
  opened_.push_back(url);
  return true;
}

}  // namespace zark::platform
