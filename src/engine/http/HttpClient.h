#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zark::engine {

class MainThreadQueue;

// What one GET asks for. Times are real seconds; both limits are always set,
// each held between a millisecond and kLongestTimeoutSeconds.
struct HttpRequest {
  static constexpr double kLongestTimeoutSeconds = 600.0;

  std::string url;
  double timeoutSeconds = 10.0;        // the whole transfer
  double connectTimeoutSeconds = 5.0;  // at most the whole transfer's limit
  size_t maxReplyBytes = 1u << 20;     // a longer reply is an error
  // Set: the transfer ends at the first byte of the body, which is never
  // read, so a reply of any length counts by its status alone.
  bool statusOnly = false;
  std::string protocols = "http,https";  // for the request and any redirect
  bool followRedirects = true;
};

// How a GET ended. `error` is empty on success (a 2xx or 3xx answer).
struct HttpResponse {
  bool ok = false;
  long status = 0;  // 0 when no HTTP answer came
  std::string body;
  std::string error;
};

// GET requests over plain HTTP or HTTPS on libcurl, each on a worker thread
// of its own; the completion runs on the frame loop, through `mainThread`.
// A worker that cannot be started is an error like any other.
// TLS peers and host names are verified. Destroying the client cancels the
// requests in flight and drops their completions, so none runs after it.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  explicit HttpClient(MainThreadQueue& mainThread);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the request and returns at once.
  void Get(const HttpRequest& request, Completion onDone);

  // The synchronous form, for tools that may block (runs on the caller's thread).
  static HttpResponse Fetch(const HttpRequest& request);

  // "host/path" of a URL: what may be logged of it (never its query, which
  // can carry keys). An unparsable URL gives "(unreadable address)".
  static std::string LoggableAddress(const std::string& url);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace zark::engine
