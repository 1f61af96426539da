#include "engine/http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "LoopbackServer.h"
#include "support/CaseName.h"

namespace zark {
namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using testing::LoopbackServer;

// Drains the queue the way the frame loop does until the completion ran or
// a generous real-time bound passed.
std::optional<HttpResponse> RunUntilDone(engine::MainThreadQueue& queue, std::optional<HttpResponse>& result,
                                         std::chrono::seconds bound = std::chrono::seconds(10)) {
  auto deadline = std::chrono::steady_clock::now() + bound;
  while (!result && std::chrono::steady_clock::now() < deadline) {
    queue.Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return result;
}

HttpRequest Request(const std::string& url, double timeout = 5.0) {
  HttpRequest r;
  r.url = url;
  r.timeoutSeconds = timeout;
  r.connectTimeoutSeconds = timeout;
  return r;
}

struct Outcome {
  const char* name;
  LoopbackServer::Mode mode;
  size_t maxReply;
  bool ok;
  const char* errorPart;
};

class HttpClientOutcomes : public ::testing::TestWithParam<Outcome> {};

TEST_P(HttpClientOutcomes, TheCompletionRunsOnTheFrameLoopWithTheOutcome) {
  const Outcome& c = GetParam();
  LoopbackServer server(c.mode);
  engine::MainThreadQueue queue;
  HttpClient client(queue);
  std::optional<HttpResponse> result;
  std::thread::id completedOn;
  HttpRequest request = Request(server.Url());
  request.maxReplyBytes = c.maxReply;
  client.Get(request, [&](const HttpResponse& r) {
    result = r;
    completedOn = std::this_thread::get_id();
  });
  ASSERT_TRUE(RunUntilDone(queue, result)) << "no completion";
  EXPECT_EQ(completedOn, std::this_thread::get_id()) << "completions run where the queue is drained";
  EXPECT_EQ(result->ok, c.ok) << result->error;
  if (c.ok) {
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "ok");
    EXPECT_TRUE(result->error.empty());
  } else {
    EXPECT_NE(result->error.find(c.errorPart), std::string::npos) << result->error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientOutcomes,
    ::testing::Values(Outcome{"Success", LoopbackServer::Mode::Ok, 1024, true, ""},
                      Outcome{"ServerError", LoopbackServer::Mode::ServerError, 1024, false, "HTTP status 500"},
                      Outcome{"ReplyTooLong", LoopbackServer::Mode::Large, 1024, false, "longer than 1024 bytes"}),
    zark::testing::CaseName());

TEST(HttpClient, ARefusedConnectionAndAForbiddenProtocolAreErrors) {
  std::string closedPort;
  {
    LoopbackServer gone(LoopbackServer::Mode::Ok);
    closedPort = gone.Url();
  }
  for (const std::string& url : {closedPort, std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/")}) {
    HttpResponse r = HttpClient::Fetch(Request(url, 2.0));
    EXPECT_FALSE(r.ok) << url;
    EXPECT_FALSE(r.error.empty()) << url;
  }
}

TEST(HttpClient, AServerThatNeverAnswersEndsInATimeOutWhileTheLoopGoesOn) {
  LoopbackServer server(LoopbackServer::Mode::Silent);
  engine::MainThreadQueue queue;
  HttpClient client(queue);
  std::optional<HttpResponse> result;
  client.Get(Request(server.Url(), 0.5), [&](const HttpResponse& r) { result = r; });
  // Get returned at once; the loop keeps draining with nothing to run yet.
  queue.Drain();
  EXPECT_FALSE(result);
  ASSERT_TRUE(RunUntilDone(queue, result));
  EXPECT_FALSE(result->ok);
  EXPECT_EQ(result->status, 0);
}

TEST(HttpClient, DestroyingTheClientCancelsRequestsAndDropsTheirCompletions) {
  LoopbackServer server(LoopbackServer::Mode::Silent);
  engine::MainThreadQueue queue;
  bool ran = false;
  auto started = std::chrono::steady_clock::now();
  {
    HttpClient client(queue);
    client.Get(Request(server.Url(), 20.0), [&](const HttpResponse&) { ran = true; });
    while (server.requests() == 0 && std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15)) << "not held for the 20 s time-out";
  queue.Drain();
  EXPECT_FALSE(ran);
}

TEST(HttpClient, TheLoggableAddressNeverCarriesTheQuery) {
  EXPECT_EQ(HttpClient::LoggableAddress("https://api.example.org/v2/translate?key=SECRET&q=hi"),
            "api.example.org/v2/translate");
  EXPECT_EQ(HttpClient::LoggableAddress("http://user:pw@example.org:8080/probe#frag"), "example.org/probe");
  EXPECT_EQ(HttpClient::LoggableAddress("not a url"), "(unreadable address)");
}

}  // namespace
}  // namespace zark
