// WebPage: what the game asks of the page around its canvas (cmake/web/page/index.html): its size,
// whether it is a touch screen, new tabs, downloads, full screen, short messages, its Back and the
// mouse presses it kept for itself.
#pragma once

#include <filesystem>
#include <string>

#include <SDL.h>

namespace asedio {

// The page's size in CSS pixels, which the canvas fills.
void pageCanvasSize(int& width, int& height);
// Keeps the SDL window (the canvas) as large as the page, following rotations and resizes.
void pageFitCanvas(SDL_Window* window);
// True on a phone or tablet: the game's touch layouts apply.
bool pageHasTouch();
// Opens `url` in a new tab, away from the game's page.
bool pageOpenTab(const std::string& url);
// Offers the file (in the page's file system) as a download under its own name.
void pageOfferDownload(const std::filesystem::path& file);
// Opens the browser's file picker for a copy of the player's data; the chosen file is written to
// `into` and asedio_import_chosen() called (a file too large is refused with a notice).
void pageChooseImportFile(const std::filesystem::path& into);
void pageToggleFullscreen();
// A message over the game for a few seconds.
void pageNotice(const std::string& text);
// How many times the browser's Back (a phone's back button) was pressed since the last call: the
// page keeps one history entry of its own in front, so Back comes to the game instead of leaving it.
int pageTakeBackPresses();
// True when the latest unanswered mouse press on the canvas was the page's own: it took the pointer
// lock or started the sound. One answer a press, in the order they came.
bool pageTakesPress();
// Marks the first drawn frame (the page hides its loading line; tests wait for it).
void pageFirstFrame();
// The game cannot run: the page shows why.
void pageFatal(const std::string& text);

}  // namespace asedio
