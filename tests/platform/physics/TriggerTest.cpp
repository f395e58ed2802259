// Trigger volumes: who hears enter, stay and exit, how often, and when nothing is heard.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

namespace asedio::test {
namespace {

class PhysicsTrigger : public PhysicsTest {
 protected:
  // A window-like volume 2 m wide across x = 0, and a kinematic body whose box sits on a child
  // object (as a zombie's body part does), sliding along +x at 0.1 m a step from x = -3.
  SceneObject* window = nullptr;
  SceneObject* walker = nullptr;
  SceneObject* part = nullptr;
  Ear* windowEar = nullptr;
  Ear* walkerEar = nullptr;
  Ear* partEar = nullptr;

  void SetUp() override {
    window = &triggerVolume("Ventana", {0.f, 1.f, 0.f}, {2.f, 2.f, 2.f});
    window->tag = "Ventanas";
    windowEar = &window->addComponent<Ear>();
    walker = &world.createObject("Zombi");
    walker->transform().setPosition({-3.f, 1.f, 0.f});
    walker->addComponent<Rigidbody>().setKinematic(true);
    walkerEar = &walker->addComponent<Ear>();
    walker->addComponent<Slide>().perStep = {0.1f, 0.f, 0.f};
    part = &world.createObject("BodyZombi", walker);
    part->addComponent<BoxCollider>(glm::vec3(0.5f));
    partEar = &part->addComponent<Ear>();
  }
};

TEST_F(PhysicsTrigger, EnterOnceStayEveryStepExitOnceToBothObjectsAndTheBodysObject) {
  steps(80);  // x runs from -3 to +5: well through the volume
  for (Ear* ear : {partEar, walkerEar}) {
    EXPECT_EQ(ear->count("enter:Ventana"), 1);
    EXPECT_EQ(ear->count("exit:Ventana"), 1);
  }
  EXPECT_EQ(windowEar->count("enter:BodyZombi"), 1);
  EXPECT_EQ(windowEar->count("exit:BodyZombi"), 1);
  EXPECT_EQ(windowEar->heard.size(), partEar->heard.size()) << "the volume only ever meets the body part";

  // Overlap while |x| < 1.25 (half the volume plus half the box): 25 steps, each heard once, in a
  // row, from the step of the enter to the step before the exit.
  std::vector<double> stays = partEar->times("stay:Ventana");
  ASSERT_EQ(stays.size(), 25u);
  EXPECT_DOUBLE_EQ(stays.front(), partEar->times("enter:Ventana").front());
  for (std::size_t i = 1; i < stays.size(); ++i) EXPECT_NEAR(stays[i] - stays[i - 1], 0.02, 1e-6);
  EXPECT_NEAR(partEar->times("exit:Ventana").front() - stays.back(), 0.02, 1e-6);
  EXPECT_EQ(walkerEar->times("stay:Ventana"), stays);
  EXPECT_EQ(windowEar->times("stay:BodyZombi"), stays);
}

TEST_F(PhysicsTrigger, EnterComesBeforeStayAndStayBeforeExit) {
  steps(80);
  ASSERT_GE(partEar->heard.size(), 3u);
  EXPECT_EQ(partEar->heard.front().what, "enter:Ventana");
  EXPECT_EQ(partEar->heard[1].what, "stay:Ventana");
  EXPECT_EQ(partEar->heard.back().what, "exit:Ventana");
}

TEST_F(PhysicsTrigger, NothingIsReportedAtTimeScaleZero) {
  steps(30);  // x = 0: inside
  int stays = partEar->count("stay:Ventana");
  ASSERT_GT(stays, 0);
  world.time().setTimeScale(0.f);
  world.runFrames(60);
  EXPECT_EQ(partEar->count("stay:Ventana"), stays);
  EXPECT_EQ(windowEar->heard.size(), partEar->heard.size());
  world.time().setTimeScale(1.f);
  steps(1);
  EXPECT_EQ(partEar->count("stay:Ventana"), stays + 1);
}

TEST_F(PhysicsTrigger, DisablingAColliderEndsItsPairsAtOnceAndSilencesIt) {
  steps(30);
  auto* box = part->getComponent<BoxCollider>();
  box->setEnabled(false);
  // The exit is heard there and then, by the volume and by the still-enabled part and body.
  EXPECT_EQ(windowEar->count("exit:BodyZombi"), 1);
  EXPECT_EQ(partEar->count("exit:Ventana"), 1);
  EXPECT_EQ(walkerEar->count("exit:Ventana"), 1);
  std::size_t heard = windowEar->heard.size();
  steps(5);
  EXPECT_EQ(windowEar->heard.size(), heard) << "a disabled collider reports nothing";
  box->setEnabled(true);
  steps(1);
  EXPECT_EQ(windowEar->count("enter:BodyZombi"), 2) << "enabled inside the volume, it enters again";
}

TEST_F(PhysicsTrigger, HidingTheObjectEndsItsPairs) {
  steps(30);
  part->setActive(false);
  EXPECT_EQ(windowEar->count("exit:BodyZombi"), 1);
  EXPECT_EQ(partEar->count("exit:Ventana"), 0) << "a hidden object's components hear nothing";
  std::size_t heard = windowEar->heard.size();
  steps(5);
  EXPECT_EQ(windowEar->heard.size(), heard);
}

TEST_F(PhysicsTrigger, RemovingTheObjectInsideGivesTheVolumeItsExit) {
  steps(30);
  world.destroy(*walker);
  steps(1);
  EXPECT_EQ(windowEar->count("exit:BodyZombi"), 1);
  EXPECT_EQ(physics.activePairCount(), 0);
  steps(5);
  EXPECT_EQ(windowEar->count("exit:BodyZombi"), 1);
}

TEST_F(PhysicsTrigger, ADisabledEarHearsNothing) {
  walkerEar->setEnabled(false);
  steps(80);
  EXPECT_TRUE(walkerEar->heard.empty());
  EXPECT_EQ(partEar->count("enter:Ventana"), 1);
}

TEST_F(PhysicsTrigger, LayersKeptApartByTheMatrixNeverReport) {
  part->setLayer(kBodyZombi);
  window->setLayer(kHeadZombi);
  physics.setLayersCollide(kBodyZombi, kHeadZombi, false);
  steps(80);
  EXPECT_TRUE(windowEar->heard.empty());
  EXPECT_TRUE(partEar->heard.empty());
}

TEST_F(PhysicsTest, TwoStaticCollidersNeverReport) {
  // A static volume overlapping the floor, and another one slid through the wall by its transform.
  SceneObject& sunk = triggerVolume("sunk", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
  Ear& sunkEar = sunk.addComponent<Ear>();
  SceneObject& moving = triggerVolume("moving", {0.f, 1.5f, 2.f}, {1.f, 1.f, 1.f});
  Ear& movingEar = moving.addComponent<Ear>();
  moving.addComponent<Slide>().perStep = {0.f, 0.f, 0.1f};
  Ear& floorEar = floor->addComponent<Ear>();
  steps(60);
  EXPECT_TRUE(sunkEar.heard.empty());
  EXPECT_TRUE(movingEar.heard.empty());
  EXPECT_TRUE(floorEar.heard.empty());
  EXPECT_EQ(physics.activePairCount(), 0);
}

TEST_F(PhysicsTest, AMovingStaticVolumeStillMeetsBodies) {
  // A fireball: a volume with no body, moved by its transform, meets a body in its path.
  SceneObject& ball = triggerVolume("fireball", {0.f, 1.f, -4.f}, {0.3f, 0.3f, 0.3f});
  Ear& ballEar = ball.addComponent<Ear>();
  ball.addComponent<Slide>().perStep = {0.f, 0.f, 0.1f};
  Rigidbody& player = boxBody("Player", {0.f, 1.f, 0.f}, {0.6f, 2.f, 0.6f});
  player.setKinematic(true);
  steps(60);
  EXPECT_EQ(ballEar.count("enter:Player"), 1);
  EXPECT_EQ(ballEar.count("exit:Player"), 1);
}

TEST_F(PhysicsTest, SetTriggerAtRunTimeLetsABodyFallThroughAndReportsTheVolume) {
  SceneObject& shelf = scenery("Shelf", {0.f, 2.f, 0.f}, {2.f, 0.2f, 2.f});
  Ear& shelfEar = shelf.addComponent<Ear>();
  Rigidbody& ball = boxBody("ball", {0.f, 3.f, 0.f}, glm::vec3(0.4f));
  Ear& ballEar = ball.object().addComponent<Ear>();
  steps(60);
  EXPECT_EQ(ballEar.count("hit:Shelf"), 1);
  EXPECT_NEAR(ball.position().y, 2.3f, 0.02f) << "rests on the shelf";

  shelf.getComponent<BoxCollider>()->setTrigger(true);
  steps(60);
  EXPECT_NEAR(ball.position().y, 0.2f, 0.02f) << "fell through onto the floor";
  EXPECT_EQ(shelfEar.count("enter:ball"), 1);
  EXPECT_EQ(shelfEar.count("exit:ball"), 1);
  EXPECT_EQ(ballEar.count("hit:Floor"), 1);

  // Solid again: a body dropped on it rests there once more.
  shelf.getComponent<BoxCollider>()->setTrigger(false);
  Rigidbody& second = boxBody("second", {0.5f, 3.f, 0.f}, glm::vec3(0.4f));
  steps(60);
  EXPECT_NEAR(second.position().y, 2.3f, 0.02f);
}

TEST_F(PhysicsTest, AHookThatRemovesTheOtherSideCutsItsRemainingReports) {
  // The fireball's way: it removes itself on its first touch.
  struct Burn : Component {
    void onTriggerEnter(Collider&) override { world().destroyImmediate(object()); }
  };
  SceneObject& ball = triggerVolume("fireball", {0.f, 1.f, 0.f}, {0.3f, 0.3f, 0.3f});
  ball.addComponent<Burn>();
  Rigidbody& player = boxBody("Player", {0.f, 1.f, 0.f}, {0.6f, 2.f, 0.6f});
  player.setKinematic(true);
  Ear& ear = player.object().addComponent<Ear>();
  steps(3);
  EXPECT_EQ(ear.count("enter:fireball"), 1);
  EXPECT_EQ(ear.count("exit:fireball"), 1) << "its removal ends the pair";
  EXPECT_EQ(ear.count("stay:fireball"), 0) << "no stay after it left in the enter";
  EXPECT_EQ(physics.activePairCount(), 0);
}

}  // namespace
}  // namespace asedio::test
