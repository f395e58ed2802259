// Building the screenshot notice and handing it each picture's outcome.
#include "content/hud/CaptureNotice.h"

#include <utility>

#include "content/hud/TimedNotice.h"
#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace asedio {

namespace {

// Turns the result of writing a screenshot into a short message on screen. The wrapped writer runs
// the real one first, then hands its result to showCaptureOutcome, which looks for the notice in
// the world, builds it if there is none, and gives it the new words. No pointer to the notice is
// kept here: each outcome finds it again through its canvas's name.
constexpr int kFontSize = 24;

TimedNotice& buildCaptureNotice(World& world) {
  namespace names = capture_notice_names;
  SceneObject& canvas = makeCanvas(world, names::kCanvas, kCaptureNoticeSortingOrder);
  world.keepAcrossLoads(canvas);
  // Low in the middle of the screen, above the touch sticks' reach and clear of the HUD's corners.
  SceneObject& panel = makeElement(world, canvas, names::kPanel, {0.5f, 0.f}, {0.f, 150.f},
                                   {400.f, static_cast<float>(kFontSize) * 1.8f});
  Image& backing = panel.addComponent<Image>();
  backing.color = {0.f, 0.f, 0.f, 0.6f};
  backing.raycastTarget = false;
  SceneObject& textObject = world.createObject(names::kText, &panel);
  // createObject is called directly here, so the text is put on the panel's layer by hand.
  textObject.setLayer(panel.layer());
  textObject.addComponent<RectTransform>().stretchToParent();
  Text& text = textObject.addComponent<Text>();
  text.fontSize = kFontSize;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = {1.f, 1.f, 1.f, 1.f};
  panel.setActive(false);

  // The component sits on the canvas, not on the panel that starts inactive, and findCaptureNotice
  // looks for it there.
  TimedNotice& notice = canvas.addComponent<TimedNotice>();
  notice.panel = &panel;
  notice.label = &text;
  notice.backing = &backing;
  notice.backingAlpha = backing.color.a;
  return notice;
}

}  // namespace

std::string captureNoticeText(const std::filesystem::path& file, bool written) {
  if (!written) return "No se pudo guardar la captura";
  // Folders are dropped: "fotos/a.png" reads "Captura guardada: a.png".
  return "Captura guardada: " + file.filename().string();
}

TimedNotice* findCaptureNotice(World& world) {
  SceneObject* canvas = world.findObject(capture_notice_names::kCanvas, true);
  return canvas ? canvas->getComponent<TimedNotice>() : nullptr;
}

void showCaptureOutcome(World& world, const std::filesystem::path& file, bool written) {
  TimedNotice* notice = findCaptureNotice(world);
  if (!notice) notice = &buildCaptureNotice(world);
  notice->show(captureNoticeText(file, written));
}

ScreenCapture::Writer reportingCaptureOutcome(World& world, ScreenCapture::Writer writer) {
  // The world is held by reference, so it must outlive the returned writer.
  return [&world, writer = std::move(writer)](const std::filesystem::path& file) {
    // An empty writer is not called and counts as a failed picture.
    const bool written = writer && writer(file);
    showCaptureOutcome(world, file, written);
    return written;
  };
}

}  // namespace asedio
