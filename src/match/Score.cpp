// Score: the timed reveal of the match results, the leaderboard submission and the way back to the menu.
#include "match/Score.h"

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "services/SocialGooglePlay.h"

namespace asedio {

namespace {

// Inactive objects count too, so a label may sit inside a row that is still hidden.
Ref<Text> findLabel(World& world, std::string_view name) {
  SceneObject* found = world.findObject(name, true);
  return found ? found->getComponent<Text>() : nullptr;
}

void show(const Ref<SceneObject>& row) {
  if (row) row->setActive(true);
}

void write(const Ref<Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}

}  // namespace

void Score::onCreate() {
  active = true;
  auSource = getComponent<AudioSource>();
  gameManager = world().findFirst<GameManager>();

  score = findLabel(world(), "OutScore");
  money = findLabel(world(), "OutMoney");
  waves = findLabel(world(), "OutWaves");
  deads = findLabel(world(), "OutDeads");
  total = findLabel(world(), "OutTotal");

  playSonido();
  show(obScore);
  if (gameManager) write(score, gameManager->GetScorePlayer());
}

void Score::onFrame() {
  // Scaled time: the reveal waits while the pause menu holds the match at time scale 0.
  _time += time().deltaTime();
  if (!(_time > _timeTransition)) return;
  // The excess is dropped, so two steps are never closer than one interval.
  _time = 0.f;
  int step = transitionState;
  transitionState = step + 1;
  runStep(step);
}

void Score::FinalizaMuestraScore() {
  showDeads();
  showMoney();
  showWaves();
  showTotal();
  submitTotal();
  // Straight to the menu step: the settings save of step 5 is skipped on this path.
  transitionState = 6;
}

void Score::runStep(int step) {
  switch (step) {
    case 0:
      playSonido();
      showDeads();
      break;
    case 1:
      playSonido();
      showMoney();
      break;
    case 2:
      playSonido();
      showWaves();
      break;
    case 3:
      playSonido();
      showTotal();
      submitTotal();
      break;
    case 4:
      // One interval with the whole table on screen before anything else happens.
      break;
    case 5:
      if (gameManager) gameManager->salvaDatosJuego();
      break;
    case 6:
      world().loadScene(kEscenaMenu);
      break;
    default:
      break;
  }
}

void Score::playSonido() {
  if (auSource && clipSonidoMenu) auSource->PlayOneShot(clipSonidoMenu);
}

void Score::showDeads() {
  show(obDeads);
  if (gameManager) write(deads, gameManager->GetDeadsZombi());
}

void Score::showMoney() {
  show(obMoney);
  if (gameManager) write(money, gameManager->GetDineroPlayer());
}

void Score::showWaves() {
  show(obWaves);
  if (gameManager) write(waves, gameManager->GetWavesPlayer());
}

void Score::showTotal() {
  show(obTotal);
  if (gameManager) write(total, totalPlayer());
}

void Score::submitTotal() {
  if (!gameManager || !SocialGooglePlay::instanceSocialGooglePlay) return;
  SocialGooglePlay::instanceSocialGooglePlay->SetScore(totalPlayer(), gameManager->GetScoreId());
}

int Score::totalPlayer() const {
  assert(gameManager && "the total needs the match hub");
  // Summed as unsigned 32-bit: a score near the int limit wraps round like a 32-bit register
  // instead of overflowing a signed int; the conversion back to int is modular in C++20.
  std::uint32_t sum = static_cast<std::uint32_t>(gameManager->GetScorePlayer());
  sum += static_cast<std::uint32_t>(gameManager->GetDeadsZombi());
  sum += static_cast<std::uint32_t>(gameManager->GetDineroPlayer());
  sum += static_cast<std::uint32_t>(gameManager->GetWavesPlayer());
  return static_cast<int>(sum);
}

}  // namespace asedio
