// The black market's prize draw on its own: how many pictures over how many frames, the order of the
// pictures, and the exit control, all with the match paused as it is while the panel is open.
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "shops/TiendaEspecial.h"

namespace asedio {
namespace {

using State = TiendaEspecial::state;

// Drives a TiendaEspecial panel frame by frame with the time scale at 0 and records which picture
// each frame shows. DrawRig builds the panel and runDraw starts a draw by setting the state to
// solteo, then steps the world until that state is left. The tests compare the recorded pictures
// and frames with a Tuning, whose first four values are fed to the component and whose last two
// are the expected outcome. Between draws they call FinEspecial to end the prize animation and
// IniciaValores to reset the panel, in that order.
struct Tuning {
  int interacciones;
  int reduce;
  int inicio;
  int maxima;
  int pictures;   // steps of one draw
  int lastFrame;  // frame of the last step, counted from the draw's first frame
};

// GoogleTest finds this by argument type and prints a failing parameter as "10/6/1/60" instead of
// raw bytes.
void PrintTo(const Tuning& t, std::ostream* os) {
  *os << t.interacciones << "/" << t.reduce << "/" << t.inicio << "/" << t.maxima;
}

class DrawRig {
 public:
  explicit DrawRig(std::uint64_t seed = 1) : world(config(seed)) {
    {
      World::BuildScope scope(world);
      panel = &world.createObject("HudTiendaEspecial");
      tienda = &panel->addComponent<TiendaEspecial>();
      principal = &world.createObject("ImagenSorteo", panel).addComponent<Image>();
      exit = &world.createObject("Salir", panel).addComponent<Button>();
      for (const char* name : {"sorteo_gunb", "sorteo_minigun", "sorteo_laser"}) {
        // The order fixes the meaning of every index here: 0 is GunB, 1 is MiniGun and 2 is Laser.
        // The names array in the prize animation test follows the same order.
        tienda->imagenAnimacion.push_back(std::make_shared<Sprite>(Sprite{name, name}));
      }
      tienda->principal = principal;
      tienda->buttonExit = exit;
      tienda->animacionGun = &world.createObject("AnimacionGunB", panel);
      tienda->animacionMiniGun = &world.createObject("AnimacionMiniGun", panel);
      tienda->animacionLaser = &world.createObject("AnimacionLaser", panel);
      tienda->gameObjectEspecial = &world.createObject("Oferta", panel);
      tienda->gameObjectVideos = &world.createObject("Videos", panel);
      panel->setActive(false);
    }
    // The shop pauses the match before the panel shows; the draw must not care.
    world.time().setTimeScale(0.f);
    panel->setActive(true);
  }

  // Static because it supplies the argument for world, the first member, before the rest of the
  // rig is initialised.
  static WorldConfig config(std::uint64_t seed) {
    WorldConfig c;
    c.seed = seed;
    return c;
  }

  // Index of the picture shown, or -1 when the frame showed none.
  int takePicture() {
    auto shown = principal->sprite;
    // Cleared after each reading so that a sprite seen next time must have been set since. Without
    // this, a picture held for several frames would count once per frame.
    principal->sprite = nullptr;
    for (std::size_t i = 0; i < tienda->imagenAnimacion.size(); ++i) {
      if (shown == tienda->imagenAnimacion[i]) return static_cast<int>(i);
    }
    return -1;
  }

  // The two vectors run in parallel: frames[i] is when pictures[i] appeared. An endFrame of -1
  // means the draw was still running when the frame limit came.
  struct Draw {
    std::vector<int> pictures;
    std::vector<int> frames;  // the frame of each picture, from 1
    int endFrame = -1;        // the frame at which the state left solteo
  };

  // Runs a whole draw, frame by frame, from the video's end to the prize animation.
  Draw runDraw(int maxFrames = 2000) {
    Draw draw;
    // Setting the state stands in for a finished video; the draw itself advances only in the steps
    // below.
    tienda->StateTiendaEspecial(State::solteo);
    for (int frame = 1; frame <= maxFrames; ++frame) {
      world.step();
      // Read before the state is checked, because the step that shows the last picture also leaves
      // solteo. Checking first would lose the prize picture.
      int picture = takePicture();
      if (picture >= 0) {
        draw.pictures.push_back(picture);
        draw.frames.push_back(frame);
      }
      if (tienda->StateTiendaEspecial() != State::solteo) {
        draw.endFrame = frame;
        break;
      }
    }
    return draw;
  }

  World world;
  SceneObject* panel = nullptr;
  TiendaEspecial* tienda = nullptr;
  Image* principal = nullptr;
  Button* exit = nullptr;
};

class DrawTimingTest : public ::testing::TestWithParam<Tuning> {};

TEST_P(DrawTimingTest, PicturesAndFramesFollowThePasses) {
  const Tuning t = GetParam();
  DrawRig rig;
  rig.tienda->interacciones = t.interacciones;
  rig.tienda->ReduceVelocidadFremes = t.reduce;
  rig.tienda->velocidadInicioFrames = t.inicio;
  rig.tienda->maximaVelocidadFrames = t.maxima;
  // The panel became active with the default tuning, so the running counters must be reset to take
  // up the values just written.
  rig.tienda->IniciaValores();

  DrawRig::Draw draw = rig.runDraw();

  // Must be an ASSERT: front() and back() below are undefined on an empty vector.
  ASSERT_EQ(static_cast<int>(draw.pictures.size()), t.pictures);
  EXPECT_EQ(draw.frames.front(), 1) << "the first picture comes at the draw's first frame";
  EXPECT_EQ(draw.frames.back(), t.lastFrame);
  EXPECT_EQ(draw.endFrame, t.lastFrame) << "the step that shows the prize ends the draw";
  EXPECT_EQ(rig.tienda->StateTiendaEspecial(), State::animacion);
  EXPECT_EQ(rig.tienda->seleccion, draw.pictures.back()) << "the last picture is the prize";

  // Nothing more is drawn while the prize animation waits for its end.
  for (int i = 0; i < 200; ++i) {
    rig.world.step();
    ASSERT_EQ(rig.takePicture(), -1);
  }
}

// The last two numbers are pictures and final frame. 3/2/1/6 expects 4 pictures with the last on
// frame 12, and 1/1/1/3 expects 2 with the last on frame 4. For the defaults, 1036 frames / 60
// gives about 17.3 s.
INSTANTIATE_TEST_SUITE_P(Tunings, DrawTimingTest,
                         ::testing::Values(Tuning{10, 6, 1, 60, 46, 1036},  // the defaults: about 17 s at 60 fps
                                           Tuning{3, 2, 1, 6, 4, 12}, Tuning{1, 1, 1, 3, 2, 4}));

// Sets no tuning, unlike the parameterised test, so a changed default in the component is caught
// here.
TEST(TiendaEspecialDraw, DefaultsGiveFortySixPicturesOverTenThirtySixFrames) {
  DrawRig rig;
  EXPECT_EQ(rig.tienda->interacciones, 10);
  EXPECT_EQ(rig.tienda->ReduceVelocidadFremes, 6);
  EXPECT_EQ(rig.tienda->velocidadInicioFrames, 1);
  EXPECT_EQ(rig.tienda->maximaVelocidadFrames, 60);
  DrawRig::Draw draw = rig.runDraw();
  EXPECT_EQ(draw.pictures.size(), 46u);
  EXPECT_EQ(draw.endFrame, 1036);
  // The rig sets the time scale to 0 before its first step, so game time can stay at exactly 0
  // through all 1036 frames.
  EXPECT_FLOAT_EQ(rig.world.time().time(), 0.f) << "the whole draw ran with the match paused";
}

TEST(TiendaEspecialDraw, NoPictureFollowsItselfAndNoDrawOpensOnThePreviousPrize) {
  // The pictures depend on the seed, so one run proves little: 25 seeds with 3 rounds each check
  // 75 draws, each with 45 neighbouring pairs.
  for (std::uint64_t seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE(seed);
    DrawRig rig(seed);
    int previousPrize = 0;  // the match's first draw never opens on 0
    for (int round = 0; round < 3; ++round) {
      DrawRig::Draw draw = rig.runDraw();
      ASSERT_EQ(draw.pictures.size(), 46u);
      EXPECT_NE(draw.pictures.front(), previousPrize) << "round " << round;
      for (std::size_t i = 1; i < draw.pictures.size(); ++i) {
        ASSERT_NE(draw.pictures[i], draw.pictures[i - 1]) << "round " << round << ", picture " << i;
      }
      // The last picture is the prize, and the next round must not open on it.
      previousPrize = draw.pictures.back();
      // The panel is closed and opened again for the next video.
      rig.tienda->FinEspecial();
      // FinEspecial leaves the state at premio and this frame moves it on to esperando.
      // IniciaValores does not touch the state, so it could not do that itself.
      rig.world.step();
      rig.tienda->IniciaValores();
    }
  }
}

TEST(TiendaEspecialDraw, ExitStaysLockedFromTheFirstFrameUntilThePrizeAnimationEnds) {
  DrawRig rig;
  ASSERT_TRUE(rig.exit->interactable);
  rig.tienda->StateTiendaEspecial(State::solteo);
  rig.world.step();
  EXPECT_FALSE(rig.exit->interactable) << "locked at the draw's first frame";

  while (rig.tienda->StateTiendaEspecial() == State::solteo) rig.world.step();
  // The prize animation does not end by itself in these frames; only FinEspecial below releases
  // the exit.
  rig.world.runFrames(30);
  EXPECT_FALSE(rig.exit->interactable) << "still locked while the prize animation plays";

  rig.tienda->FinEspecial();
  EXPECT_TRUE(rig.exit->interactable);
  EXPECT_EQ(rig.tienda->StateTiendaEspecial(), State::premio);
  rig.world.step();
  EXPECT_EQ(rig.tienda->StateTiendaEspecial(), State::esperando) << "the prize goes out at the next frame";
}

TEST(TiendaEspecialDraw, PrizeAnimationReplacesTheOfferUntilThePanelIsReset) {
  const char* names[] = {"AnimacionGunB", "AnimacionMiniGun", "AnimacionLaser"};
  DrawRig rig(7);
  rig.runDraw();
  rig.world.step();
  const int prize = rig.tienda->seleccion;
  EXPECT_FALSE(rig.tienda->gameObjectEspecial->activeSelf());
  EXPECT_FALSE(rig.tienda->gameObjectVideos->activeSelf());
  // Exactly one animation may be active, the one whose index equals the prize.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rig.panel->findChild(names[i])->activeSelf(), i == prize) << names[i];
  }

  rig.tienda->FinEspecial();
  // Two frames take the state past premio, so this shows that handing out the prize does not hide
  // its animation.
  rig.world.runFrames(2);
  EXPECT_TRUE(rig.panel->findChild(names[prize])->activeSelf()) << "the prize stays on show until closing";

  rig.tienda->IniciaValores();
  EXPECT_TRUE(rig.tienda->gameObjectEspecial->activeSelf());
  EXPECT_TRUE(rig.tienda->gameObjectVideos->activeSelf());
  for (const char* name : names) EXPECT_FALSE(rig.panel->findChild(name)->activeSelf()) << name;
  // The counters return to their tuning: 10 from interacciones and 1 from velocidadInicioFrames.
  EXPECT_EQ(rig.tienda->pasada, 1);
  EXPECT_EQ(rig.tienda->countInteracciones, 10);
  EXPECT_EQ(rig.tienda->velocidad, 1);
  EXPECT_EQ(rig.tienda->StateTiendaEspecial(), State::esperando) << "the state is left as it was";
  EXPECT_EQ(rig.tienda->seleccion, prize);
  // The reset keeps the prize as the previous selection, which is what a following draw must not
  // open on.
  EXPECT_EQ(rig.tienda->seleccionAnterior, prize);
}

TEST(TiendaEspecialDraw, FirstShowingWaitsForAVideoWithTheOfferUp) {
  DrawRig rig;
  EXPECT_EQ(rig.tienda->StateTiendaEspecial(), State::esperando);
  EXPECT_TRUE(rig.tienda->gameObjectEspecial->activeSelf());
  EXPECT_TRUE(rig.tienda->gameObjectVideos->activeSelf());
  EXPECT_FALSE(rig.tienda->animacionGun->activeSelf());
  rig.world.runFrames(100);
  // One reading covers all 100 frames, since the rig clears the sprite only in takePicture.
  EXPECT_EQ(rig.takePicture(), -1) << "no draw without a finished video";
  EXPECT_TRUE(rig.exit->interactable);
}

}  // namespace
}  // namespace asedio
