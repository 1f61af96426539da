/*
 * Runs GET requests as blocking libcurl transfers, on the caller's thread through Fetch or on one
 * worker thread per request through Get. Both end in Perform, which turns each failure into text
 * in the response. Get's worker posts that response to the main-thread queue, where the completion
 * runs if the client is still alive. The client, its workers and the posted completions hold one
 * Shared block together, so its flags can still be read after the client is gone. The mutex guards
 * the worker list alone.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace zark::engine {

namespace {

std::once_flag curlInitialised;

struct Transfer {
  std::string body;
  size_t maxBytes = 0;
  bool tooLong = false;
  bool statusOnly = false;
  bool stoppedAtBody = false;
  const std::atomic<bool>* cancelled = nullptr;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // Returning 0 makes curl fail with CURLE_WRITE_ERROR; the flag lets Perform tell this deliberate
  // stop from a real error and count it as success.
  if (t->statusOnly) {
    t->stoppedAtBody = true;
    return 0;  // the status is known by now; the rest is never read
  }
  // A reply exactly at the limit passes: with maxBytes 1000 and 900 bytes held, a block of 100 is
  // kept and one of 101 is refused whole.
  if (t->body.size() + bytes > t->maxBytes) {
    t->tooLong = true;
    return 0;  // makes curl stop with a write error
  }
  t->body.append(data, bytes);
  return bytes;
}

// A result other than 0 aborts the transfer. Fetch passes no flag, so its transfers end only by
// themselves or by timeout.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* t = static_cast<const Transfer*>(user);
  return t->cancelled && t->cancelled->load() ? 1 : 0;
}

// NaN and anything below a millisecond give a millisecond; infinity and
// anything above the longest limit give that limit (curl reads 0 as none).
long Milliseconds(double seconds) {
  double ms = seconds * 1000.0;
  // Written as a negation because a comparison with NaN is false, so NaN leaves here too. 0.0004
  // seconds is 0.4 ms and becomes 1 instead of being cut to 0.
  if (!(ms >= 1.0)) return 1;
  return static_cast<long>(std::min(ms, HttpRequest::kLongestTimeoutSeconds * 1000.0));
}

HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* cancelled) {
  // Several workers can arrive here together; the later ones wait until the first has finished the
  // initialisation.
  std::call_once(curlInitialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  HttpResponse response;
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "the HTTP client could not be created";
    return response;
  }
  Transfer transfer;
  transfer.maxBytes = request.maxReplyBytes;
  transfer.cancelled = cancelled;
  transfer.statusOnly = request.statusOnly;
  char errorText[CURL_ERROR_SIZE] = {};
  // With limits of 5 seconds to connect and 3 for the whole transfer, both become 3000 ms.
  double connectSeconds = std::min(request.connectTimeoutSeconds, request.timeoutSeconds);

  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, request.protocols.c_str());
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.protocols.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connectSeconds));
  // This refuses a reply by its announced length, before the body arrives; WriteBody catches those
  // that announce none. It is left out for statusOnly, where a long body must not turn a good
  // status into an error.
  if (!request.statusOnly) {
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
  }
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads must not touch signals
  // A status of 400 or above ends the transfer before WriteBody gets the body, so a statusOnly
  // request answered with 404 is still an error.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

  CURLcode code = curl_easy_perform(curl);
  // The status must be read before the cleanup frees the handle.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  curl_easy_cleanup(curl);

  if (code == CURLE_OK || (transfer.stoppedAtBody && code == CURLE_WRITE_ERROR)) {
    response.ok = true;
    response.body = std::move(transfer.body);
  } else if (transfer.tooLong || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the reply is longer than " + std::to_string(request.maxReplyBytes) + " bytes";
  } else if (code == CURLE_HTTP_RETURNED_ERROR) {
    response.error = "HTTP status " + std::to_string(response.status);
  } else {
    // curl does not fill the buffer for every failure; the general text for the code stands in
    // then.
    response.error = errorText[0] ? errorText : curl_easy_strerror(code);
  }
  return response;
}

}  // namespace

// State shared by the client and its workers. The completions are posted
// with a check of `alive`, read and cleared on the frame-loop thread only.
struct HttpClient::Shared {
  explicit Shared(MainThreadQueue& queue) : mainThread(queue) {}
  MainThreadQueue& mainThread;
  std::atomic<bool> cancelled{false};
  bool alive = true;
  struct Worker {
    std::thread thread;
    // Set as the worker's last step, so joining a worker whose flag is set waits only for the
    // thread to exit.
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex mutex;
  std::vector<Worker> workers;
};

HttpClient::HttpClient(MainThreadQueue& mainThread) : shared_(std::make_shared<Shared>(mainThread)) {}

HttpClient::~HttpClient() {
  shared_->alive = false;
  shared_->cancelled = true;
  // The list is taken out under the lock and joined outside it. Each thread has to be joined,
  // since destroying a joinable std::thread ends the program.
  std::vector<Shared::Worker> workers;
  {
    std::lock_guard lock(shared_->mutex);
    workers.swap(shared_->workers);
  }
  for (auto& w : workers) w.thread.join();  // prompt: the progress callback sees the cancel
}

void HttpClient::Get(const HttpRequest& request, Completion onDone) {
  std::lock_guard lock(shared_->mutex);
  // Finished workers are joined as new ones start, so none piles up.
  std::erase_if(shared_->workers, [](Shared::Worker& w) {
    if (!w.done->load()) return false;
    w.thread.join();
    return true;
  });
  auto done = std::make_shared<std::atomic<bool>>(false);
  shared_->mainThread.Promise();  // every path below posts the completion once
  // Holds its own reference to Shared, so that the posted completion can test `alive` even after
  // the client is destroyed.
  auto finish = [shared = shared_, onDone = std::move(onDone)](HttpResponse response) mutable {
    shared->mainThread.Keep([shared, response = std::move(response), onDone = std::move(onDone)] {
      if (shared->alive) onDone(response);
    });
  };
  // Shared between the worker and the catch below: when the thread cannot start, its lambda is
  // lost but the completion is still at hand here.
  auto start = std::make_shared<decltype(finish)>(std::move(finish));
  try {
    // The request is captured by value, so the caller's may go away as soon as Get returns.
    std::thread thread([shared = shared_, done, request, start] {
      (*start)(Perform(request, &shared->cancelled));
      done->store(true);
    });
    shared_->workers.push_back({std::move(thread), std::move(done)});
  } catch (const std::system_error& e) {
    HttpResponse failed;
    failed.error = std::string("the request could not be started: ") + e.what();
    (*start)(std::move(failed));
  }
}

HttpResponse HttpClient::Fetch(const HttpRequest& request) { return Perform(request, nullptr); }

std::string HttpClient::LoggableAddress(const std::string& url) {
  CURLU* parsed = curl_url();
  std::string address = "(unreadable address)";
  // Without flags a URL that lacks a scheme does not parse, and the placeholder text stays.
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* host = nullptr;
    char* path = nullptr;
    if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      address = host;
      if (curl_url_get(parsed, CURLUPART_PATH, &path, 0) == CURLUE_OK) address += path;
    }
    // Strings from curl_url_get belong to the caller; curl_free accepts the null left by a failed
    // get.
    curl_free(host);
    curl_free(path);
  }
  curl_url_cleanup(parsed);
  return address;
}

}  // namespace zark::engine
