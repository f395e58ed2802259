// Score: the results screen at the end of a match — reveals one row every 1.5 s, submits the total,
// saves the settings and goes back to the main menu.
#pragma once

#include <memory>

#include "match/GameManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace asedio {

class Score : public Component {
 public:
  // The scene that the results screen hands the player back to.
  static constexpr int kEscenaMenu = 1;

  std::shared_ptr<const AudioClip> clipSonidoMenu;
  Ref<SceneObject> obScore;
  Ref<SceneObject> obDeads;
  Ref<SceneObject> obMoney;
  Ref<SceneObject> obWaves;
  Ref<SceneObject> obTotal;
  Ref<Text> score;
  Ref<Text> money;
  Ref<Text> waves;
  Ref<Text> deads;
  Ref<Text> total;
  Ref<AudioSource> auSource;
  float _time = 0.f;
  float _timeTransition = 1.5f;
  int transitionState = 0;
  Ref<GameManager> gameManager;
  bool active = false;

  void onCreate() override;
  void onFrame() override;

  // True once the results panel has been shown; the hub's Back key asks before skipping.
  bool GetActive() const { return active; }
  // The Back key's skip: every row at once, the total submitted again, the menu at the next step.
  void FinalizaMuestraScore();

 private:
  void runStep(int step);
  void playSonido();
  void showDeads();
  void showMoney();
  void showWaves();
  void showTotal();
  void submitTotal();
  int totalPlayer() const;
};

}  // namespace asedio
