// The confirmation a screenshot leaves on screen: "Captura guardada: <file>" for a picture written,
// "No se pudo guardar la captura" for one that was not, for two seconds of real time.
//
// The notice lives on its own canvas above every panel (it catches no pointers), kept across scene
// loads, so the menu and every match scene show it the same way; it is built on the first outcome,
// which only a world with a framebuffer (the window build) ever reports: headless runs never make it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/ScreenCapture.h"

namespace asedio {

class World;
class TimedNotice;

namespace capture_notice_names {
inline constexpr const char* kCanvas = "CanvasAvisoCaptura";
inline constexpr const char* kPanel = "AvisoCaptura";
inline constexpr const char* kText = "TextAvisoCaptura";
}  // namespace capture_notice_names

// Over the providers' panels too: a picture's confirmation is about the whole screen.
inline constexpr int kCaptureNoticeSortingOrder = 2000;

// What the notice says for a picture written to `file`, or for one that could not be.
std::string captureNoticeText(const std::filesystem::path& file, bool written);

// Shows the outcome of one screenshot, building the notice on first use.
void showCaptureOutcome(World& world, const std::filesystem::path& file, bool written);

// The world's notice, or null before the first outcome.
TimedNotice* findCaptureNotice(World& world);

// Wraps the framebuffer writer so that each picture it writes (or fails to) is shown as a notice.
ScreenCapture::Writer reportingCaptureOutcome(World& world, ScreenCapture::Writer writer);

}  // namespace asedio
