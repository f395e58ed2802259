// Ruta: one zombie route — where it comes out, where it heads first, and the window it goes for.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace asedio {

struct Ruta {
  Ref<SceneObject> Salida;
  Ref<SceneObject> Intermedio;
  Ref<SceneObject> Entrada;
};

}  // namespace asedio
