// The six zombie templates and the effect templates (blood, burst, coin, monk smoke, fireball).
//
// A zombie: on the root a navigation agent, a dynamic body without gravity (the agent moves it; the
// window jump pushes it), a solid capsule, an audio source, the clip player with "salir", "andar",
// "saltar", "saltarMonje" and "morir" and their clip events, and the game components; below it the
// "HeadZombi" and "BodyZombi" hit boxes, the billboard quad "Zombi" and the attack volume.
#pragma once

#include <string>

#include <glm/vec4.hpp>

namespace asedio {

class World;
class SceneObject;

struct ZombieLook {
  std::string templateName;  // "ZombiNormal", …
  std::string texture;       // procedural picture sheet
  int liveDefault = 2;
  int dinero = 2;
  float speed = 2.f;
  bool radioactive = false;
  bool monk = false;
};

struct EffectTemplates {
  SceneObject* sangre = nullptr;
  SceneObject* explosion = nullptr;
  SceneObject* moneda = nullptr;
  SceneObject* humoAparece = nullptr;
  SceneObject* humoDesaparece = nullptr;
  SceneObject* fireball = nullptr;
};

SceneObject& makeZombieTemplate(World& world, const ZombieLook& look, const EffectTemplates& effects);

// The zombie picture's frame inside its view cell (cell units): the frame of the clip the zombie plays
// (its Animation, on a parent of the quad) has reached; the whole cell for a quad nothing animates.
// The zombie billboard's material hands it to the renderer as its sheet.
glm::vec4 zombieSheetFrame(const SceneObject& quad);
EffectTemplates makeEffectTemplates(World& world);

// The six zombies of the horde, in the director's order.
ZombieLook zombiNormalLook();
ZombieLook zombiNormal2Look();
ZombieLook zombiMoradoLook();
ZombieLook zombiVerdeLook();
ZombieLook zombiRadiactivoLook();
ZombieLook zombiMonjeLook();

}  // namespace asedio
