// The wave label of the match HUD and what keeps it current.
#include "content/hud/WaveHud.h"

#include <string>

#include "content/hud/UiBuild.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace asedio {

WaveLabel::WaveLabel(const WaveLabel& other) = default;
WaveLabel::~WaveLabel() = default;

std::string textoOleada(int oleada) { return "OLEADA " + std::to_string(oleada); }

void WaveLabel::onStart() { actualiza(); }

void WaveLabel::onFrame() { actualiza(); }

void WaveLabel::actualiza() {
  if (!gameManager || !label) return;
  const int oleada = gameManager->GetWavesPlayer();
  if (oleada == oleada_) return;
  oleada_ = oleada;
  label->text = textoOleada(oleada);
}

Text& buildWaveHud(World& world, SceneObject& hud, GameManager& game) {
  World::BuildScope scope(world);
  Text& label = makeLabel(world, hud, wave_names::kLabel, textoOleada(game.GetWavesPlayer()), {0.97f, 0.93f},
                          {0.f, 0.f}, 32, {1.f, 0.95f, 0.85f, 1.f});
  // Room for "OLEADA 100" and more, growing leftwards from the screen's edge.
  label.getComponent<RectTransform>()->sizeDelta.x = 300.f;
  label.alignment = TextAnchor::MiddleRight;
  auto& oleada = label.object().addComponent<WaveLabel>();
  oleada.gameManager = &game;
  oleada.label = &label;
  return label;
}

}  // namespace asedio
