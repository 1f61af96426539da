#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zark::engine {

// `url` with these query parameters appended in their order, each value
// percent-encoded as a query component (by libcurl), so that "&", "#", "=",
// "+", spaces, line breaks and any UTF-8 text arrive as one whole value.
std::string WithQuery(const std::string& url, const std::vector<std::pair<std::string, std::string>>& parameters);

// Why a request to `url` must not be sent: it is not HTTPS, and not plain
// HTTP to this machine either (which tests use). Nothing when it may be.
// The reason names the host and path only, never the query.
std::optional<std::string> SecureAddressProblem(const std::string& url);

}  // namespace zark::engine
