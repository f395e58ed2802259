// Building a match scene on the test map.
#include "content/MatchScene.h"

#include <array>
#include <vector>

#include "content/Difficulty.h"
#include "content/MusicPlayer.h"
#include "content/OnlineServices.h"
#include "content/RunSingletons.h"
#include "content/WeaponCatalogue.h"
#include "content/ZombieTemplates.h"
#include "content/hud/BlackMarketHud.h"
#include "content/hud/BloodOverlay.h"
#include "content/hud/CanvasOrder.h"
#include "content/hud/HitMarksHud.h"
#include "content/hud/PauseMenu.h"
#include "content/hud/RadiationHud.h"
#include "content/hud/ResultsPanel.h"
#include "content/hud/ShopHud.h"
#include "content/hud/TouchControlsHud.h"
#include "content/hud/UiBuild.h"
#include "content/hud/WaveHud.h"
#include "content/hud/ZonePrompts.h"
#include "horde/DistanciaVentana.h"
#include "horde/Ruta.h"
#include "horde/ZombiManager.h"
#include "maps/MapGeometry.h"
#include "maps/OffMapRescue.h"
#include "match/FundidoTexto.h"
#include "match/GameLayers.h"
#include "match/GameManager.h"
#include "match/Score.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/kit/Crosshair.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/kit/TouchController.h"
#include "platform/kit/TouchInput.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/visual/ViewPoint.h"
#include "player/BarraSalud.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerHealth.h"
#include "player/PlayerShooting.h"
#include "procedural/sound/Sounds.h"
#include "services/DifficultyLeaderboards.h"

namespace asedio {

namespace {

// Assembles a match in dependency order: geometry, player, HUD, health, match hub, weapons and
// shops, then the wave director. Components are joined by references to objects made earlier, so a
// step moved above one it reads from has nothing to bind to. The GameManager on the hub is the
// common link: it takes the player's health, the money label and the results panel's score, and
// several HUD builders then receive it. Map values go in first and the difficulty scales them
// afterwards, for the special weapons and the director alike.
struct Player {
  SceneObject* root;
  SceneObject* camera;
};

// The root stands at the player's feet: a capsule 1.8 high with its centre 0.9 up has its bottom
// at the root's origin, so `start` is a point on the floor. The camera is a child 1.6 above it and
// follows the body. The start's rotation is left to the caller.
Player makePlayer(World& world, glm::vec3 start) {
  SceneObject& root = world.createObject(match_names::kPlayer);
  root.tag = "Player";
  root.setLayer(layers::kPlayer);
  root.transform().setPosition(start);
  auto& body = root.addComponent<Rigidbody>();
  body.setMass(70.f);
  root.addComponent<CapsuleCollider>(0.4f, 1.8f).setCenter({0.f, 0.9f, 0.f});
  root.addComponent<AudioSource>();
  SceneObject& camera = world.createObject(match_names::kCamera, &root);
  camera.transform().setLocalPosition({0.f, 1.6f, 0.f});
  camera.addComponent<ViewPoint>();
  // The zombies' voices are placed for the player's ears, which turn with the view.
  camera.addComponent<AudioListener>();
  root.addComponent<FirstPersonController>().cameraObject = &camera;
  root.addComponent<PlayerShooting>();
  return {&root, &camera};
}

// Returns the fader, not the label; callers reach the text's object through it. The object is left
// inactive, so the words stay hidden until something activates it.
FundidoTexto& makeFadingText(World& world, SceneObject& hud, const char* name, const std::string& words,
                             glm::vec4 color) {
  Text& label = makeLabel(world, hud, name, words, {0.5f, 0.65f}, {0.f, 0.f}, 56, color);
  // The box is sized by letter count, wider than the words: only centring them in it puts them in
  // the middle of the screen.
  label.alignment = TextAnchor::MiddleCenter;
  auto& fade = label.object().addComponent<FundidoTexto>();
  fade.velocidad = 0.1f;
  label.object().setActive(false);
  return fade;
}

}  // namespace

// Builds the whole scene in one call, from a layout already loaded. `dificultad` reaches the
// results panel, the leaderboard id, the weapon capacities, the black market and the director, so
// the same value has to go to each or the match would be played at one level and recorded at
// another.
void buildMatchScene(World& world, const MapLayout& map, Difficulty dificultad) {
  BuiltMap built;
  std::string error;
  // On failure the message is logged and nothing further is made: no player, HUD, hub or director.
  // What follows relies on the window volumes and routes that this call puts in `built`.
  if (!buildMapGeometry(world, map, built, &error)) {
    world.log().error(error);
    return;
  }
  const SoundBank& sounds = SoundBank::instance();

  for (SceneObject* volume : built.windowVolumes) volume->addComponent<DistanciaVentana>();
  std::vector<Ruta> rutas;
  for (const BuiltRoute& r : built.routes) rutas.push_back(Ruta{r.salida, r.intermedio, r.entrada});

  Player player = makePlayer(world, map.playerStart.position);
  player.root->transform().setEulerAngles(map.playerStart.rotation);
  auto& rescue = player.root->addComponent<OffMapRescue>();
  rescue.nombreMapa = map.nombreMapa;
  rescue.extent = mapExtent(map);
  rescue.start = map.playerStart.position;

  // ---- HUD ----
  // One canvas a layer, in the order of canvas_order: each panel covers whatever was open under it.
  SceneObject& weaponCanvas = makeCanvas(world, match_names::kCanvasArma, canvas_order::kWeapon);
  SceneObject& overlaysCanvas = makeCanvas(world, match_names::kCanvasSobreVista, canvas_order::kOverlays);
  // The HUD keeps to the safe area: a phone's notch would hide what stands at the screen's edges.
  SceneObject& hud = makeSafeArea(world, makeCanvas(world, match_names::kHud, canvas_order::kHud));
  SceneObject& shopsCanvas = makeCanvas(world, match_names::kCanvasTiendas, canvas_order::kShops);
  SceneObject& resultsCanvas = makeCanvas(world, match_names::kCanvasResultados, canvas_order::kResults);
  SceneObject& pauseCanvas = makeCanvas(world, match_names::kCanvasPausaMenu, canvas_order::kPauseMenu);
  Text& dinero = makeLabel(world, hud, "TextDinero", "100", {0.05f, 0.92f}, {0.f, 0.f}, 32, {1.f, 0.9f, 0.3f, 1.f});
  FundidoTexto& banner = makeFadingText(world, hud, match_names::kWaveBanner, "NUEVA OLEADA", {1.f, 0.2f, 0.1f, 1.f});
  // The end of the match shows over everything the match had on screen, the weapon in hand included.
  FundidoTexto& gameOver =
      makeFadingText(world, resultsCanvas, match_names::kGameOver, "FIN DE LA PARTIDA", {0.8f, 0.f, 0.f, 1.f});
  // Built ahead of the hub because two later links need it: the game-over text holds the panel,
  // and the GameManager holds the Score found on it.
  SceneObject& panelScore = buildResultsPanel(world, resultsCanvas, dificultad);
  auto* score = panelScore.getComponent<Score>();
  gameOver.panelScore = &panelScore;

  Image& barImage = makeImage(world, hud, "BarraSalud", {0.05f, 0.05f}, {0.f, 0.f}, {220.f, 28.f});
  auto& bar = barImage.object().addComponent<BarraSalud>();
  // Eleven sprites, 0 to 10 inclusive, cut one texture into equal horizontal strips. Sprite 5, for
  // example, starts at 5/11, about 0.455, and is 1/11, about 0.091, high. The loop's bound and
  // both divisors must change together, or the strips would overlap or run off the texture.
  // Pushing them in order makes a sprite's index in the list the number in its name.
  for (int i = 0; i <= 10; ++i) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "salud" + std::to_string(i);
    sprite->texture = "health_bar";
    sprite->uv = Rect{0.f, static_cast<float>(i) / 11.f, 1.f, 1.f / 11.f};
    bar.spritesSalud.push_back(sprite);
  }

  SceneObject& damageCanvas = makeCanvas(world, match_names::kHudDano, canvas_order::kEffects);
  const std::array<Image*, 3> blood = buildBloodOverlay(world, damageCanvas);
  // Switched off once the blood images are in place, so the match opens with a clear view. The
  // health component below still gets the canvas, its scaler and the three images.
  damageCanvas.setActive(false);

  // ---- player health ----
  auto& health = player.root->addComponent<PlayerHealth>();
  health.HudDaño = damageCanvas.getComponent<Canvas>();
  health.textoGameOver = &gameOver.object();
  health.dañoSound = sounds.get("jugador_dano");
  health.sonidoAtacarZombi = sounds.get("jugador_golpe");
  health.sonidoMuerte = sounds.get("jugador_muerte");
  health.screenCanvasDaño = damageCanvas.getComponent<CanvasScaler>();
  health.imageDaño1 = blood[0];
  health.imageDaño2 = blood[1];
  health.imageDaño3 = blood[2];
  health.cameraPlayer = player.camera;

  // ---- match hub ----
  // None of them when the run has them already (a match after the consent scene and the menu).
  std::shared_ptr<AudioMixer> mixer = addRunSingletons(world);
  addSceneMusic(world, mixer);
  SceneObject& hub = world.createObject(match_names::kGameManager);
  hub.addComponent<ManagerWepaons>();
  auto& game = hub.addComponent<GameManager>();
  game.nombreMapa = map.nombreMapa;
  game.dificultad = dificultad;
  // Reads the id the component starts with and replaces it with the one for this map and
  // difficulty, so it must run once: a second pass would feed an already converted id back in.
  game.ScoreGoogleId = leaderboardFor(game.ScoreGoogleId, map.nombreMapa, dificultad);
  game.textDinero = &dinero;
  game.scoreGame = score;
  game.playerHealth = &health;
  game.audioMixer = mixer;
  buildHitMarksHud(world, *player.root, *player.camera, barImage,
                   mixer ? mixer->findGroup(pause_names::kGroupFx) : nullptr);
  // The kit's touch look, touch movement and crosshair, which the settings drive.
  game.playerControl = &player.root->addComponent<TouchInput>();
  game.controllerTouch = &world.createObject("ControlTactil").addComponent<TouchController>();
  game.miraAutoApuntado = &world.createObject("Mira").addComponent<Crosshair>();
  // Takes the touch controller stored in `game` just above, so that assignment has to come first.
  buildTouchControlsHud(world, game.controllerTouch.get());
  buildWaveHud(world, hud, game);
  buildZonePrompts(world, hud);

  // ---- weapons and radiation (what covers the view under the HUD, what is read on it), the shops
  // and the pause menu on canvases of their own ----
  ShootingHud shooting = addShootingToMatch(world, hud, *player.root, *player.camera, hub);
  // The weapon is held in front of the eyes, behind the mask: it goes under the overlays, while its
  // ammunition and switch stay on the HUD.
  shooting.armas->setParent(&weaponCanvas, false);
  // Runs after the shooting setup, which was handed the hub that carries this catalogue.
  if (auto* catalogue = hub.getComponent<ManagerWepaons>()) {
    const BlackMarketSettings& m = map.blackMarket;
    // The pairs hold references, to the catalogue's own weapon pointers and the map's optional
    // capacities, so the loop works on the match's weapons without copying either side.
    const std::pair<std::shared_ptr<Weapons>&, const std::optional<int>&> especiales[] = {
        {catalogue->GunB, m.maximaMunicionGunB},
        {catalogue->MiniGun, m.maximaMunicionMiniGun},
        {catalogue->Laser, m.maximaMunicionLaser},
    };
    for (const auto& [arma, capacidad] : especiales) {
      // A catalogue slot may be empty, and the next lines dereference the weapon.
      if (!arma) continue;
      // The map's capacity replaces the weapon's own before scaling; without one, the weapon's
      // default is what gets scaled. A capacity of 10 becomes 15 at Facil (10 × 1.5) and 8 at
      // Dificil (7.5 rounded up). In the opposite order the map's number would wipe out the
      // difficulty's effect.
      if (capacidad) arma->maximaMunicion = *capacidad;
      applyDifficulty(*arma, dificultad);
    }
  }
  buildRadiationHud(world, overlaysCanvas, hud, game, *player.root);
  buildShopHud(world, shopsCanvas, game, {map.shopZone});
  BlackMarketHudSpec blackMarket;
  blackMarket.zona = map.blackMarketZone;
  // Handed over as the map gives it, unscaled, with the difficulty beside it.
  blackMarket.minutosCerrada = map.blackMarket.MinutosCerrada;
  blackMarket.dificultad = dificultad;
  buildBlackMarketHud(world, shopsCanvas, game, blackMarket);
  buildPauseMenu(world, pauseCanvas, game);

  // ---- wave director ----
  EffectTemplates effects = makeEffectTemplates(world);
  SceneObject& directorObject = world.createObject(match_names::kZombiManager);
  directorObject.addComponent<AudioSource>();
  auto& director = directorObject.addComponent<ZombiManager>();
  director.rutaEscenario = map.rutaEscenario;
  const DirectorSettings& d = map.director;
  // A field the map leaves unset keeps the director's own default. Testing the optional, not its
  // value, lets a map set a field to zero explicitly.
  if (d.spawnTime) director.spawnTime = *d.spawnTime;
  if (d.maxFaseNormal) director.maxFaseNormal = *d.maxFaseNormal;
  if (d.maxFaseEspecial) director.maxFaseEspecial = *d.maxFaseEspecial;
  if (d.MaxZombisNormales) director.MaxZombisNormales = *d.MaxZombisNormales;
  if (d.MaxZombisEspeciales) director.MaxZombisEspeciales = *d.MaxZombisEspeciales;
  if (d.fasesParaEspecial) director.fasesParaEspecial = *d.fasesParaEspecial;
  if (d.incrementoZombisNormal) director.incrementoZombisNormal = *d.incrementoZombisNormal;
  if (d.incrementoZOmbisEspeciales) director.incrementoZOmbisEspeciales = *d.incrementoZOmbisEspeciales;
  if (d.incremetoSaludNormal) director.incremetoSaludNormal = *d.incremetoSaludNormal;
  if (d.incremetoSaludEspecial) director.incremetoSaludEspecial = *d.incremetoSaludEspecial;
  // Must follow the overrides above, which would otherwise replace scaled numbers with raw ones.
  // At Dificil a spawn time of 4 becomes 2.4 and a quota of 10 becomes 13 (12.5 rounded up). It
  // multiplies in place, so a second call would compound: 4 would fall to 1.44.
  applyDifficulty(director, dificultad);
  // Each of the three lists gets this map's routes, so whichever one the director reads, it finds
  // routes that belong to the geometry just built.
  director.rutasVillage = rutas;
  director.rutasCuartel = rutas;
  director.rutasCloacas = rutas;
  director.zombiNormal = &makeZombieTemplate(world, zombiNormalLook(), effects);
  director.zombiNormal2 = &makeZombieTemplate(world, zombiNormal2Look(), effects);
  director.zombiMorado = &makeZombieTemplate(world, zombiMoradoLook(), effects);
  director.zombiVerde = &makeZombieTemplate(world, zombiVerdeLook(), effects);
  director.zombiRadiactivo = &makeZombieTemplate(world, zombiRadiactivoLook(), effects);
  director.zombiMonje = &makeZombieTemplate(world, zombiMonjeLook(), effects);
  // Both player fields hold the same root object, at the feet; the camera goes in separately
  // because it sits at eye height and carries the view.
  director.player = player.root;
  director.playerTransform = player.root;
  director.cameraTransform = player.camera;
  director.particularSangre = effects.sangre;
  director.explosionZombi = effects.explosion;
  director.monedas = effects.moneda;
  director.monjeAparece = effects.humoAparece;
  director.monjeDesaparece = effects.humoDesaparece;
  // The same inactive banner made with the HUD, so the director works on a text that already has
  // its place and colour.
  director.textNextWave = &banner;
  director.sonidoEspecialFase = sounds.get("fase_especial");
  director.sonidoAtacando = sounds.get("zombi_atacando");
  director.sonidoGrunido1 = sounds.get("zombi_grunido1");
  director.sonidoGrunido2 = sounds.get("zombi_grunido2");
  director.sonidoMuerte = sounds.get("zombi_muerte");
  director.sonidoSaliendo = sounds.get("zombi_saliendo");
  director.sonidoSaltando = sounds.get("zombi_saltando");
}

}  // namespace asedio
