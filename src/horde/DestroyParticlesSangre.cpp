// DestroyParticlesSangre: the effect's object goes as soon as its emitter stops playing.
#include "horde/DestroyParticlesSangre.h"

#include "platform/core/World.h"

namespace asedio {

void DestroyParticlesSangre::onStart() { particulas = getComponent<ParticleSystem>(); }

void DestroyParticlesSangre::onFrame() {
  // Without an emitter there is nothing to wait for and nothing to decide: the effect stays.
  if (particulas && !particulas->isPlaying()) world().destroy(object());
}

}  // namespace asedio
