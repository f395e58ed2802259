// Slider: a value between minValue and maxValue that a pointer sets by pressing or dragging.
//
// setValue clamps to the range (and rounds when `wholeNumbers`), then notifies onValueChanged only
// when the stored value changed — a slider set from code calls its handler once per change, and
// not at all when set to the value it already has. Set the range before the value: a value is
// clamped against the range in force when it is set.
//
// A pointer maps onto the slider's own rect along its direction (left edge = min for LeftToRight)
// and sets the value as a player's change, notifying. `fillRect` and `handleRect`, when given,
// have their anchors moved to show the value: the fill spans from the start edge to the value, the
// handle sits at it.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace asedio {

class Slider : public Selectable, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0.f;
  float maxValue = 1.f;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds for wholeNumbers); notifies when the value changed. NaN is refused with an
  // error line and the old value kept.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  // Where the value lies in the range, 0-1 (0 when the range is empty).
  float normalizedValue() const;
  void setNormalizedValue(float normalized);

  void onEnable() override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 private:
  float clampedValue(float value) const;
  bool store(float value);  // false when refused
  void setFromPointer(const PointerEventData& data);
  void showValue();

  float value_ = 0.f;
};

}  // namespace asedio
