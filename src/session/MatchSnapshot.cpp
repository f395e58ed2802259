// Noting and restoring the clock, devices, screen and settings a match starts with.
#include "session/MatchSnapshot.h"

#include <variant>

#include "content/hud/ControlScheme.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/UiSystem.h"

namespace asedio {

// Copies the state a match depends on out of a live world into a replay's header, and puts it back
// into another world from that header. The two functions mirror each other, so a field added to
// one needs its counterpart in the other. Restoring writes straight into the world's clock, input,
// UI and settings store, and ReplayPlayback does it before it loads the map's scene.
void noteWorldAtStart(World& world, ReplayHeader& header) {
  const ClockState clock = world.time().state();
  // Filled by position, as is the restore below: two neighbouring fields of the same type swapped
  // on one side would still compile and give the replay a wrong clock.
  header.clock = {clock.frameCount,       clock.realTime,         clock.gameTime,
                  clock.fixedTime,        clock.timeScale,        clock.fixedDeltaTime,
                  clock.maximumDeltaTime, clock.maxPhysicsSteps,  clock.targetFrameRate};
  const Input::Held held = world.input().held();
  header.input = {};
  // One byte per key, so a key comes back as itself only while its value stays within 0 to 255.
  for (Key key : held.keys) header.input.heldKeys.push_back(static_cast<std::uint8_t>(key));
  header.input.pointerX = held.pointer.x;
  header.input.pointerY = held.pointer.y;
  header.input.pointerDown = held.pointerDown;
  UiSystem& ui = world.system<UiSystem>();
  header.screenWidth = ui.screenSize().x;
  header.screenHeight = ui.screenSize().y;
  const glm::vec4 insets = ui.safeInsets();
  header.safeInsets = {insets.x, insets.y, insets.z, insets.w};
  header.touch = playsByTouch(world);
  header.settings.clear();
  for (const auto& [key, value] : world.prefs().values()) {
    SettingAtStart setting;
    setting.key = key;
    // The letter records which type the store held, so the restore can call the matching setter. A
    // float widened to double loses nothing, and the cast back gives the same float.
    if (const int* i = std::get_if<int>(&value)) {
      setting.type = 'i';
      setting.number = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      setting.type = 'f';
      setting.number = static_cast<double>(*f);
    } else {
      setting.type = 's';
      setting.text = std::get<std::string>(value);
    }
    header.settings.push_back(std::move(setting));
  }
}

void restoreWorldAtStart(World& world, const ReplayHeader& header) {
  const ClockAtStart& c = header.clock;
  world.restoreClock({c.frameCount, c.realTime, c.gameTime, c.fixedTime, c.timeScale, c.fixedDeltaTime,
                      c.maximumDeltaTime, c.maxPhysicsSteps, c.targetFrameRate});
  Input::Held held;
  for (std::uint8_t key : header.input.heldKeys) held.keys.push_back(static_cast<Key>(key));
  held.pointer = {header.input.pointerX, header.input.pointerY};
  held.pointerDown = header.input.pointerDown;
  world.input().restoreHeld(held);
  UiSystem& ui = world.system<UiSystem>();
  ui.setScreenSize(header.screenWidth, header.screenHeight);
  ui.setSafeInsets(header.safeInsets[0], header.safeInsets[1], header.safeInsets[2], header.safeInsets[3]);
  setPlaysByTouch(world, header.touch);
  PrefsStore& prefs = world.prefs();
  // Settings are only added or overwritten. A key the store already holds and the header lacks
  // keeps its value, so the store should start without extra settings.
  for (const SettingAtStart& s : header.settings) {
    switch (s.type) {
      case 'i': prefs.setInt(s.key, static_cast<int>(s.number)); break;
      case 'f': prefs.setFloat(s.key, static_cast<float>(s.number)); break;
      default: prefs.setString(s.key, s.text); break;
    }
  }
}

}  // namespace asedio
