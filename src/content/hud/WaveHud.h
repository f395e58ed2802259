// The wave number on the match HUD, "OLEADA 3", high on the right: clear of the money at the top
// left and of the pause control at the top centre, so the player always knows which wave they are in.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace asedio {

class World;
class SceneObject;
class GameManager;

namespace wave_names {
inline constexpr const char* kLabel = "TextOleada";
}  // namespace wave_names

// WaveLabel: keeps a label on the match hub's wave count. It writes the text only when the count
// has changed since it last looked (a wave lasts minutes; the label is read every frame).
class WaveLabel : public Component {
 public:
  WaveLabel() = default;
  // Out of line: the hub reference needs GameManager complete.
  WaveLabel(const WaveLabel& other);
  ~WaveLabel() override;

  Ref<GameManager> gameManager;
  Ref<Text> label;

  // The wave the label shows; 0 before it has shown any.
  int oleadaMostrada() const { return oleada_; }

  void onStart() override;
  void onFrame() override;

 private:
  void actualiza();
  int oleada_ = 0;
};

// "OLEADA <n>"
std::string textoOleada(int oleada);

// Builds the label under `hud` (the match HUD's canvas), bound to `game`; returns it.
Text& buildWaveHud(World& world, SceneObject& hud, GameManager& game);

}  // namespace asedio
