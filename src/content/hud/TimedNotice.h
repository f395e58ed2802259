// TimedNotice: one line of text shown for a couple of seconds of real time, then faded out and hidden.
//
// It keeps time on the real-time clock, not game time: a notice raised while the match is paused
// (time scale 0) still goes away. The label and its dark backing are scene-configured parts under
// this object; neither catches pointers, so a notice never covers a control's clicks. Showing a new
// message replaces the one on screen and starts its time again.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace asedio {

class Image;
class SceneObject;
class Text;

class TimedNotice : public Component {
 public:
  Ref<SceneObject> panel;      // shown while a message is up, hidden otherwise
  Ref<Text> label;             // the message
  Ref<Image> backing;          // optional strip behind the label, sized to the message
  float visibleSeconds = 2.f;  // real seconds at full strength [Limit: >= 0]
  float fadeSeconds = 0.5f;    // real seconds of fading after that [Limit: >= 0]
  float backingAlpha = 0.6f;   // the backing's opacity at full strength, 0-1

  // Puts `message` up now, replacing whatever was shown.
  void show(const std::string& message);
  bool isShowing() const { return showing_; }
  // Real seconds since the message went up (0 while nothing shows).
  float shownFor() const;

  void onFrame() override;

 private:
  void applyStrength(float strength);
  void hide();

  double shownAt_ = 0.0;
  bool showing_ = false;
};

}  // namespace asedio
