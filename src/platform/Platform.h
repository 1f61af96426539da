#pragma once

#include <functional>
#include <string>

#include "platform/AdNetwork.h"
#include "platform/GamesServices.h"
#include "platform/SystemLanguage.h"
#include "platform/UrlOpener.h"

namespace zark::platform {

// Our local stand-ins for the services the game talks to.
struct Platform {
  AdNetwork ads;
  GamesServices gamesServices;
  // The device language's English name; replaceable for tests and backends.
  std::function<std::string()> systemLanguage = SystemLanguageName;
  UrlOpener urls;
};

}  // namespace zark::platform
