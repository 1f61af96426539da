#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zark::testing {

// A tiny HTTP server on 127.0.0.1 for the client's tests. It answers every
// request the same way, or as a given service would, and stops when
// destroyed or after half a minute, whichever comes first.
class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
  };
  // The service's answer to a request target (path and query, as sent).
  using Service = std::function<Reply(const std::string& target)>;

  // Large: 64 KB of body; Huge: 1 MB; SlowBody: a 1 MB body announced, then
  // sent a byte every 50 ms.
  enum class Mode { Ok, ServerError, Silent, Large, Huge, SlowBody };

  explicit LoopbackServer(Mode mode) : LoopbackServer(mode, nullptr) {}
  explicit LoopbackServer(Service service) : LoopbackServer(Mode::Ok, std::move(service)) {}

 private:
  LoopbackServer(Mode mode, Service service) : mode_(mode), service_(std::move(service)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }

 public:
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& pathAndQuery = "/probe") const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
  }
  int requests() const { return requests_; }
  // The request targets received so far, in order.
  std::vector<std::string> targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
  }

 private:
  void Serve() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::vector<int> held;  // connections a silent server never answers
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      ++requests_;
      std::string target = ReadRequest(client);
      {
        std::lock_guard lock(mutex_);
        targets_.push_back(target);
      }
      if (mode_ == Mode::Silent) {
        held.push_back(client);
        continue;
      }
      std::string body = mode_ == Mode::Large                             ? std::string(64 * 1024, 'x')
                         : mode_ == Mode::Huge || mode_ == Mode::SlowBody ? std::string(1 << 20, 'x')
                                                                          : std::string("ok");
      std::string status = mode_ == Mode::ServerError ? "500 Internal Server Error" : "200 OK";
      if (service_) {
        Reply reply = service_(target);
        body = reply.body;
        status = std::to_string(reply.status) + (reply.status < 400 ? " OK" : " Refused");
      }
      std::string head = "HTTP/1.1 " + status +
                         "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                         "\r\nConnection: close\r\n\r\n";
      if (mode_ == Mode::SlowBody) {
        Trickle(client, head, body, deadline);
      } else {
        std::string reply = head + body;
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
      ::close(client);
    }
    for (int fd : held) ::close(fd);
  }

  // The head at once, then the body a byte at a time until the peer leaves.
  void Trickle(int client, const std::string& head, const std::string& body,
               std::chrono::steady_clock::time_point deadline) {
    if (::send(client, head.data(), head.size(), MSG_NOSIGNAL) < 0) return;
    for (char byte : body) {
      if (stop_ || std::chrono::steady_clock::now() > deadline) return;
      if (::send(client, &byte, 1, MSG_NOSIGNAL) < 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  // The request's target: what follows the method on its first line.
  static std::string ReadRequest(int client) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, 500) <= 0) break;
      ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    size_t start = request.find(' ');
    size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    return end == std::string::npos ? std::string() : request.substr(start + 1, end - start - 1);
  }

  Mode mode_;
  Service service_;
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

}  // namespace zark::testing
