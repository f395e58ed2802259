// The zombie's picture: the sector table, the 4th-frame cadence, facing the camera, the front view
// during "salir" and "morir", Play and the quad's height clamp.
#include <optional>

#include <gtest/gtest.h>

#include "horde/HordeWorld.h"
#include "horde/SectorZombi.h"

namespace asedio::test {
namespace {

// Tests the zombie's picture first as a pure function from direction to sector, then as a
// component running on a small scene of camera, zombie body and child quad. The component takes
// the heading as seen from the camera, picks a sector and writes that sector's texture offset to
// the quad's material. Each view has its own offset here, so the material tells which view was
// chosen. The choice is made on every fourth frame, so tests step four frames before expecting a
// new picture.
struct SectorRow {
  float x, z;
  // Empty when neither axis reaches one half; the component then keeps the picture it has.
  std::optional<SectorZombi> sector;
};

const SectorRow kSectors[] = {
    {0.f, -0.5f, SectorZombi::Frente},           {0.f, -1.f, SectorZombi::Frente},
    {0.f, 0.5f, SectorZombi::Espalda},           {0.49f, 1.f, SectorZombi::Espalda},
    {-0.5f, 0.f, SectorZombi::Izquierda},        {-0.5f, 0.49f, SectorZombi::Izquierda},
    {0.5f, 0.f, SectorZombi::Derecha},           {0.5f, -0.49f, SectorZombi::Derecha},
    {0.5f, -0.5f, SectorZombi::FrenteDerecha},   {-0.5f, -0.5f, SectorZombi::FrenteIzquierda},
    {0.5f, 0.5f, SectorZombi::EspaldaDerecha},   {-0.5f, 0.5f, SectorZombi::EspaldaIzquierda},
    {0.71f, 0.71f, SectorZombi::EspaldaDerecha}, {-0.49f, -0.5f, SectorZombi::Frente},
    {0.49f, 0.49f, std::nullopt},                {-0.49f, -0.49f, std::nullopt},
    {0.f, 0.f, std::nullopt},
};

TEST(SectorZombi, TableWithItsInclusiveHalfBounds) {
  for (const SectorRow& row : kSectors) {
    // The height of 0.7 is beyond the half bound but must have no effect, since just x and z
    // decide the sector.
    EXPECT_EQ(sectorZombi({row.x, 0.7f, row.z}), row.sector) << "x " << row.x << " z " << row.z;
  }
}

// Offsets that tell the eight views apart.
const glm::vec2 kFrente{0.f, 0.1f}, kEspalda{0.1f, 0.2f}, kIzquierda{0.2f, 0.3f}, kDerecha{0.3f, 0.4f},
    kFrenteDerecha{0.4f, 0.5f}, kFrenteIzquierda{0.5f, 0.6f}, kEspaldaDerecha{0.6f, 0.7f}, kEspaldaIzquierda{0.7f, 0.8f};

// Shared scene for the component tests. The world owns all the objects, and the raw pointers are
// borrowed from it for the length of one test.
class AnimationUVTest : public ::testing::Test {
 protected:
  World world;
  SceneObject* camera = nullptr;
  SceneObject* zombie = nullptr;
  SceneObject* quad = nullptr;
  animationUV* uv = nullptr;
  Renderer* picture = nullptr;
  Animation* clips = nullptr;

  // The camera at the origin looking along +Z; the zombie 10 m in front of it.
  void SetUp() override {
    camera = &world.createObject("Camara");
    // Holds back the creation steps until SetUp returns. By then the quad, its renderer, the clip
    // player, the camera and the eight offsets are in place for animationUV to find.
    World::BuildScope scope(world);
    zombie = &world.createObject("zombi");
    zombie->transform().setPosition({0.f, 0.f, 10.f});
    // Keeps the body from falling while frames run, which would change where the zombie stands
    // relative to the camera.
    zombie->addComponent<Rigidbody>().setUseGravity(false);
    clips = &zombie->addComponent<Animation>();
    // A clip started by itself could be "salir", which forces the front view and would hide the
    // result of the heading.
    clips->playAutomatically = false;
    // A hundred seconds is far longer than any test runs, so a clip started by a test is still
    // playing when the picture is checked.
    clips->addClip(AnimationClip::create("salir", 100.f));
    clips->addClip(AnimationClip::create("andar", 1.f, WrapMode::Loop));
    clips->addClip(AnimationClip::create("morir", 100.f));
    quad = &world.createObject("Zombi", zombie);
    picture = &quad->addComponent<MeshRenderer>();
    uv = &zombie->addComponent<animationUV>();
    uv->TransformCamera = camera;
    uv->offsetX = kFrente.x, uv->offsetY = kFrente.y;
    uv->offsetXA = kEspalda.x, uv->offsetYA = kEspalda.y;
    uv->offsetXI = kIzquierda.x, uv->offsetYI = kIzquierda.y;
    uv->offsetXD = kDerecha.x, uv->offsetYD = kDerecha.y;
    uv->offsetXFd = kFrenteDerecha.x, uv->offsetYFd = kFrenteDerecha.y;
    uv->offsetXFi = kFrenteIzquierda.x, uv->offsetYFi = kFrenteIzquierda.y;
    uv->offsetXAd = kEspaldaDerecha.x, uv->offsetYAd = kEspaldaDerecha.y;
    uv->offsetXAi = kEspaldaIzquierda.x, uv->offsetYAi = kEspaldaIzquierda.y;
  }

  // The angles go in as pitch, yaw, roll, although yaw comes first in the parameters because most
  // tests need nothing else.
  void heading(float yawDegrees, float pitchDegrees = 0.f) {
    zombie->transform().setEulerAngles({pitchDegrees, yawDegrees, 0.f});
  }
  glm::vec2 offset() { return picture->material().mainTextureOffset; }
};

TEST_F(AnimationUVTest, CreationFindsTheQuadItsRendererTheBodyAndTheClipPlayer) {
  EXPECT_EQ(uv->myTransform.get(), quad);
  EXPECT_EQ(uv->myRenderer.get(), picture);
  EXPECT_EQ(uv->rigiBodyTrans.get(), zombie);
  EXPECT_EQ(uv->AnimationComponent.get(), clips);
}

// The camera looks along +Z, so a zombie at yaw 0 walks away and shows its back, and at 180 it
// faces the camera. At 45 degrees both x and z are about 0.71, past the half bound, which gives
// the back right diagonal.
TEST_F(AnimationUVTest, PictureFollowsTheHeadingSeenFromTheCamera) {
  const struct {
    float yaw;
    glm::vec2 expected;
  } rows[] = {{180.f, kFrente},       {0.f, kEspalda},          {-90.f, kIzquierda},      {90.f, kDerecha},
              {135.f, kFrenteDerecha}, {-135.f, kFrenteIzquierda}, {45.f, kEspaldaDerecha}, {-45.f, kEspaldaIzquierda}};
  for (const auto& row : rows) {
    heading(row.yaw);
    world.runFrames(4);
    EXPECT_NEAR(offset().x, row.expected.x, 1e-6f) << "yaw " << row.yaw;
    EXPECT_NEAR(offset().y, row.expected.y, 1e-6f) << "yaw " << row.yaw;
  }
}

TEST_F(AnimationUVTest, PictureIsChosenOnEveryFourthFrameOnly) {
  heading(0.f);
  world.runFrames(3);
  EXPECT_EQ(offset(), glm::vec2(0.f)) << "the material's own offset until the first update";
  world.step();
  EXPECT_EQ(offset(), kEspalda);
  heading(90.f);
  world.runFrames(3);
  EXPECT_EQ(offset(), kEspalda);
  // The counter has reached three and nothing has been drawn yet. The fourth frame picks the
  // picture and sets it back to zero.
  EXPECT_EQ(uv->updates, 3);
  world.step();
  EXPECT_EQ(offset(), kDerecha);
  EXPECT_EQ(uv->updates, 0);
}

TEST_F(AnimationUVTest, HeadingAlongTheCamerasVerticalLeavesThePictureAsItWas) {
  heading(90.f);
  world.runFrames(4);
  ASSERT_EQ(offset(), kDerecha);
  heading(0.f, -90.f);  // nose up
  // Eight frames cover two picks. With the nose up the direction lies along y, so no sector
  // matches and the earlier right-hand view must survive both.
  world.runFrames(8);
  EXPECT_EQ(offset(), kDerecha);
  EXPECT_LT(std::abs(uv->direccion.x), 0.5f);
  EXPECT_LT(std::abs(uv->direccion.z), 0.5f);
}

TEST_F(AnimationUVTest, FrontPictureWhileComingOutOrDyingWhateverTheHeading) {
  for (const char* clip : {"salir", "morir"}) {
    heading(0.f);
    // Returns to the back view before each clip, so the front picture expected afterwards has to
    // come from the clip and not from the round before.
    clips->Play("andar");
    world.runFrames(4);
    ASSERT_EQ(offset(), kEspalda);
    clips->Play(clip);
    world.runFrames(4);
    EXPECT_EQ(offset(), kFrente) << clip;
  }
}

TEST_F(AnimationUVTest, QuadStandsUprightFacingTheCamera) {
  camera->transform().setPosition({0.f, 1.6f, 0.f});
  zombie->transform().setPosition({3.f, 0.f, 4.f});
  heading(30.f);
  world.runFrames(4);
  // Seen from above, the camera-to-zombie offset is 3 by 4 with length 5, so forward is 0.6 and
  // 0.8. The camera's height of 1.6 must not tilt the quad, and the zombie's own 30 degree heading
  // must not turn it.
  const glm::vec3 f = quad->transform().forward();
  EXPECT_NEAR(f.x, 0.6f, 1e-4f);
  EXPECT_NEAR(f.y, 0.f, 1e-5f);
  EXPECT_NEAR(f.z, 0.8f, 1e-4f);
  EXPECT_NEAR(quad->transform().up().y, 1.f, 1e-5f);
}

TEST(AnimationUVNoCamera, WithoutACameraTheQuadNeverTurnsAndKeepsItsOffset) {
  World world;
  SceneObject& zombie = world.createObject("zombi");
  zombie.addComponent<Rigidbody>().setUseGravity(false);
  SceneObject& quad = world.createObject("Zombi", &zombie);
  Renderer& picture = quad.addComponent<MeshRenderer>();
  picture.material().mainTextureOffset = {0.25f, 0.5f};
  animationUV& uv = zombie.addComponent<animationUV>();
  zombie.transform().setEulerAngles({0.f, 90.f, 0.f});
  // Long enough for ten picks, so the untouched offset and the counter at zero show that no update
  // ran at all.
  world.runFrames(40);
  EXPECT_EQ(picture.material().mainTextureOffset, glm::vec2(0.25f, 0.5f));
  // Equal to the parent's rotation because the quad's local rotation was never written.
  EXPECT_EQ(quad.transform().rotation(), zombie.transform().rotation());
  EXPECT_EQ(uv.updates, 0);
}

TEST_F(AnimationUVTest, PlayingThePlayingClipChangesNothingAnotherSetsItsSpeedOnEveryStateFirst) {
  uv->Play("andar", 1.49f);
  EXPECT_TRUE(clips->isPlaying("andar"));
  // The speed goes to the states that are not playing as well.
  for (const AnimationState& s : clips->states()) EXPECT_FLOAT_EQ(s.speed, 1.49f) << s.name;
  world.runFrames(10);
  const float time = clips->state("andar")->time;

  // The clip is already running, so the call is ignored as a whole, including the new speed of 3.
  // Callers can repeat the same request without restarting the animation.
  uv->Play("andar", 3.f);
  for (const AnimationState& s : clips->states()) EXPECT_FLOAT_EQ(s.speed, 1.49f) << s.name;
  EXPECT_FLOAT_EQ(clips->state("andar")->time, time) << "not restarted";

  uv->Play("morir", 0.9f);
  EXPECT_TRUE(clips->isPlaying("morir"));
  EXPECT_FALSE(clips->isPlaying("andar"));
  for (const AnimationState& s : clips->states()) EXPECT_FLOAT_EQ(s.speed, 0.9f) << s.name;
}

TEST(AnimationUVPlay, FindsTheClipPlayerWhenAskedBeforeItsOwnCreation) {
  World world;
  SceneObject& zombie = world.createTemplate("zombi");
  zombie.addComponent<Animation>().addClip(AnimationClip::create("salir", 1.f));
  zombie.getComponent<Animation>()->playAutomatically = false;
  animationUV& uv = zombie.addComponent<animationUV>();
  uv.Play("salir", 1.f);  // on the template: no creation step has looked anything up
  EXPECT_EQ(uv.AnimationComponent.get(), zombie.getComponent<Animation>());
}

// The limit is compared with the quad's world height, while the value written is its local y. With
// the root at -1 and a local y of 0.5 the quad stands at -0.5 and is left alone; with the root at
// 0, a local 0.3 is lowered to 0.05. The local x and z are kept.
TEST_F(AnimationUVTest, HeightClampKeepsTheQuadAtMostFiveCentimetresUp) {
  const struct {
    float rootY, localY, expectedLocalY;
  } rows[] = {{0.f, 0.3f, 0.05f}, {0.f, 0.04f, 0.04f}, {0.f, 0.05f, 0.05f}, {-1.f, 0.5f, 0.5f}, {1.f, -0.5f, 0.05f}};
  for (const auto& row : rows) {
    zombie->transform().setPosition({2.f, row.rootY, 10.f});
    quad->transform().setLocalPosition({0.2f, row.localY, -0.3f});
    uv->CorrigeAlturaQuad();
    EXPECT_EQ(quad->transform().localPosition(), glm::vec3(0.2f, row.expectedLocalY, -0.3f))
        << "root " << row.rootY << " local " << row.localY;
  }
}

}  // namespace
}  // namespace asedio::test
