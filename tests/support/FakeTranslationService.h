#pragma once

#include <map>
#include <string>

#include "engine/http/LoopbackServer.h"

namespace zark::testing {

// The query of a request target, each value percent-decoded as a web
// server reads a query ("+" is a space), in a map by name.
std::map<std::string, std::string> DecodedQuery(const std::string& target);

// The service's reply carrying `text` as the translation.
std::string TranslationReply(const std::string& text);

// A translation service on loopback: the text of `q` comes back with
// "[target] " before it.
LoopbackServer::Service EchoingTranslator();

}  // namespace zark::testing
