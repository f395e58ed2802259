// LowHealthWarning: how the player learns that the next few hits will kill, without losing the view.
//
// From `umbral` health down (and while alive) a red glow round the screen's edges beats like a heart,
// harder at each hit, the health bar swells and flushes with every beat, and a heartbeat loops; the
// beat quickens as health falls. The middle of the view is never covered: the glow is painted clear
// there (art "vineta_salud"). Everything stops at death and when health is bought back.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "player/PlayerHealth.h"

namespace asedio {

class LowHealthWarning : public Component {
 public:
  // Found on the warning's own object at creation when left empty.
  Ref<PlayerHealth> health;
  Ref<Image> vignette;
  Ref<Image> bar;
  // Loops its clip (the heartbeat) while the warning lasts.
  Ref<AudioSource> heartbeat;
  int umbral = 3;
  // Beats per second at `umbral`, and how much faster for each point below it.
  float beatRate = 1.1f;
  float beatRateStep = 0.3f;
  // The glow's alpha between beats, at the top of a beat, and added by a hit.
  float vignetteRest = 0.3f;
  float vignetteBeat = 0.3f;
  float vignetteHit = 0.45f;
  // Seconds a hit's extra glow takes to die away.
  float hitFade = 0.6f;
  // How much the bar grows at the top of a beat.
  float barSwell = 0.12f;

  bool warning() const { return warning_; }
  // 0 between beats, 1 at the top of one.
  float beat() const { return beat_; }

  void onCreate() override;
  void onFrame() override;

 private:
  void start();
  // Ends the warning and gives the glow and the bar back as they were before it.
  void stop();
  // The glow and the bar at this moment of the beat, while the warning lasts.
  void show();

  bool warning_ = false;
  float phase_ = 0.f;
  float beat_ = 0.f;
  float hitGlow_ = 0.f;
  int lastLive_ = -1;
  glm::vec4 vignetteColour_{1.f};
  glm::vec4 barColour_{1.f};
  glm::vec3 barScale_{1.f};
};

}  // namespace asedio
