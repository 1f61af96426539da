/*
 * Tests the HTTP client against a loopback server, both through Get, which works in the
 * background, and through Fetch, which blocks and returns the response. A completion given to Get
 * runs only when the test drains the main-thread queue, as the frame loop would. Failures of every
 * tested kind, from a refused connection to a worker thread that cannot start, must arrive as a
 * response with ok false and not as an abort. Destroying the client drops the completions still
 * outstanding.
 */
#include "engine/http/HttpClient.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "LoopbackServer.h"
#include "engine/core/MainThreadQueue.h"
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
  // The completion runs inside Drain on this same thread, so result can be tested in the loop
  // without a lock.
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
  // Looked for inside the error text, and used only when ok is false.
  const char* errorPart;
};

class HttpClientOutcomes : public ::testing::TestWithParam<Outcome> {};

TEST_P(HttpClientOutcomes, TheCompletionRunsOnTheFrameLoopWithTheOutcome) {
  const Outcome& c = GetParam();
  LoopbackServer server(c.mode);
  engine::MainThreadQueue queue;
  HttpClient client(queue);
  std::optional<HttpResponse> result;
  // Recorded inside the completion to tell the draining thread from the client's worker.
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

// The limit of 1024 bytes leaves ample room for the two-byte "ok", while the Large body of 65,536
// bytes exceeds it and must fail despite its 200 status.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientOutcomes,
    ::testing::Values(Outcome{"Success", LoopbackServer::Mode::Ok, 1024, true, ""},
                      Outcome{"ServerError", LoopbackServer::Mode::ServerError, 1024, false, "HTTP status 500"},
                      Outcome{"ReplyTooLong", LoopbackServer::Mode::Large, 1024, false, "longer than 1024 bytes"}),
    zark::testing::CaseName());

TEST(HttpClient, ARefusedConnectionAndAForbiddenProtocolAreErrors) {
  std::string closedPort;
  {
    // The server lives just long enough to be given a port; once it is destroyed nothing listens
    // there and a connection is refused.
    LoopbackServer gone(LoopbackServer::Mode::Ok);
    closedPort = gone.Url();
  }
  // The last two addresses are refused for their protocol: the client must not read local files or
  // speak FTP, though curl can be built to do both.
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
  // No status line ever arrived, so the status stays 0.
  EXPECT_EQ(result->status, 0);
}

TEST(HttpClient, DestroyingTheClientCancelsRequestsAndDropsTheirCompletions) {
  LoopbackServer server(LoopbackServer::Mode::Silent);
  // Declared before the client so that it outlives it and can still be drained after the client is
  // gone.
  engine::MainThreadQueue queue;
  bool ran = false;
  auto started = std::chrono::steady_clock::now();
  {
    HttpClient client(queue);
    client.Get(Request(server.Url(), 20.0), [&](const HttpResponse&) { ran = true; });
    // Waits until the server has accepted the connection, so that the destructor meets a request
    // in flight and not one that never began.
    while (server.requests() == 0 && std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // The wait above takes at most about 5 s, so staying under 15 s shows that the destructor cut
  // the 20 s request short.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15)) << "not held for the 20 s time-out";
  // A completion left in the queue would run here and set ran.
  queue.Drain();
  EXPECT_FALSE(ran);
}

struct StatusOnlyCase {
  const char* name;
  LoopbackServer::Mode mode;
  bool ok;
};

class HttpClientStatusOnly : public ::testing::TestWithParam<StatusOnlyCase> {};

// The body is never read, so neither its length nor its pace matters; the
// 1 MB body of SlowBody would take 14 hours at its pace.
TEST_P(HttpClientStatusOnly, AReplyCountsByItsStatusAlone) {
  const StatusOnlyCase& c = GetParam();
  LoopbackServer server(c.mode);
  HttpRequest request = Request(server.Url(), 3.0);
  // 262,144 bytes, a quarter of the Huge body, so that case would fail if the body counted towards
  // the limit.
  request.maxReplyBytes = 256u << 10;
  request.statusOnly = true;
  HttpResponse r = HttpClient::Fetch(request);
  EXPECT_EQ(r.ok, c.ok) << r.error;
  // An error status is still reported as received, unlike a time-out, which gives 0.
  EXPECT_EQ(r.status, c.ok ? 200 : 500);
  EXPECT_TRUE(r.body.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientStatusOnly,
                         ::testing::Values(StatusOnlyCase{"Short", LoopbackServer::Mode::Ok, true},
                                           StatusOnlyCase{"Huge", LoopbackServer::Mode::Huge, true},
                                           StatusOnlyCase{"SlowBody", LoopbackServer::Mode::SlowBody, true},
                                           StatusOnlyCase{"ServerError", LoopbackServer::Mode::ServerError, false}),
                         zark::testing::CaseName());

// The address space the process holds now, in bytes.
rlim_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The 7 skips "VmSize:"; strtoull then passes over the blanks and stops before the unit. The
    // kernel gives kilobytes, so a line with 2048 kB yields 2,097,152 bytes.
    if (line.rfind("VmSize:", 0) == 0) return static_cast<rlim_t>(std::strtoull(line.c_str() + 7, nullptr, 10)) * 1024;
  }
  return 0;
}

// In a child process: an address space too small for one more thread
// stack; exits 0 when the request ended in an error rather than an abort.
// Unused where the sanitizers skip the test below.
[[noreturn, maybe_unused]] void StartAWorkerWithoutRoomForItsStack() {
  engine::MainThreadQueue queue;
  HttpClient client(queue);
  pthread_attr_t defaults;
  size_t stack = 0;
  pthread_getattr_default_np(&defaults);
  pthread_attr_getstacksize(&defaults, &stack);
  // Leaves a quarter of a default stack above what is already in use. With 8 MB stacks that is 2
  // MB: enough for small allocations, too little to map a new thread's stack.
  rlim_t room = AddressSpaceInUse() + stack / 4;
  // The limit applies to the whole process and lowers the hard limit too, which is why this runs
  // in a child that exits afterwards.
  rlimit limit{room, room};
  setrlimit(RLIMIT_AS, &limit);
  std::optional<HttpResponse> result;
  // The worker fails to start before any connection is tried, so no server is needed at this
  // address.
  client.Get(Request("http://127.0.0.1:9/"), [&](const HttpResponse& r) { result = r; });
  queue.Drain();
  bool reported = result && !result->ok && result->error.find("could not be started") != std::string::npos;
  // Leaves at once, without destructors or exit handlers, which would otherwise run under the
  // tight limit.
  std::_Exit(reported ? 0 : 1);
}

// GoogleTest runs suites whose names end in DeathTest before the others, so the child is created
// before other tests start threads.
TEST(HttpClientDeathTest, AWorkerThatCannotStartIsAnErrorNotAnAbort) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's own allocations fail first under an address-space limit";
#else
  EXPECT_EXIT(StartAWorkerWithoutRoomForItsStack(), ::testing::ExitedWithCode(0), "");
#endif
}

TEST(HttpClient, TheLoggableAddressNeverCarriesTheQuery) {
  // Scheme and query are dropped, leaving host and path, because a query may carry a key or the
  // user's text.
  EXPECT_EQ(HttpClient::LoggableAddress("https://api.example.org/v2/translate?key=SECRET&q=hi"),
            "api.example.org/v2/translate");
  // User name, password, port and fragment are left out as well.
  EXPECT_EQ(HttpClient::LoggableAddress("http://user:pw@example.org:8080/probe#frag"), "example.org/probe");
  // Text that cannot be parsed is replaced as a whole, so none of it reaches the log.
  EXPECT_EQ(HttpClient::LoggableAddress("not a url"), "(unreadable address)");
}

}  // namespace
}  // namespace zark
