// Reading input scripts and feeding their events to SDL.
#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "platform/core/EchoText.h"
#include "platform/core/RegularFile.h"

namespace asedio {

namespace {

// Turns timed text lines into SDL events and hands them out as a clock given by the caller moves
// on. parseInputScript appends each line's events with their times, sorts the list once at the
// end, and returns either the whole script or the first error it meets. ScriptPlayer::play walks
// that list forward once, sharing its position and the time lost in waits between calls. pump is
// play with a deliver step that fills in the window and queues the event with SDL.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// std::stod stops at the first character it cannot use, so the length check is what refuses
// "1.5s". It also accepts "inf" and "nan", which isfinite turns down, and it throws for words that
// are no number or out of range. `out` may already be changed when this returns false.
bool number(const std::string& token, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(token, &used);
    return used == token.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// The mouse button a name means, or 0.
Uint8 mouseButton(const std::string& name) {
  const std::string n = lower(name);
  if (n == "lmb" || n == "mouse1") return SDL_BUTTON_LEFT;
  if (n == "rmb" || n == "mouse2") return SDL_BUTTON_RIGHT;
  return 0;
}

SDL_Event keyEvent(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = SDL_GetKeyFromScancode(code);
  return e;
}

SDL_Event buttonEvent(Uint8 button, bool down, int x = 0, int y = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event motionEvent(int x, int y, int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  return e;
}

}  // namespace

InputScriptResult parseInputScript(const std::string& text, const std::string& fileName) {
  InputScriptResult result;
  InputScript script;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  // Only the error is set here. result.script is filled after the last line has parsed, so a
  // failure never returns half a script.
  auto fail = [&](const std::string& what) {
    result.error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
    return result;
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    // The cut comes before the split into words, so a '#' inside a word ends the line there too.
    // Blank and comment-only lines are skipped but still counted, which keeps the line numbers in
    // errors right.
    if (std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    double at = 0.0;
    if (!number(w[0], at) || at < 0.0) return fail("expected a time in seconds (>= 0) first, got " + quotedText(w[0]));
    if (w.size() < 2) return fail("expected a command after the time: key, hold, click, mouse, wait or quit");
    const std::string command = lower(w[1]);
    auto add = [&](double when, const SDL_Event& e) { script.events.push_back({when, e, {}}); };
    if (command == "quit") {
      if (w.size() != 2) return fail("expected nothing after quit");
      SDL_Event e{};
      e.type = SDL_QUIT;
      add(at, e);
    } else if (command == "key" || command == "hold") {
      const bool hold = command == "hold";
      if (w.size() != (hold ? 4u : 3u))
        return fail(hold ? "expected: TIME hold KEY SECONDS" : "expected: TIME key KEY");
      // For `key` this stays 0, so press and release get the same time and rely on the stable sort
      // to stay in that order. w[3] is read only for `hold`, whose word count has just been
      // checked.
      double seconds = 0.0;
      if (hold && (!number(w[3], seconds) || seconds <= 0.0))
        return fail("expected a hold time in seconds (> 0), got " + quotedText(w[3]));
      if (Uint8 button = mouseButton(w[2])) {
        add(at, buttonEvent(button, true));
        add(at + seconds, buttonEvent(button, false));
        continue;
      }
      SDL_Scancode code = SDL_GetScancodeFromName(w[2].c_str());
      if (code == SDL_SCANCODE_UNKNOWN) return fail("expected a key name (e, w, escape, f11, space …), got " + quotedText(w[2]));
      add(at, keyEvent(code, true));
      add(at + seconds, keyEvent(code, false));
    } else if (command == "click" || command == "mouse") {
      double x = 0.0, y = 0.0;
      if (w.size() != 4 || !number(w[2], x) || !number(w[3], y))
        return fail(command == "click" ? "expected: TIME click X Y (window pixels)" : "expected: TIME mouse DX DY (pixels)");
      // lround takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3. The range check on
      // clicks sees the rounded value, so -0.4 passes as 0.
      const int ix = static_cast<int>(std::lround(x)), iy = static_cast<int>(std::lround(y));
      if (command == "click") {
        if (ix < 0 || iy < 0) return fail("expected click coordinates inside the window (>= 0)");
        // The zero relative motion marks this as a move to a fixed point, which pump leaves as it
        // is. Move, press and release share one time and must stay in this order.
        add(at, motionEvent(ix, iy, 0, 0));
        add(at, buttonEvent(SDL_BUTTON_LEFT, true, ix, iy));
        add(at, buttonEvent(SDL_BUTTON_LEFT, false, ix, iy));
      } else {
        add(at, motionEvent(0, 0, ix, iy));
      }
    } else if (command == "wait") {
      if (w.size() != 3) return fail("expected: TIME wait OBJECT-NAME");
      // The event stays blank: play recognises a wait by its name and never delivers it.
      ScriptedEvent wait{at, SDL_Event{}, w[2]};
      script.events.push_back(std::move(wait));
    } else {
      return fail("expected a command key, hold, click, mouse, wait or quit, got " + quotedText(w[1]));
    }
  }
  // Times can run backwards even in an ordered file: `3.0 hold w 1.5` adds its release at 4.5
  // before a line at 4.0 is read. play stops at the first event not yet due, so it needs sorted
  // times.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.at < b.at; });
  result.script = std::move(script);
  return result;
}

InputScriptResult loadInputScript(const std::filesystem::path& file) {
  FileRead read = readRegularFile(file, kInputScriptMaxBytes);
  if (!read.text) {
    InputScriptResult result;
    result.error = tamed(file.string()) + ": " + read.error;
    return result;
  }
  return parseInputScript(*read.text, tamed(file.string()));
}

void ScriptPlayer::pump(double seconds, Uint32 windowId, const std::function<bool(const std::string&)>& isShown) {
  play(seconds, isShown, [windowId](const SDL_Event& due) {
    // The script's own event is const, so the window and position go into a copy.
    SDL_Event e = due;
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        e.key.windowID = windowId;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        e.button.windowID = windowId;
        break;
      case SDL_MOUSEMOTION:
        e.motion.windowID = windowId;
        if (e.motion.xrel != 0 || e.motion.yrel != 0) {
          // A relative move carries on from wherever the pointer is now.
          int x = 0, y = 0;
          SDL_GetMouseState(&x, &y);
          e.motion.x = x + e.motion.xrel;
          e.motion.y = y + e.motion.yrel;
        }
        break;
      default:
        break;
    }
    SDL_PushEvent(&e);
  });
}

void ScriptPlayer::play(double seconds, const std::function<bool(const std::string&)>& isShown,
                        const std::function<void(const SDL_Event&)>& deliver) {
  while (next_ < script_.events.size() && script_.events[next_].at + delay_ <= seconds) {
    const ScriptedEvent& due = script_.events[next_];
    if (!due.waitFor.empty()) {
      // Still waiting: the script's clock stands at the wait's time.
      if (!isShown || !isShown(due.waitFor)) {
        // With a wait at 40 and the clock at 55, the delay becomes 15. The wait is then due again
        // on the next call, and an event written for 42 plays at 57 if the object has appeared by
        // then.
        delay_ = seconds - due.at;
        return;
      }
      ++next_;
      continue;
    }
    // The position moves on before deliver runs, so finished() is already true while the last
    // event is being delivered.
    deliver(script_.events[next_++].event);
  }
}

}  // namespace asedio
