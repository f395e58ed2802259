// GameWindow: the SDL window with its OpenGL 3.3 core context (through libepoxy), vsync, and the
// switch between a window and full screen.
#pragma once

#include <string>

#include <SDL.h>

namespace asedio {

class GameWindow {
 public:
  GameWindow() = default;
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens a resizable window of `width` x `height` (or the desktop, full screen). False with
  // `error` set when there is no display or no GL 3.3 context to be had.
  bool open(const std::string& title, int width, int height, bool fullscreen, std::string& error);
  void toggleFullscreen();
  bool isFullscreen() const { return fullscreen_; }
  // Size of the drawing surface in pixels (larger than the window's size on high-density screens).
  void drawableSize(int& width, int& height) const;
  void windowSize(int& width, int& height) const;
  void swap();
  SDL_Window* sdl() const { return window_; }
  Uint32 id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
  // Whether the swap waits for the display (false when the driver refused vsync).
  bool hasVsync() const { return vsync_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool fullscreen_ = false;
  bool vsync_ = false;
};

}  // namespace asedio
