// CambioArma: the on-screen weapon-switch button — swaps main and secondary weapon when there is one.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

class ManagerWepaons;

class CambioArma : public Component {
 public:
  CambioArma() = default;
  // Out of line: the catalogue reference needs ManagerWepaons complete.
  CambioArma(const CambioArma& other);
  ~CambioArma() override;

  // The scene object that carries the weapon catalogue (the match hub's).
  Ref<SceneObject> gameManager;
  Ref<ManagerWepaons> managerWeapon;

  void onCreate() override;
  // The button's press: a switch only while the secondary slot holds a weapon.
  void RealizaCambioArma();
};

}  // namespace asedio
