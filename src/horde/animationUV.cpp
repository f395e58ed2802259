// animationUV: facing the camera, choosing the view, playing clips and clamping the quad's height.
#include "horde/animationUV.h"

#include <array>

#include "platform/physics/Rigidbody.h"

namespace asedio {

namespace {
// Facing and the view choice are cheap but not free: a crowd of zombies does them every 4th frame.
constexpr int kFramesPorActualizacion = 4;
// The quad's highest local height, so a clip cannot lift the picture off the ground.
constexpr float kAlturaMaximaQuad = 0.05f;
}  // namespace

void animationUV::onCreate() {
  myTransform = object().findChild("Zombi");
  // The last renderer named "Zombi" wins, as the quad is the deepest picture of the zombie.
  myRenderer.reset();
  for (Renderer* r : object().getComponentsInChildren<Renderer>(true)) {
    if (r->object().name == "Zombi") myRenderer = r;
  }
  Rigidbody* body = getComponentInParent<Rigidbody>();
  rigiBodyTrans = body ? Ref<SceneObject>(&body->object()) : Ref<SceneObject>();
  AnimationComponent = getComponent<Animation>();
}

void animationUV::onFrame() {
  if (!TransformCamera) return;
  if (++updates < kFramesPorActualizacion) return;
  updates = 0;

  miraCamara();
  if (rigiBodyTrans) {
    direccion = TransformCamera->transform().inverseTransformDirection(rigiBodyTrans->transform().forward());
  }
  if (AnimationComponent && (AnimationComponent->isPlaying("morir") || AnimationComponent->isPlaying("salir"))) {
    ponOffset({offsetX, offsetY});
    return;
  }
  if (std::optional<SectorZombi> sector = sectorZombi(direccion)) ponOffset(offsetDe(*sector));
}

void animationUV::miraCamara() {
  if (!myTransform) return;
  Transform& quad = myTransform->transform();
  quad.lookAt(TransformCamera->transform().position(), quad.up());
  const glm::vec3 f = quad.forward();
  const glm::vec3 plano{-f.x, 0.f, -f.z};
  // A camera straight above or below leaves no horizontal heading to stand the quad on.
  if (glm::dot(plano, plano) > 1e-12f) quad.setRotation(Transform::lookRotation(glm::normalize(plano)));
}

glm::vec2 animationUV::offsetDe(SectorZombi sector) const {
  // In the order of SectorZombi.
  const std::array<glm::vec2, 8> offsets{{
      {offsetX, offsetY},
      {offsetXA, offsetYA},
      {offsetXI, offsetYI},
      {offsetXD, offsetYD},
      {offsetXFd, offsetYFd},
      {offsetXFi, offsetYFi},
      {offsetXAd, offsetYAd},
      {offsetXAi, offsetYAi},
  }};
  return offsets.at(static_cast<std::size_t>(sector));
}

void animationUV::ponOffset(glm::vec2 offset) {
  if (myRenderer) myRenderer->material().mainTextureOffset = offset;
}

void animationUV::Play(const std::string& animacionPlay, float velocidad) {
  if (!AnimationComponent) AnimationComponent = getComponent<Animation>();
  if (!AnimationComponent) return;
  if (AnimationComponent->isPlaying(animacionPlay)) return;
  for (AnimationState& state : AnimationComponent->states()) state.speed = velocidad;
  AnimationComponent->Play(animacionPlay);
}

void animationUV::CorrigeAlturaQuad() {
  if (!myTransform) return;
  Transform& quad = myTransform->transform();
  if (quad.position().y <= kAlturaMaximaQuad) return;
  const glm::vec3 local = quad.localPosition();
  quad.setLocalPosition({local.x, kAlturaMaximaQuad, local.z});
}

}  // namespace asedio
