// Opening the SDL window and its GL context.
#include "app/Window.h"

#include <epoxy/gl.h>

namespace asedio {

// Creates the SDL window and its GL context, switches between windowed and full screen, and
// reports the window's two sizes. open() must succeed before the size and swap calls, which use
// window_ unchecked. Whatever open() created before failing stays in the members, and the
// destructor frees it, the context before its window.
GameWindow::~GameWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

bool GameWindow::open(const std::string& title, int width, int height, bool fullscreen, std::string& error) {
#ifdef __EMSCRIPTEN__
  // The browser build draws through WebGL 2, which SDL offers as an OpenGL ES 3.0 context.
  constexpr int kMinor = 0, kProfile = SDL_GL_CONTEXT_PROFILE_ES, kNeeded = 30;
  constexpr const char* kNeededName = "WebGL 2";
#else
  constexpr int kMinor = 3, kProfile = SDL_GL_CONTEXT_PROFILE_CORE, kNeeded = 33;
  constexpr const char* kNeededName = "OpenGL 3.3";
#endif
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kProfile);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
#ifdef __EMSCRIPTEN__
  // The page's canvas holds its CSS pixels, not a dense screen's device pixels: a phone's three to
  // one cost the software GPU most of a frame in the UI's drawing and the page's compositing alone,
  // and the text, drawn at its own size in those pixels, stays crisp.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
#else
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("cannot get an OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  if (epoxy_gl_version() < kNeeded) {
    error = std::string(kNeededName) + " is needed, the driver gives " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10);
    return false;
  }
  vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  fullscreen_ = fullscreen;
  return true;
}

void GameWindow::toggleFullscreen() {
  if (!window_) return;
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GameWindow::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GameWindow::windowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void GameWindow::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace asedio
