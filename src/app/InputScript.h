// InputScript: scripted player input for tests — a text file of timed lines turned into SDL events.
// The window pushes them into SDL's queue so they take the same path a player's do; a headless run
// hands them to its scripted devices (app/HeadlessScript.h), which need no SDL.
//
// One command a line, times in seconds since the run began, counted in the run's frames: while a
// script plays, every frame steps the game by 1/60 s however long it takes to draw, so a busy machine
// plays the same run, only slower. A frame that a shop or menu pauses still counts, so a script can
// close what it opened. '#' starts a comment:
//     2.0 key e            press and release a key (SDL key names: e, escape, f11, space, up …)
//     3.0 hold w 1.5       hold a key (or lmb / rmb, the mouse buttons) for 1.5 s
//     2.5 click 640 360    move the mouse to window pixel 640,360 (from the top-left) and click
//     4.0 mouse 120 0      move the mouse by 120,0 pixels (right and down positive, as SDL counts)
//     60 quit              close the window
//     40 wait PanelScore   from 40 s on, stand still until a scene object of that name is shown;
//                          every later line then runs that much later (a match's end comes when
//                          the horde decides, not at a fixed second)
// Lines need not be in time order.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

namespace asedio {

// Scripts are a few hundred lines; a larger file is not a script.
inline constexpr std::size_t kInputScriptMaxBytes = 1024 * 1024;

struct ScriptedEvent {
  double at = 0.0;  // seconds since start
  SDL_Event event{};
  std::string waitFor;  // when set, no event: the script waits until this object is shown
};

struct InputScript {
  std::vector<ScriptedEvent> events;  // in time order (stable for equal times)
};

struct InputScriptResult {
  std::optional<InputScript> script;
  std::string error;  // "FILE:LINE: what was expected", when script is empty
};

// Parses `text`; `fileName` names the source in error messages.
InputScriptResult parseInputScript(const std::string& text, const std::string& fileName);
InputScriptResult loadInputScript(const std::filesystem::path& file);

// Hands the script's events to SDL as their time comes.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(InputScript script) : script_(std::move(script)) {}
  // Pushes every event due by `seconds` with SDL_PushEvent; `windowId` goes into window events.
  // `isShown` answers the script's waits (a wait without it never ends).
  void pump(double seconds, Uint32 windowId, const std::function<bool(const std::string&)>& isShown = {});
  // The same, handing each due event to `deliver` instead of SDL.
  void play(double seconds, const std::function<bool(const std::string&)>& isShown,
            const std::function<void(const SDL_Event&)>& deliver);
  bool finished() const { return next_ >= script_.events.size(); }

 private:
  InputScript script_;
  std::size_t next_ = 0;
  double delay_ = 0.0;  // seconds spent in waits so far: later lines run this much later
};

}  // namespace asedio
