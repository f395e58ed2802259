// Slider's value rules, pointer mapping and fill/handle placement.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"

namespace asedio {
namespace {

bool isVertical(Slider::Direction d) {
  return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
bool isReversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

}  // namespace

// The bounds are sorted first because std::clamp needs low <= high, so a slider whose minValue is
// above its maxValue still clamps to the same span.
float Slider::clampedValue(float value) const {
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  float v = std::clamp(value, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

// Both setters end here. An infinity clamps to a bound and only NaN is refused. The fill and
// handle are placed again even for an unchanged value, so they pick up a new range or direction.
bool Slider::store(float value) {
  if (std::isnan(value)) {
    log().error("Slider '" + object().name + "': value NaN refused; give a number from " +
                std::to_string(minValue) + " to " + std::to_string(maxValue));
    return false;
  }
  value_ = clampedValue(value);
  showValue();
  return true;
}

void Slider::setValue(float value) {
  const float before = value_;
  if (!store(value)) return;
  // The stored result is compared, not the argument: in a 0-1 range holding 1, setValue(5) stores
  // 1 again and notifies nobody.
  if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float value) { store(value); }

float Slider::normalizedValue() const {
  // Avoids 0/0. A descending range needs no special case: from 10 to 0, the value 7.5 gives -2.5 /
  // -10 = 0.25.
  if (maxValue == minValue) return 0.f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::setNormalizedValue(float normalized) {
  setValue(minValue + (maxValue - minValue) * normalized);
}

void Slider::showValue() {
  const int axis = isVertical(direction) ? 1 : 0;
  const bool reversed = isReversed(direction);
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    // With n = 0.25 a reversed fill spans 0.75 to 1 and its handle sits at 0.75. The other axis
    // keeps its anchors.
    fill->anchorMin[axis] = reversed ? 1.f - n : 0.f;
    fill->anchorMax[axis] = reversed ? 1.f : n;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1.f - n : n;
  }
}

void Slider::onEnable() {
  Selectable::onEnable();
  showValue();
}

void Slider::setFromPointer(const PointerEventData& data) {
  if (!isInteractable()) return;
  const RectTransform* rt = getComponent<RectTransform>();
  if (!rt) return;
  const UiFrame f = rt->frame();
  // Guards the division by the rect's size below.
  if (!f.hasArea()) return;
  const std::optional<glm::vec2> local = f.canvasToLocal(data.position / rt->scaleFactor());
  if (!local) return;
  const int axis = isVertical(direction) ? 1 : 0;
  // With a local left edge of -50 and a width of 200, a pointer at local x 100 gives 150 / 200 =
  // 0.75, or 0.25 when reversed.
  float t = ((*local)[axis] - f.local.min()[axis]) / f.local.size()[axis];
  t = std::clamp(t, 0.f, 1.f);
  setNormalizedValue(isReversed(direction) ? 1.f - t : t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  setFromPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) { setFromPointer(data); }

}  // namespace asedio
