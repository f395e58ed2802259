// Feeding a replay's frames to a world and checking its state against the recorded one.
#include "session/ReplayPlayback.h"

#include "content/GameScenes.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerHealth.h"
#include "session/MatchSignals.h"
#include "session/MatchSnapshot.h"
#include "session/MatchWorld.h"
#include "session/ReplayInputStage.h"
#include "session/StateHash.h"

namespace asedio {

// Drives a world through a recorded match and watches for the point where the two differ. start()
// must succeed before the first stepFrame(), because it sets the input stage and the start time
// that stepping uses. Each frame's entries are split between the devices and the input stage, the
// world takes one step, and only then are the hashes and the player's life looked at.
ReplayPlayback::ReplayPlayback(World& world, const Replay& replay) : world_(world), replay_(replay) {}

std::optional<std::string> ReplayPlayback::start() {
  const std::optional<int> scene = sceneOfMap(replay_.header.map);
  if (!scene) return "the replay's map \"" + replay_.header.map + "\" is not one of this build's maps";
  restoreWorldAtStart(world_, replay_.header);
  // Reseeded before the scene loads, so whatever the scene draws from this generator while it
  // builds starts from the recorded seed.
  world_.random().reseed(replay_.header.seed);
  if (std::optional<std::string> error = loadMatchScene(world_, *scene)) return error;
  stage_ = &world_.system<ReplayInputStage>();
  // The restored clock need not stand at zero, so match seconds are counted from here.
  startTime_ = world_.time().timeAsDouble();
  return std::nullopt;
}

void ReplayPlayback::applyBeforeStep(const JournalEntry& e) {
  Input& input = world_.input();
  const glm::vec2 at(e.x, e.y);
  switch (e.kind) {
    case JournalKind::KeyPress: input.pressKey(static_cast<Key>(e.key)); break;
    case JournalKind::KeyRelease: input.releaseKey(static_cast<Key>(e.key)); break;
    case JournalKind::Pointer: input.setPointer(at, e.flag); break;
    case JournalKind::MouseDelta: input.addMouseDelta(at); break;
    case JournalKind::TouchBegin: input.touchBegin(e.id, at); break;
    case JournalKind::TouchMove: input.touchMove(e.id, at); break;
    case JournalKind::TouchEnd: input.touchEnd(e.id, at); break;
    case JournalKind::ReleaseAll: input.releaseAll(); break;
    case JournalKind::ScreenSize: world_.system<UiSystem>().setScreenSize(e.x, e.y); break;
    case JournalKind::SafeInsets: world_.system<UiSystem>().setSafeInsets(e.x, e.y, e.z, e.w); break;
    case JournalKind::Signal: deliverMatchSignal(world_, e.name); break;
    default: break;  // the input stage's own
  }
}

void ReplayPlayback::stepFrame() {
  if (done()) return;
  const ReplayFrame& frame = replay_.frames[next_++];
  for (const JournalEntry& entry : frame.entries) {
    // Entries of the input stage wait for the step itself; the rest must be in place before it
    // begins.
    if (madeInInputStage(entry.kind)) stage_->queue(entry);
    else applyBeforeStep(entry);
  }
  world_.step(frame.dt);
  if (missingControl_.empty() && !stage_->missingControl().empty()) missingControl_ = stage_->missingControl();
  const double played = world_.time().timeAsDouble() - startTime_;
  const auto& recorded = replay_.outcome.secondHashes;
  // Going from 0.99 to 1.01 seconds checks second 1 against recorded[0] and moves on to 2. A long
  // step that passes several seconds checks each of them against the same state.
  while (static_cast<double>(nextSecond_) <= played) {
    const auto index = static_cast<std::size_t>(nextSecond_ - 1);
    // Nothing more is hashed after the first difference, and seconds beyond the recorded list are
    // passed over.
    if (!partedAt_ && index < recorded.size() && matchStateHash(world_) != recorded[index]) partedAt_ = nextSecond_;
    ++nextSecond_;
  }
  PlayerHealth* health = world_.findFirst<PlayerHealth>(true);
  // Makes done() true even when frames are left over; the caller can tell from framesPlayed().
  if (health && !health->IsLive()) died_ = true;
}

bool ReplayPlayback::endsAsRecorded() const {
  return replay_.outcome.finalHash == 0 || matchStateHash(world_) == replay_.outcome.finalHash;
}

}  // namespace asedio
