// Coins: their hop, their pick-up by the player only, and a lifetime that counts game time.
#include <gtest/gtest.h>

#include "match/ControlMonedas.h"
#include "match/DestroyMonedas.h"
#include "match/MatchTestWorld.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/visual/MeshRenderer.h"

namespace asedio::test {
namespace {

// Gives each coin test a fresh match with a hub, a coin template and helpers to drop coins and
// place tagged blocks. Some tests hand a made-up touch straight to the coin, others let physics
// bring coin and block together. The outcome is read from the hub's money and from whether the
// coin object still exists.
struct CoinScene {
  MatchTestWorld match;
  GameManager& hub = match.addHub();
  // Members are initialised in the order they are declared, and makeTemplate uses match, so match
  // has to stay above this line.
  SceneObject& coinTemplate = makeTemplate();

  SceneObject& makeTemplate() {
    SceneObject& coin = match.world.createTemplate("Moneda");
    coin.addComponent<Rigidbody>();
    coin.addComponent<SphereCollider>(0.2f);
    coin.addComponent<MeshRenderer>();
    // The clip gives the pick-up something to play, which the isPlaying check relies on.
    coin.addComponent<AudioSource>().clip = AudioClip::tone("moneda", 880.f, 0.3f);
    coin.addComponent<ControlMonedas>();
    coin.addComponent<DestroyMonedas>();
    return coin;
  }
  SceneObject& drop(glm::vec3 at) { return match.world.instantiate(coinTemplate, at, glm::quat(1.f, 0.f, 0.f, 0.f)); }
  SceneObject& block(const char* name, const char* tag, glm::vec3 at) {
    SceneObject& o = match.world.createObject(name);
    o.tag = tag;
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>(glm::vec3(4.f, 1.f, 4.f));
    return o;
  }
};

TEST(Coin, HopsUpAndAwayFromAPointBesideIt) {
  CoinScene scene;
  SceneObject& coin = scene.drop({0.f, 5.f, 0.f});
  auto* body = coin.getComponent<Rigidbody>();
  // Without gravity the speed after one step comes from the hop alone.
  body->setUseGravity(false);
  scene.match.world.step(0.02f);
  glm::vec3 v = body->velocity();
  EXPECT_GT(v.y, 0.f);
  EXPECT_LT(v.x, 0.f);  // the blast centre lies at +x and +z of the coin
  EXPECT_LT(v.z, 0.f);
  // Nothing in the scene sets this reference, so the coin must have found the hub by itself.
  EXPECT_EQ(coin.getComponent<ControlMonedas>()->myGameManager.get(), &scene.hub);
}

TEST(Coin, OnlyThePlayerCollectsItForFiveMoney) {
  struct Case {
    const char* tag;
    bool collects;
  };
  for (Case c : {Case{"Player", true}, Case{"Untagged", false}, Case{"Ventanas", false}, Case{"Escenario", false}}) {
    SCOPED_TRACE(c.tag);
    CoinScene scene;
    // The block stands far from the coin, so the only touch is the one passed in by hand.
    SceneObject& other = scene.block("Toca", c.tag, {50.f, -10.f, 0.f});
    SceneObject& coin = scene.drop({0.f, 5.f, 0.f});
    Collision touch;
    touch.collider = other.getComponent<BoxCollider>();
    coin.getComponent<ControlMonedas>()->onCollisionEnter(touch);

    // The match starts with 100 money and a coin adds 5; kills and score stay at zero.
    EXPECT_EQ(scene.hub.GetDineroPlayer(), c.collects ? 105 : 100);
    EXPECT_EQ(scene.hub.GetDeadsZombi(), 0);
    EXPECT_EQ(scene.hub.GetScorePlayer(), 0);
    // A collected coin is hidden and stops colliding at once, but its object stays while the sound
    // plays.
    EXPECT_EQ(coin.getComponent<MeshRenderer>()->enabled(), !c.collects);
    EXPECT_EQ(coin.getComponent<Rigidbody>()->detectCollisions(), !c.collects);
    EXPECT_EQ(coin.getComponent<AudioSource>()->isPlaying(), c.collects);

    // The Ref turns false once the object is destroyed. The checks at 1.9 and 2.1 seconds enclose
    // the 2 second delay.
    Ref<SceneObject> ref = &coin;
    scene.match.world.runSeconds(1.9f);
    EXPECT_TRUE(ref);
    scene.match.world.runSeconds(0.2f);
    EXPECT_EQ(static_cast<bool>(ref), !c.collects);  // a collected coin goes 2 seconds later
  }
}

TEST(Coin, FallingOntoThePlayerPaysOnce) {
  CoinScene scene;
  scene.block("Player", "Player", {0.f, 0.f, 0.f});
  Ref<SceneObject> coin = &scene.drop({0.f, 2.f, 0.f});
  scene.match.world.runSeconds(1.5f);
  EXPECT_EQ(scene.hub.GetDineroPlayer(), 105);
  // The longer run outlasts the removal delay and shows that no second payment follows.
  scene.match.world.runSeconds(3.f);
  EXPECT_FALSE(coin);
  EXPECT_EQ(scene.hub.GetDineroPlayer(), 105);
}

TEST(Coin, FallingOntoSceneryStays) {
  CoinScene scene;
  scene.block("Suelo", "Escenario", {0.f, 0.f, 0.f});
  Ref<SceneObject> coin = &scene.drop({0.f, 2.f, 0.f});
  // Five seconds is well past the 2 second removal, so a coin wrongly collected would be gone.
  scene.match.world.runSeconds(5.f);
  EXPECT_TRUE(coin);
  EXPECT_EQ(scene.hub.GetDineroPlayer(), 100);
}

TEST(Coin, AnUncollectedCoinLastsFortySecondsOfGameTime) {
  CoinScene scene;
  scene.block("Suelo", "Escenario", {0.f, 0.f, 0.f});
  // Letting the clock run first tells a lifetime counted from birth from a fixed time: the coin
  // ends near 43, not at 40.
  scene.match.world.runSeconds(3.f);
  float born = scene.match.world.time().time();
  SceneObject& coin = scene.drop({0.f, 1.f, 0.f});
  EXPECT_FLOAT_EQ(coin.getComponent<DestroyMonedas>()->timeDestroy, born + 40.f);
  Ref<SceneObject> ref = &coin;

  scene.match.world.runSeconds(20.f);
  scene.match.world.time().setTimeScale(0.f);  // a paused match: real time runs, the coin does not age
  scene.match.world.runSeconds(100.f);
  EXPECT_TRUE(ref);
  scene.match.world.time().setTimeScale(1.f);
  // Game time lived is now 20 + 19.9 = 39.9 seconds, as the 100 paused ones do not count; the last
  // 0.2 pass the limit of 40.
  scene.match.world.runSeconds(19.9f);
  EXPECT_TRUE(ref);
  scene.match.world.runSeconds(0.2f);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace asedio::test
