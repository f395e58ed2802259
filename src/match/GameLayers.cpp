// Naming the game's physics layers.
#include "match/GameLayers.h"

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace asedio {

void touchesOnlyThePlayer(World& world, int layer) {
  PhysicsWorld& physics = world.system<PhysicsWorld>();
  for (int other = 0; other < Layers::kCount; ++other) {
    if (other != layers::kPlayer) physics.setLayersCollide(layer, other, false);
  }
}

SceneObject& makePlayerZone(World& world, const char* name, int layer, glm::vec3 center, glm::vec3 size) {
  world.layers().setName(layer, "ZonaTienda");
  touchesOnlyThePlayer(world, layer);
  SceneObject& zone = world.createObject(name);
  zone.setLayer(layer);
  zone.transform().setPosition(center);
  zone.addComponent<BoxCollider>(size).setTrigger(true);
  return zone;
}

void nameGameLayers(World& world) {
  Layers& l = world.layers();
  l.setName(layers::kEscenario, "Escenario");
  l.setName(layers::kHeadZombi, "HeadZombi");
  l.setName(layers::kBodyZombi, "BodyZombi");
  l.setName(layers::kPlayer, "Player");
  l.setName(layers::kZombi, "Zombi");
  l.setName(layers::kTriggers, "Triggers");
  l.setName(layers::kEffects, "Effects");
  l.setName(layers::kAtaque, "AtaqueZombi");
  l.setName(layers::kBarrera, "BarreraJugador");

  PhysicsWorld& physics = world.system<PhysicsWorld>();
  // The attack volume hears the player alone, so another zombie walking through it changes nothing.
  touchesOnlyThePlayer(world, layers::kAtaque);
  // The house keeps its player in: zombies still leap the windows, coins and fireballs fly through,
  // and shots, whose rays name the layers they meet, never see these walls.
  touchesOnlyThePlayer(world, layers::kBarrera);
  // Windows and zones count whole bodies: the capsules of players and zombies, not the hit boxes.
  for (int hitBox : {layers::kHeadZombi, layers::kBodyZombi, layers::kEffects, layers::kEscenario}) {
    physics.setLayersCollide(layers::kTriggers, hitBox, false);
  }
  // Hit boxes are for shots (ray casts, which ignore this table): they push and are pushed by nothing,
  // so two zombies that meet solve one capsule pair, not nine shape pairs.
  for (int hitBox : {layers::kHeadZombi, layers::kBodyZombi}) {
    for (int other : {layers::kZombi, layers::kHeadZombi, layers::kBodyZombi, layers::kPlayer, layers::kEscenario}) {
      physics.setLayersCollide(hitBox, other, false);
    }
  }
  // Fireballs and coins never touch the zombie that threw or dropped them, nor any other.
  for (int zombie : {layers::kZombi, layers::kHeadZombi, layers::kBodyZombi}) {
    physics.setLayersCollide(layers::kEffects, zombie, false);
  }
}

}  // namespace asedio
