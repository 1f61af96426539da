#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/component/Component.h"

namespace zark::engine {

// A call a component makes into another one it does not know, made from
// outside once the scene's components exist. A required one left unmade is a
// problem of the scene check; an optional one is a hook that may stay empty.
class ConnectionSlot {
 public:
  ConnectionSlot(const ConnectionSlot&) = delete;
  ConnectionSlot& operator=(const ConnectionSlot&) = delete;

  const std::string& name() const { return name_; }
  bool required() const { return required_; }
  bool made() const { return made_; }

 protected:
  ConnectionSlot(Component& owner, std::string name, bool required) : name_(std::move(name)), required_(required) {
    owner.AddConnection(*this);
  }
  ~ConnectionSlot() = default;
  bool made_ = false;

 private:
  std::string name_;
  bool required_;
};

template <class Sig>
class Connection;

template <class R, class... A>
class Connection<R(A...)> : public ConnectionSlot {
 public:
  // `name` is the member's, as the scene check reports it.
  Connection(Component& owner, std::string name) : Connection(owner, std::move(name), false) {}

  void Connect(std::function<R(A...)> call) {
    call_ = std::move(call);
    made_ = static_cast<bool>(call_);
  }
  explicit operator bool() const { return made_; }
  // Unmade, the call does nothing and gives R's default.
  R operator()(A... args) const {
    if (!call_) return R();
    return call_(std::forward<A>(args)...);
  }

 protected:
  Connection(Component& owner, std::string name, bool required) : ConnectionSlot(owner, std::move(name), required) {}

 private:
  std::function<R(A...)> call_;
};

// A connection the game cannot do without.
template <class Sig>
class Required : public Connection<Sig> {
 public:
  Required(Component& owner, std::string name) : Connection<Sig>(owner, std::move(name), true) {}
};

}  // namespace zark::engine
