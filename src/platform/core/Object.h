// Object: the identity every scene object and component carries, so weak handles can tell it is gone.
//
// A copy of an Object is a new object with an identity of its own; copying never shares liveness.
// `retire()` ends the identity: every Ref to the object reads empty from then on, even while the
// memory is still held by the world until the end of the frame.
#pragma once

#include <memory>

namespace asedio {

class Object {
 public:
  Object() : alive_(std::make_shared<char>(0)) {}
  Object(const Object&) : alive_(std::make_shared<char>(0)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  bool isAlive() const { return alive_ != nullptr; }
  std::weak_ptr<char> aliveToken() const { return alive_; }

 protected:
  void retire() { alive_.reset(); }

 private:
  std::shared_ptr<char> alive_;
};

}  // namespace asedio
