// Every texture the game's scenes name has a painted picture: the match scenes of the three map files
// are built and every material, sprite and sprite list they hold is looked up.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/GameScenes.h"
#include "content/MatchScene.h"
#include "horde/EnemyHealth.h"
#include "horde/FireMonje.h"
#include "horde/ZombiManager.h"
#include "maps/TestMap.h"
#include "match/GameManager.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/visual/Renderer.h"
#include "player/BarraSalud.h"
#include "player/ManagerWepaons.h"
#include "player/Weapons.h"
#include "procedural/art/Picture.h"
#include "shops/ActiveTiendaEspecial.h"
#include "shops/TiendaEspecial.h"
#include "support/TempDataFolder.h"

namespace asedio {
namespace {

// Null sprites and sprites without a texture name are passed over, so callers can hand in optional
// picture fields unchecked. The set drops repeats.
void addSprite(std::set<std::string>& names, const std::shared_ptr<const Sprite>& sprite) {
  if (sprite && !sprite->texture.empty()) names.insert(sprite->texture);
}

// Collects the material textures in the object's subtree. The scene walk calls this for each live
// object, so a nested renderer can be met again through its ancestors; the set makes that
// harmless.
void addRenderers(std::set<std::string>& names, const SceneObject& root) {
  for (Renderer* r : root.getComponentsInChildren<Renderer>(true)) {
    if (r->sharedMaterial && !r->sharedMaterial->textureName.empty()) names.insert(r->sharedMaterial->textureName);
  }
}

// The texture names a built match scene uses, including those held only by templates and sprite lists.
std::set<std::string> texturesOfScene(World& world) {
  std::set<std::string> names;
  for (SceneObject* o : world.liveObjects()) {
    addRenderers(names, *o);
    for (Image* image : o->getComponents<Image>()) addSprite(names, image->sprite);
    for (BarraSalud* bar : o->getComponents<BarraSalud>())
      for (const auto& s : bar->spritesSalud) addSprite(names, s);
    for (GameManager* hub : o->getComponents<GameManager>()) {
      // Despite their names, these two fields hold sprites, so they go through the same path as
      // any picture.
      addSprite(names, hub->soundSi);
      addSprite(names, hub->soundNo);
    }
    for (ActiveTiendaEspecial* shop : o->getComponents<ActiveTiendaEspecial>()) {
      addSprite(names, shop->IconoAtaulAbierto);
      addSprite(names, shop->IconoAtaulCerrado);
    }
    for (TiendaEspecial* shop : o->getComponents<TiendaEspecial>())
      for (const auto& s : shop->imagenAnimacion) addSprite(names, s);
    for (ManagerWepaons* catalogue : o->getComponents<ManagerWepaons>()) {
      // The list holds the addresses of the catalogue's fields: *field is the shared pointer and
      // (*field)->weapon the record's frames. It is kept by hand, so a weapon field added to
      // ManagerWepaons must be added here too or its frames go unchecked.
      for (const auto* field : {&catalogue->Colt, &catalogue->Garand, &catalogue->Sten, &catalogue->Thonpson,
                                &catalogue->Brownig, &catalogue->M18, &catalogue->GunB, &catalogue->MiniGun,
                                &catalogue->Laser}) {
        // An empty catalogue slot is allowed; only filled ones are followed.
        if (!*field) continue;
        for (const auto& s : (*field)->weapon) addSprite(names, s);
        for (const auto& s : (*field)->reload) addSprite(names, s);
      }
    }
    for (ZombiManager* director : o->getComponents<ZombiManager>()) {
      // Same scheme as the weapon list: *zombie is the Ref and **zombie the object it refers to. A
      // new zombie kind needs an entry here.
      for (const Ref<SceneObject>* zombie : {&director->zombiNormal, &director->zombiNormal2, &director->zombiMorado,
                                             &director->zombiVerde, &director->zombiRadiactivo,
                                             &director->zombiMonje}) {
        if (!*zombie) continue;
        addRenderers(names, **zombie);
        // The coin a zombie drops and the monk's fireball are templates reached only through it.
        if (auto* health = (*zombie)->getComponent<EnemyHealth>(); health && health->moneda)
          addRenderers(names, *health->moneda);
        if (auto* monk = (*zombie)->getComponent<FireMonje>(); monk && monk->fireball)
          addRenderers(names, *monk->fireball);
      }
    }
  }
  return names;
}

// The world ends with this call, so the result is a set of copied names that holds nothing from
// the scene. One step runs first, so the names are those in use after a frame.
std::set<std::string> texturesOfMatch(const MapLayout& map) {
  World world;
  buildMatchScene(world, map);
  world.step();
  return texturesOfScene(world);
}

TEST(PaintTexture, EveryTextureTheMatchScenesUseIsPainted) {
  std::string error;
  const auto maps = loadGameMaps(error);
  // Stops the test here, because the lines below dereference maps.
  ASSERT_TRUE(maps) << error;
  std::set<std::string> names;
  for (const MapLayout& map : {maps->layouts[0], maps->layouts[1], maps->layouts[2], testMapLayout()}) {
    const std::set<std::string> used = texturesOfMatch(map);
    names.insert(used.begin(), used.end());
  }
  // The scenes before the match: consent and the main menu.
  const test::TempDataFolder scratch("art-scenes");
  // The scratch folder is declared outside the loop, so it outlives both worlds, which share this
  // data path.
  const std::filesystem::path dataDir = scratch / "data";
  for (int scene : {0, 1}) {
    WorldConfig config;
    config.dataDir = dataDir;
    World world(config);
    registerGameScenes(world, *maps);
    // An index with no registered scene is skipped, not counted as a failure.
    if (!world.hasScene(scene)) continue;
    ASSERT_TRUE(world.loadSceneNow(scene));
    world.step();
    const std::set<std::string> used = texturesOfScene(world);
    names.insert(used.begin(), used.end());
  }
  // The scenes reach the zombies, the weapons, the map surfaces and the HUD, or the walk missed something.
  for (const char* expected : {"zombi_monje", "weapon_GunB", "sewer_brick", "health_bar", "coin", "fireball",
                               "ataul_abierto", "sorteo_laser", "icon_sound_off", "wall"}) {
    EXPECT_TRUE(names.count(expected)) << expected << " was not found in the scenes";
  }
  for (const std::string& name : names) {
    const auto picture = paintTexture(name);
    // Ends the test at the first name without a picture, since the checks after it read through
    // the pointer.
    ASSERT_NE(picture, nullptr) << "no picture for texture \"" << name << "\"";
    EXPECT_FALSE(picture->empty()) << name;
    int opaque = 0;
    // Pixels take four values with alpha last, so the loop reads indices 3, 7, 11 and so on; a
    // picture of two pixels has 8 values and is read at 3 and 7. One pixel with alpha above 0 is
    // enough to pass.
    for (std::size_t i = 3; i < picture->rgba.size(); i += 4) opaque += picture->rgba[i] > 0 ? 1 : 0;
    EXPECT_GT(opaque, 0) << "texture \"" << name << "\" is blank";
  }
}

TEST(PaintTexture, EveryListedNameGivesOneSharedWellFormedPicture) {
  std::set<std::string> seen;
  for (const std::string& name : paintedTextureNames()) {
    // insert reports false in second when the name is already in the set, which is how a repeated
    // entry shows up.
    EXPECT_TRUE(seen.insert(name).second) << name << " listed twice";
    const auto first = paintTexture(name);
    ASSERT_NE(first, nullptr) << name;
    // The product is worked out in int before the cast; 2048 by 2048 gives 16777216, which fits
    // easily.
    EXPECT_EQ(first->rgba.size(), static_cast<std::size_t>(first->width * first->height * 4)) << name;
    EXPECT_LE(first->width, 2048) << name;
    // Compares pointers, not pixels: a second call must return the very same picture, so an equal
    // repaint would fail.
    EXPECT_EQ(paintTexture(name), first) << name << " painted twice";
  }
  // An unknown name gives null instead of a substitute picture, which is what lets the scene test
  // notice a texture that has no painting.
  EXPECT_EQ(paintTexture("no_such_texture"), nullptr);
  EXPECT_EQ(paintTexture(""), nullptr);
}

}  // namespace
}  // namespace asedio
