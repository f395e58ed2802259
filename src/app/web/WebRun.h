// WebRun: the game in a browser page. The browser's frame callback drives it — one `frame()` is one
// World::step on real time, drawn into the page's WebGL 2 canvas — so nothing ever blocks the page.
//
// Outside effects the page's way: the privacy policy opens in a new tab, a screenshot is offered as
// a PNG download (and kept in the data folder under the same never-overwrite name), and "quit" ends
// the run as on the desktop (its exit save included) and starts a new one at the main menu with a
// short message, since a page cannot close itself.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/PlayerDataFile.h"
#include "app/SdlAudio.h"
#include "app/Window.h"
#include "app/web/WebBench.h"
#include "app/web/WebFramePacing.h"

namespace asedio {

class GameRenderer;
class SdlInput;
class WebStorage;
class World;
struct GameMaps;

class WebRun {
 public:
  WebRun(const GameMaps& maps, WebStorage& storage);
  ~WebRun();
  WebRun(const WebRun&) = delete;
  WebRun& operator=(const WebRun&) = delete;

  // Opens the canvas's GL context and the first scene (the consent notice; with `bench`, the frame
  // measure on Pueblo). False with `error` set when WebGL 2 is missing.
  bool start(std::string& error, bool bench = false);
  // Every frame steps the game 1/60 s however long it took (index.html?fixed-step, for the browser
  // test): a busy machine plays the same frames, only slower.
  void setFixedStep(bool fixed) { fixedStep_ = fixed; }
  // The page's ?servicios= URL; empty: the stored preference's, if any.
  void setServices(std::string url) { services_ = std::move(url); }
  void frame();
  // The world of the page's run, for the page's own questions (WebProbe); null between runs.
  static World* currentWorld();
  // The page's run, for the file picker's answer; null before the first.
  static WebRun* running();
  // The player chose a copy of their data to import (written to the page's file system): checked
  // now, and when sound taken at the end of this frame, the run starting anew on it.
  void importChosen();

  // The player cannot be playing (page hidden, phone upright, focus or pointer lock gone): a running
  // match pauses with its pause menu up, and stays so until the player goes on.
  void pauseWhileAway();
  // The browser took the WebGL context away: nothing is drawn (the match paused) until it is back,
  // then every GL object is made anew in the fresh context.
  void contextLost();
  void contextRestored();

 private:
  // A fresh world (and the renderer, input and sound that belong to it) at `scene`.
  void begin(int scene);
  void end();
  // The frame's drawing, its screenshots and the readout (skipped while the context is lost).
  void draw(float dt, double period, double workStart);
  // The data folder as one file, offered as a download.
  void exportData();

  const GameMaps& maps_;
  WebStorage& storage_;
  GameWindow window_;
  SdlAudio sound_;
  std::unique_ptr<World> world_;
  std::unique_ptr<GameRenderer> renderer_;
  std::unique_ptr<SdlInput> input_;
  bool touch_ = false;
  int width_ = 1;
  int height_ = 1;
  double last_ = 0.0;
  bool firstFrame_ = true;
  bool fixedStep_ = false;
  std::string services_;
  bool contextLost_ = false;
  std::unique_ptr<WebBench> bench_;
  std::optional<StagedImport> import_;
  // F3's frame-time readout, as in the window build.
  bool showReadout_ = false;
  double readoutClock_ = 0.0;
  double readoutWork_ = 0.0;
  int readoutFrames_ = 0;
  // The frame cap and the 3D view's resolution.
  WebFramePacing pacing_{pagePinnedSceneScale()};
};

}  // namespace asedio
