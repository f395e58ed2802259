// ClipEvent: a mark on a clip's timeline that calls an operation of a component when the clip crosses it.
//
// Clips are shared between every copy of a template, so an event never holds a component: it holds an
// operation of a component *type*, and the clip player that crosses the mark looks the component up on
// its own scene object at that moment. A zombie copy therefore calls its own MovimientoZombi, never the
// template's or another copy's. The binding is made once, when the template is built:
//
//   salir->addEvent<MovimientoZombi>(1.2f, "EstamosFuera", &MovimientoZombi::EstamosFuera);
//
// Delivery reaches every live component of that type on the object (enabled or not, as a message
// would); an object without one is reported by the clip player as an event with no receiver.
#pragma once

#include <cassert>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/SceneObject.h"

namespace asedio {

// The argument a mark passes to its operation, kept for tools and log lines.
using ClipEventArgument = std::variant<std::monostate, int, float, std::string>;

// Runs the bound operation on the object whose clip crossed the mark; false when nothing there took it.
using ClipEventHandler = std::function<bool(SceneObject&)>;

struct ClipEvent {
  float time = 0.f;              // seconds into the clip, at speed 1 [Limit: 0 - clip length]
  std::string functionName;      // the operation's name, as the clip lists it
  ClipEventArgument argument;    // what the operation receives, if it takes anything
  ClipEventHandler handler;

  // A handler calling `method` on the components of type T of the receiving object.
  template <class T>
  static ClipEventHandler call(void (T::*method)()) {
    static_assert(std::is_base_of_v<Component, T>, "clip events call operations of components");
    assert(method && "a clip event needs an operation to call");
    return [method](SceneObject& object) { return deliver<T>(object, [method](T& c) { (c.*method)(); }); };
  }

  // The same with one argument fixed at binding time (an int, float or string, as clips carry).
  template <class T, class P, class A>
  static ClipEventHandler call(void (T::*method)(P), A&& argument) {
    static_assert(std::is_base_of_v<Component, T>, "clip events call operations of components");
    assert(method && "a clip event needs an operation to call");
    using Value = std::remove_cvref_t<P>;
    return [method, value = Value(std::forward<A>(argument))](SceneObject& object) {
      return deliver<T>(object, [method, &value](T& c) { (c.*method)(value); });
    };
  }

  template <class Value>
  static ClipEventArgument argumentOf(const Value& value) {
    if constexpr (std::is_same_v<Value, int>) {
      return value;
    } else if constexpr (std::is_floating_point_v<Value>) {
      return static_cast<float>(value);
    } else if constexpr (std::is_convertible_v<const Value&, std::string>) {
      return std::string(value);
    } else {
      return std::monostate{};
    }
  }

 private:
  // An operation may remove its own object, so each receiver is checked before it is called.
  template <class T, class F>
  static bool deliver(SceneObject& object, F&& operation) {
    bool received = false;
    for (T* component : object.getComponents<T>()) {
      if (!component->isAlive()) continue;
      received = true;
      operation(*component);
    }
    return received;
  }
};

}  // namespace asedio
