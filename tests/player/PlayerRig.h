// A player as a match scene sets it up: health, kit controller, shooting, the blood overlay, the
// health bar and the game-over text, with distinct silent clips so tests can tell the sounds apart.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/FundidoTexto.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/BarraSalud.h"
#include "player/PlayerHealth.h"
#include "player/PlayerShooting.h"

namespace asedio::test {

// Builds a gtest fixture around one World: a tagged player with its components, a blood overlay of
// three images under one canvas, a health bar and a hidden game-over label. SetUp creates them all
// in one build scope and hands the overlay, label and clips to PlayerHealth. Tests then advance
// the world, with settle() to get past the opening seconds, and read results through started() and
// barSprite(). Sounds are counted by clip name, so the names must stay distinct.
inline std::shared_ptr<const AudioClip> silentClip(std::string name, float seconds) {
  return AudioClip::fromSamples(std::move(name), std::vector<float>(static_cast<std::size_t>(seconds * 8000.f), 0.f),
                                8000);
}

// Sprites are named by index, so a test can tell from the name which one the bar shows: a count of
// 11 gives salud0 to salud10.
inline std::vector<std::shared_ptr<const Sprite>> barSprites(int count) {
  std::vector<std::shared_ptr<const Sprite>> sprites;
  for (int i = 0; i < count; ++i) sprites.push_back(std::make_shared<Sprite>(Sprite{"salud" + std::to_string(i), "hud"}));
  return sprites;
}

class PlayerRig : public ::testing::Test {
 protected:
  // Past the match's opening protection time and the first fade of an overlay left visible.
  static constexpr float kSettleSeconds = 3.f;

  // The pointers below refer to objects that live in this world. They are null until SetUp has
  // run.
  World world;
  SceneObject* player = nullptr;
  PlayerHealth* health = nullptr;
  FirstPersonController* controller = nullptr;
  PlayerShooting* shooting = nullptr;
  AudioSource* audio = nullptr;
  BarraSalud* bar = nullptr;
  SceneObject* overlay = nullptr;
  std::array<Image*, 3> blood{};
  SceneObject* gameOver = nullptr;
  std::vector<std::shared_ptr<const Sprite>> sprites = barSprites(11);

  void SetUp() override {
    // The scope stays open until SetUp returns, so components are enabled only once the fields
    // below are filled in.
    World::BuildScope scope(world);
    player = &world.createObject("Player");
    player->tag = "Player";
    audio = &player->addComponent<AudioSource>();
    controller = &player->addComponent<FirstPersonController>();
    shooting = &player->addComponent<PlayerShooting>();
    health = &player->addComponent<PlayerHealth>();
    health->dañoSound = silentClip("daño", 0.3f);
    health->sonidoAtacarZombi = silentClip("atacar", 0.2f);
    health->sonidoMuerte = silentClip("muerte", 1.f);

    SceneObject& hud = world.createObject("HudDaño");
    hud.addComponent<RectTransform>();
    health->HudDaño = &hud.addComponent<Canvas>();
    auto& scaler = hud.addComponent<CanvasScaler>();
    scaler.referenceResolution = {1280.f, 720.f};
    health->screenCanvasDaño = &scaler;
    for (int i = 0; i < 3; ++i) {
      SceneObject& image = world.createObject("Sangre" + std::to_string(i + 1), &hud);
      image.addComponent<RectTransform>();
      // Index 0 holds the image of Sangre1, index 2 that of Sangre3.
      blood[static_cast<std::size_t>(i)] = &image.addComponent<Image>();
      blood[static_cast<std::size_t>(i)]->color = {0.8f, 0.f, 0.f, 0.5f};
    }
    health->imageDaño1 = blood[0];
    health->imageDaño2 = blood[1];
    health->imageDaño3 = blood[2];
    overlay = &hud;

    SceneObject& barObject = world.createObject("BarraSalud");
    barObject.addComponent<RectTransform>();
    barObject.addComponent<Image>();
    bar = &barObject.addComponent<BarraSalud>();
    bar->spritesSalud = sprites;

    gameOver = &world.createObject("GameOver");
    gameOver->addComponent<RectTransform>();
    auto& label = gameOver->addComponent<Text>();
    label.text = "GAME OVER";
    gameOver->addComponent<FundidoTexto>().textScreen = &label;
    // Switched off while the scope is still open, so the label starts the scene hidden.
    gameOver->setActive(false);
    health->textoGameOver = gameOver;
  }

  int started(std::string_view clip) { return world.system<AudioSystem>().startedCount(clip); }
  // Null both when the bar has no image and when its image has no sprite.
  const Sprite* barSprite() const { return bar->image ? bar->image->sprite.get() : nullptr; }
  void settle() { world.runSeconds(kSettleSeconds); }
};

}  // namespace asedio::test
