// TimedNotice: showing a message, fading it on real time and hiding it.
#include "content/hud/TimedNotice.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace asedio {

namespace {

// Canvas units a character of the UI font takes, as a share of the font size: DejaVu Sans runs a
// little over half an em a letter, so the backing covers a line without measuring glyphs here.
constexpr float kAdvancePerEm = 0.58f;
constexpr float kPadding = 28.f;

std::size_t codePoints(const std::string& text) {
  // Continuation bytes of UTF-8 start 10xxxxxx; "Sí" is two letters, not three.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  }));
}

}  // namespace

void TimedNotice::show(const std::string& message) {
  if (!label) return;
  label->text = message;
  if (backing) {
    if (RectTransform* rect = backing->rectTransform()) {
      const float width = static_cast<float>(codePoints(message)) * static_cast<float>(label->fontSize) * kAdvancePerEm;
      rect->sizeDelta.x = width + 2.f * kPadding;
    }
  }
  if (panel) panel->setActive(true);
  shownAt_ = time().realtimeAsDouble();
  showing_ = true;
  applyStrength(1.f);
}

float TimedNotice::shownFor() const {
  return showing_ ? static_cast<float>(time().realtimeAsDouble() - shownAt_) : 0.f;
}

void TimedNotice::onFrame() {
  if (!showing_) return;
  const float elapsed = shownFor();
  if (elapsed >= visibleSeconds + fadeSeconds) {
    hide();
    return;
  }
  const float fading = elapsed - visibleSeconds;
  applyStrength(fading <= 0.f || fadeSeconds <= 0.f ? 1.f : 1.f - std::clamp(fading / fadeSeconds, 0.f, 1.f));
}

void TimedNotice::applyStrength(float strength) {
  if (label) label->color.a = strength;
  if (backing) backing->color.a = backingAlpha * strength;
}

void TimedNotice::hide() {
  showing_ = false;
  if (panel) panel->setActive(false);
}

}  // namespace asedio
