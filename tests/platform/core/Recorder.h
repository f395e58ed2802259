// A component that writes every hook it hears into a shared journal, for ordering tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace asedio::test {

using Journal = std::vector<std::string>;

// Writes to a journal of its own by default. To see several components in one order, give them the
// same journal and different labels; with a direct addComponent, create and enable have by then
// gone to the old journal under "r".
class Recorder : public Component {
 public:
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::string label = "r";
  int frames = 0;
  int physicsSteps = 0;

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onFrame() override {
    ++frames;
    note("frame");
  }
  void onPhysicsStep() override {
    ++physicsSteps;
    note("physics");
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

  void note(const std::string& what) { journal->push_back(label + ":" + what); }
};

// Counts entries equal to the full text, label included, such as "r:disable".
inline int countOf(const Journal& j, const std::string& entry) {
  int n = 0;
  for (const auto& e : j) n += e == entry;
  return n;
}

}  // namespace asedio::test
