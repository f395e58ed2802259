// Replaying the input stage's writes and clicks.
#include "session/ReplayInputStage.h"

#include "platform/core/ObjectPath.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/ui/UiSystem.h"

namespace asedio {

// Plays one frame's queued journal entries into the virtual input and the UI, in the order they
// were queued. ReplayPlayback queues them just before it steps the world.
void ReplayInputStage::inputStep() {
  // Swapping empties the queue first, so an entry is played in one step only. The pointers lead
  // into the caller's entries, which must live until this step has run.
  std::vector<const JournalEntry*> entries;
  entries.swap(queued_);
  VirtualInput& input = world_.virtualInput();
  UiSystem& ui = world_.system<UiSystem>();
  for (const JournalEntry* e : entries) {
    const glm::vec2 at(e->x, e->y);
    switch (e->kind) {
      case JournalKind::DeviceAxis: input.setDeviceAxis(e->name, e->x); break;
      case JournalKind::DeviceButton: input.setDeviceButton(e->name, e->flag); break;
      case JournalKind::UiDown: ui.pointerDown(at, e->id); break;
      case JournalKind::UiUp: ui.pointerUp(at, e->id); break;
      case JournalKind::UiMove: ui.pointerMove(at, e->id); break;
      case JournalKind::UiClick: ui.click(at, e->id); break;
      case JournalKind::ControlClick:
        if (SceneObject* control = objectAtPath(world_, e->name)) {
          ui.clickObject(*control, e->id);
        } else if (missingControl_.empty()) {
          missingControl_ = e->name;
        }
        break;
      default: break;  // taken in before the step
    }
  }
}

}  // namespace asedio
