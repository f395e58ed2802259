// LoadScene: the main menu loaded in the background, with its progress for a display bound to it.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Scenes.h"

namespace asedio {

class LoadScene : public Component {
 public:
  std::shared_ptr<const SceneLoad> cargaNivel;  // the running load, once started

  // Starts loading the main menu; the world switches to it when the load completes. A press while
  // a load is running changes nothing.
  void CargaEscena();
  // 0 to 1 while a load exists, 0 before CargaEscena.
  float GetProgress() const { return cargaNivel ? cargaNivel->progress() : 0.f; }
};

}  // namespace asedio
