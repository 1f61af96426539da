/*
 * Builds query strings and judges whether an address may be used, leaving escaping and URL parsing
 * to libcurl. SecureAddressProblem returns nothing for an accepted address, otherwise a phrase
 * that shows it as LoggableAddress gives it.
 */
#include "engine/http/HttpAddress.h"

#include <curl/curl.h>

#include "engine/http/HttpClient.h"

namespace zark::engine {

namespace {

std::string Escaped(const std::string& text) {
  // A null handle is allowed: the escaping needs no connection.
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string out = escaped;
  curl_free(escaped);
  return out;
}

// One part of a parsed URL, or nothing when it has none.
std::optional<std::string> Part(CURLU* parsed, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(parsed, part, &text, 0) != CURLUE_OK) return std::nullopt;
  std::string out = text;
  // curl allocated the text, so it is copied and then released with curl_free.
  curl_free(text);
  return out;
}

}  // namespace

std::string WithQuery(const std::string& url, const std::vector<std::pair<std::string, std::string>>& parameters) {
  std::string out = url;
  // A URL that already has a query is continued with '&'; otherwise x=1 and y="b c" append
  // "?x=1&y=b%20c".
  char separator = url.find('?') == std::string::npos ? '?' : '&';
  for (const auto& [name, value] : parameters) {
    out += separator;
    out += name + "=" + Escaped(value);
    separator = '&';
  }
  return out;
}

std::optional<std::string> SecureAddressProblem(const std::string& url) {
  CURLU* parsed = curl_url();
  std::optional<std::string> scheme;
  std::optional<std::string> host;
  // If parsing fails, scheme and host stay empty, which is reported below as an address that
  // cannot be read.
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    scheme = Part(parsed, CURLUPART_SCHEME);
    host = Part(parsed, CURLUPART_HOST);
  }
  curl_url_cleanup(parsed);
  const std::string shown = HttpClient::LoggableAddress(url);
  if (!scheme || !host) return "the address " + shown + " cannot be read";
  if (*scheme == "https") return std::nullopt;
  // Plain HTTP passes only for these spellings of the local machine; curl keeps the brackets
  // around an IPv6 host.
  bool loopback = *host == "127.0.0.1" || *host == "localhost" || *host == "[::1]";
  if (*scheme == "http" && loopback) return std::nullopt;
  return "the address " + shown + " is not HTTPS";
}

}  // namespace zark::engine
