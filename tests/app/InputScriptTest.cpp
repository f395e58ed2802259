// Scripted input: lines become timed SDL events in order, and a bad line names its file and line.
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace asedio {
namespace {

// Checks scripted input in two stages: text parsed into a time-ordered list of SDL events, and a
// player that puts the due ones on SDL's queue. A parse gives either a script or an error starting
// with the file name, so tests check the script before using its events. The player is pumped with
// the current time and a predicate telling whether a named object is shown, which is how a wait
// line is released. The last test covers paths that cannot be read as a script.
TEST(InputScriptTest, TurnsLinesIntoTimedEventsInTimeOrder) {
  InputScriptResult r = parseInputScript(
      "# walk, look, shoot, picture\n"
      "3.0 hold w 1.5\n"
      "  2.0 key E   # the shop\n"
      "\n"
      "4.0 mouse 120 -5\n"
      "5.0 click 640 360\n"
      "6.0 hold lmb 0.5\n"
      "60 quit\n",
      "walk.txt");
  ASSERT_TRUE(r.script) << r.error;
  struct Expected {
    double at;
    Uint32 type;
  };
  // One line can make several events, and they are sorted by time, not by line. "3.0 hold w 1.5"
  // gives a key down at 3.0 and a key up at 3.0 + 1.5 = 4.5, after the mouse motion of 4.0. A
  // click first moves the pointer, then presses and releases, all at 5.0.
  const Expected expected[] = {
      {2.0, SDL_KEYDOWN},         {2.0, SDL_KEYUP},         {3.0, SDL_KEYDOWN},        {4.0, SDL_MOUSEMOTION},
      {4.5, SDL_KEYUP},           {5.0, SDL_MOUSEMOTION},   {5.0, SDL_MOUSEBUTTONDOWN}, {5.0, SDL_MOUSEBUTTONUP},
      {6.0, SDL_MOUSEBUTTONDOWN}, {6.5, SDL_MOUSEBUTTONUP}, {60.0, SDL_QUIT},
  };
  const auto& events = r.script->events;
  // Must stop the test on a mismatch, because the loop and the fixed indexes below rely on both
  // lists having the same length.
  ASSERT_EQ(events.size(), std::size(expected));
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_DOUBLE_EQ(events[i].at, expected[i].at) << i;
    EXPECT_EQ(events[i].event.type, expected[i].type) << i;
  }
  EXPECT_EQ(events[0].event.key.keysym.scancode, SDL_SCANCODE_E);
  EXPECT_EQ(events[2].event.key.keysym.scancode, SDL_SCANCODE_W);
  EXPECT_EQ(events[3].event.motion.xrel, 120);
  EXPECT_EQ(events[3].event.motion.yrel, -5);
  EXPECT_EQ(events[6].event.button.x, 640);
  EXPECT_EQ(events[6].event.button.y, 360);
  // The lmb in a hold line becomes a mouse button event, where other names become key events.
  EXPECT_EQ(events[8].event.button.button, SDL_BUTTON_LEFT);
}

TEST(InputScriptTest, RefusesABadLineNamingWhereAndWhatWasExpected) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"1 key e\nsoon key e\n", "s.txt:2: expected a time in seconds (>= 0) first, got \"soon\""},
      {"-1 key e\n", "s.txt:1: expected a time in seconds (>= 0) first, got \"-1\""},
      {"1\n", "s.txt:1: expected a command after the time: key, hold, click, mouse, wait or quit"},
      {"1 jump\n", "s.txt:1: expected a command key, hold, click, mouse, wait or quit, got \"jump\""},
      {"1 key\n", "s.txt:1: expected: TIME key KEY"},
      {"1 key nokey\n", "s.txt:1: expected a key name (e, w, escape, f11, space …), got \"nokey\""},
      {"1 hold w\n", "s.txt:1: expected: TIME hold KEY SECONDS"},
      {"1 hold w 0\n", "s.txt:1: expected a hold time in seconds (> 0), got \"0\""},
      {"1 click 10\n", "s.txt:1: expected: TIME click X Y (window pixels)"},
      {"1 click -3 10\n", "s.txt:1: expected click coordinates inside the window (>= 0)"},
      {"1 mouse a b\n", "s.txt:1: expected: TIME mouse DX DY (pixels)"},
      {"1 quit now\n", "s.txt:1: expected nothing after quit"},
      {"1 wait\n", "s.txt:1: expected: TIME wait OBJECT-NAME"},
  };
  for (const Case& c : cases) {
    InputScriptResult r = parseInputScript(c.text, "s.txt");
    EXPECT_FALSE(r.script) << c.text;
    EXPECT_EQ(r.error, c.error) << c.text;
  }
}

// The keys SDL has queued, in order, emptying the queue.
std::vector<SDL_Scancode> queuedKeyDowns() {
  std::vector<SDL_Scancode> keys;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Other event types are taken off the queue and dropped, so a later call sees only what was
    // queued since.
    if (e.type == SDL_KEYDOWN) keys.push_back(e.key.keysym.scancode);
  }
  return keys;
}

TEST(InputScriptTest, AWaitHoldsEveryLaterLineUntilItsObjectIsShownThenKeepsTheirSpacing) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  InputScriptResult r = parseInputScript("1 key e\n2 wait PanelScore\n3 key q\n4 key m\n", "w.txt");
  ASSERT_TRUE(r.script) << r.error;
  ScriptPlayer player(*r.script);
  bool shown = false;
  // Captures shown by reference, so setting it later changes the answer at the next pump.
  auto isShown = [&](const std::string& name) { return name == "PanelScore" && shown; };
  // Throws away anything queued before the script starts, so the first comparison sees only the
  // player's keys.
  queuedKeyDowns();

  player.pump(1.5, 0, isShown);
  EXPECT_EQ(queuedKeyDowns(), std::vector<SDL_Scancode>{SDL_SCANCODE_E});
  player.pump(40.0, 0, isShown);
  EXPECT_TRUE(queuedKeyDowns().empty()) << "nothing after the wait runs while the panel is hidden";
  shown = true;
  player.pump(40.5, 0, isShown);
  EXPECT_TRUE(queuedKeyDowns().empty()) << "the line one second after the wait is not due yet";
  // The second between the wait and q cannot count from the pump at 40.5, which would make q due
  // at 41.5. Counting from 40.0, the last pump that found the panel hidden, shifts script time by
  // 38: q moves from 3 to 41 and m from 4 to 42.
  player.pump(41.0, 0, isShown);
  EXPECT_EQ(queuedKeyDowns(), std::vector<SDL_Scancode>{SDL_SCANCODE_Q});
  player.pump(42.0, 0, isShown);
  EXPECT_EQ(queuedKeyDowns(), std::vector<SDL_Scancode>{SDL_SCANCODE_M});
  EXPECT_TRUE(player.finished());
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(InputScriptTest, AMissingFileIsNamed) {
  InputScriptResult r = loadInputScript("/nonexistent/dir/script.txt");
  EXPECT_FALSE(r.script);
  EXPECT_EQ(r.error, "/nonexistent/dir/script.txt: cannot be read (No such file or directory)");
  // A folder exists and may even open for reading, so it needs its own refusal, apart from the
  // missing file's.
  InputScriptResult folder = loadInputScript("/tmp");
  EXPECT_FALSE(folder.script);
  EXPECT_EQ(folder.error, "/tmp: is a folder, not a regular file");
}

}  // namespace
}  // namespace asedio
