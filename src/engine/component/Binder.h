#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/component/Component.h"
#include "engine/component/Need.h"
#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"

namespace zark::engine {

class SceneObject;

// What a binding needs from the scene being built.
class BindContext {
 public:
  virtual ~BindContext() = default;
  virtual SceneObject* FindObject(const std::string& path) const = 0;
  // The only component of that type name; nullptr (and `error` set) when
  // there is none or more than one.
  virtual Component* FindComponent(const std::string& typeName, std::string& error) const = 0;
};

// The argument of a handler call: the text of a driver command or an
// authored button, or the pressed screen object.
struct HandlerArg {
  std::string text;
  // Stays null for a call made with text alone; a handler that wants an object then reports an
  // error and is not run.
  SceneObject* object = nullptr;
};

struct HandlerResult {
  std::optional<std::string> error;             // the call could not be made
  std::optional<nlohmann::ordered_json> value;  // what a non-void handler returned
};

// Collects a component's bindable fields and public handlers. A component's
// Bind(Binder&) names each once; scene loading, buttons and the driver all
// use the lists built here. A field bound with a Need is required, and the
// scene check (CheckSceneContract) tests it against that Need.
class Binder {
 public:
  using Json = nlohmann::json;
  using Assign = std::function<std::optional<std::string>(const Json&, const BindContext&)>;
  using Invoke = std::function<HandlerResult(const HandlerArg&)>;
  // The field's problems against its Need once the scene is loaded.
  using Check = std::function<std::vector<NeedProblem>()>;
  struct FieldBinding {
    std::string name;
    Assign assign;
    Check check;  // empty for an optional field
  };
  struct HandlerBinding {
    std::string name;
    Invoke invoke;
  };

  explicit Binder(Component& self) : self_(self) {}

  template <class T>
  void Field(const std::string& name, T& field) {
    fields_.push_back(
        {name, [&field](const Json& value, const BindContext& ctx) { return AssignValue(field, value, ctx); }, {}});
  }

  // A field the scene must bind, holding what `need` names.
  template <class T>
  void Field(const std::string& name, T& field, Need need) {
    Field(name, field);
    // Relies on the call above having just added this field's entry at the back of the list.
    fields_.back().check = [&field, need = std::move(need)] { return CheckValue(field, need); };
  }

  // Accepts a non-const member function with no or one argument; a const method does not match
  // this pointer type.
  template <class C, class R, class... A>
  void Handler(const std::string& name, R (C::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "a handler takes at most one argument");
    // The cast is unchecked, so the method must belong to the class of the component being bound
    // or to one of its bases derived from Component.
    C& self = static_cast<C&>(self_);
    handlers_.push_back({name, [&self, method](const HandlerArg& arg) -> HandlerResult {
                           return Call<C, R, A...>(self, method, arg);
                         }});
  }

  const std::vector<FieldBinding>& fields() const { return fields_; }
  const std::vector<HandlerBinding>& handlers() const { return handlers_; }
  const FieldBinding* FindField(const std::string& name) const;
  const HandlerBinding* FindHandler(const std::string& name) const;

 private:
  // Matches std::vector alone; other containers are not treated as lists.
  template <class T>
  struct IsVector : std::false_type {};
  template <class T>
  struct IsVector<std::vector<T>> : std::true_type {};

  static std::optional<std::string> AssignObject(ObjectRef& field, const Json& value, const BindContext& ctx);
  static std::optional<std::string> AssignColor(Color& field, const Json& value);

  template <class T>
  static std::vector<NeedProblem> CheckValue(const T& field, const Need& need) {
    if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
      if (!field) return {{nullptr, "is not bound to a component"}};
      return {};
    } else if constexpr (std::is_convertible_v<const T&, SceneObject*>) {
      SceneObject* object = field;
      if (!object) return {{nullptr, "is not bound to a screen object"}};
      return need.ProblemsOf(*object);
    } else if constexpr (IsVector<T>::value) {
      if (field.empty()) return {{nullptr, "is empty"}};
      std::vector<NeedProblem> problems;
      for (size_t i = 0; i < field.size(); ++i) {
        if constexpr (std::is_convertible_v<const typename T::value_type&, SceneObject*> ||
                      std::is_pointer_v<typename T::value_type>) {
          for (auto& p : CheckValue(field[i], need))
            problems.push_back({p.at, "[" + std::to_string(i) + "] " + p.what});
        }
      }
      return problems;
    } else {
      static_assert(sizeof(T) == 0, "only references and lists can be required");
    }
  }

  template <class T>
  static std::optional<std::string> AssignValue(T& field, const Json& value, const BindContext& ctx) {
    if constexpr (std::is_same_v<T, ObjectRef>) {
      return AssignObject(field, value, ctx);
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
      if (value.is_null()) {
        field = nullptr;
        return std::nullopt;
      }
      if (!value.is_string()) return "expected a component type name";
      std::string error;
      Component* found = ctx.FindComponent(value.get<std::string>(), error);
      if (!found) return error;
      field = dynamic_cast<T>(found);
      if (!field) return "component " + value.get<std::string>() + " is not of the field's type";
      return std::nullopt;
    } else if constexpr (IsVector<T>::value) {
      if (!value.is_array()) return "expected an array";
      T items(value.size());
      for (size_t i = 0; i < value.size(); ++i) {
        if (auto error = AssignValue(items[i], value[i], ctx)) return "[" + std::to_string(i) + "] " + *error;
      }
      field = std::move(items);
      return std::nullopt;
    } else if constexpr (std::is_same_v<T, Color>) {
      return AssignColor(field, value);
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!value.is_boolean()) return "expected true or false";
      field = value.get<bool>();
      return std::nullopt;
    } else if constexpr (std::is_same_v<T, int32_t>) {
      if (!value.is_number_integer()) return "expected an integer";
      auto v = value.get<int64_t>();
      if (v < INT32_MIN || v > INT32_MAX) return "does not fit a 32-bit integer";
      field = static_cast<int32_t>(v);
      return std::nullopt;
    } else if constexpr (std::is_same_v<T, float>) {
      if (!value.is_number()) return "expected a number";
      field = value.get<float>();
      return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!value.is_string()) return "expected a string";
      field = value.get<std::string>();
      return std::nullopt;
    } else if constexpr (requires(T & f, const Json& v) { FromSceneJson(f, v); }) {
      // A record type of the game: its own FromSceneJson, found next to the type.
      return FromSceneJson(field, value);
    } else {
      static_assert(sizeof(T) == 0, "this field type cannot be bound from the scene");
    }
  }

  // Fills `out` from the text or the object, whichever the handler's argument type asks for; the
  // other one is ignored.
  template <class T>
  static std::optional<std::string> ConvertArg(const HandlerArg& arg, T& out) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, std::string>) {
      // Text passes unchanged, so an empty argument is a valid string.
      out = arg.text;
    } else if constexpr (std::is_same_v<Plain, SceneObject*>) {
      if (!arg.object) return "this handler takes a screen object (@PATH)";
      out = arg.object;
    } else if constexpr (std::is_same_v<Plain, int> || std::is_same_v<Plain, float>) {
      const char* begin = arg.text.data();
      const char* end = begin + arg.text.size();
      auto [ptr, ec] = std::from_chars(begin, end, out);
      // The number must use up the whole text: "12" passes, but "12px", " 12", "+12" and an empty
      // text do not, nor does "1.5" for an int. A number too large for the type also ends here.
      if (ec != std::errc() || ptr != end) return "expected a number, got \"" + arg.text + "\"";
    } else {
      static_assert(sizeof(T) == 0, "unsupported handler argument type");
    }
    return std::nullopt;
  }

  // Tells ResultJson when a returned value may be absent.
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};

  // A handler's return value as JSON; an empty optional is null.
  template <class R>
  static nlohmann::ordered_json ResultJson(R&& value) {
    if constexpr (IsOptional<std::remove_cvref_t<R>>::value) {
      return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    } else {
      return nlohmann::ordered_json(std::forward<R>(value));
    }
  }

  // Runs the method and wraps its outcome. The number of arguments and the return type are settled
  // at compile time, so only the matching call is built for each handler.
  template <class C, class R, class... A>
  static HandlerResult Call(C& self, R (C::*method)(A...), const HandlerArg& arg) {
    HandlerResult result;
    if constexpr (sizeof...(A) == 0) {
      if constexpr (std::is_void_v<R>) {
        (self.*method)();
      } else {
        result.value = ResultJson((self.*method)());
      }
    } else {
      // Reference and const are stripped, so a handler taking a const std::string& gets a local
      // string that lives until the call has ended.
      std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>> value{};
      if (auto error = ConvertArg(arg, value)) {
        // Leaves before the method is called, so a bad argument changes nothing in the component.
        result.error = *error;
        return result;
      }
      if constexpr (std::is_void_v<R>) {
        (self.*method)(value);
      } else {
        result.value = ResultJson((self.*method)(value));
      }
    }
    return result;
  }

  Component& self_;
  // Adding an entry may move the others, so pointers from FindField or FindHandler should be taken
  // only after Bind has finished.
  std::vector<FieldBinding> fields_;
  std::vector<HandlerBinding> handlers_;
};

}  // namespace zark::engine

// A member bound under its own name, written once: binder.Field(ZARK_NAMED(x))
// and binder.Field(ZARK_NAMED(x), need). A name the scene authors
// differently keeps the two-argument form, binder.Field("name", x).
#define ZARK_NAMED(member) #member, member
// A public handler under its method's name, inside the component's Bind:
// binder.Handler(ZARK_NAMED_METHOD(Name)).
#define ZARK_NAMED_METHOD(method) #method, &std::remove_reference_t < decltype(*this)> ::method
