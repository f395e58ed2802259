// The bot's decisions: which zombie to shoot, where to look, where to stand, when to pull the trigger.
#include "app/Bot.h"

#include <algorithm>
#include <cmath>

#include "content/RadiationHud.h"
#include "content/ShopHud.h"
#include "horde/EnemyHealth.h"
#include "match/GameManager.h"
#include "horde/MovimientoZombi.h"
#include "platform/core/World.h"
#include "platform/input/VirtualInput.h"
#include "platform/input/VirtualInputNames.h"
#include "platform/kit/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/ManagerWepaons.h"
#include "player/PlayerHealth.h"

namespace asedio {

namespace {

constexpr float kFireErrorDegrees = 2.f;   // sights close enough to pull the trigger
constexpr float kMaxTurnPerFrame = 9.f;    // degrees; a fast but human flick
constexpr float kKeepAway = 3.5f;          // metres the bot backs off from a zombie inside
constexpr float kAimGain = 0.45f;          // share of the aim error corrected in one frame

// Brings an angle into -180 to 180 so that a turn takes the short way round: 350 becomes -10. The
// loops also take off several whole turns.
float wrapDegrees(float d) {
  while (d > 180.f) d -= 360.f;
  while (d < -180.f) d += 360.f;
  return d;
}

}  // namespace

// The lowest score wins. With no zombie alive, near and visible, the returned target keeps its
// null zombie, which is what move() and inputStep() test for.
Bot::Target Bot::chooseTarget(const glm::vec3& eye) const {
  Target best;
  float bestScore = 1e9f;
  for (MovimientoZombi* z : world_.findAll<MovimientoZombi>()) {
    auto* health = z->getComponent<EnemyHealth>();
    if (!health || !health->IsLive() || health->IsDestroy()) continue;
    SceneObject& zombie = z->object();
    SceneObject* head = zombie.findChild("HeadZombi");
    // Without a "HeadZombi" child the aim falls back to 1.5 metres above the zombie's own
    // position.
    glm::vec3 aim = head ? head->transform().position() : zombie.transform().position() + glm::vec3(0, 1.5f, 0);
    float distance = glm::length(aim - eye);
    // The distance test comes first, so no ray is cast for a zombie beyond 60 metres.
    if (distance > 60.f || !inLineOfSight(eye, aim, zombie)) continue;
    // The closest first; zombies already inside count as closer still.
    float score = distance - (z->stateZombi == StateZombi::Persiguiendo ? 20.f : 0.f);
    if (score < bestScore) {
      bestScore = score;
      // The real distance is stored, not the score, because inputStep() compares it with the
      // weapon's range. A chasing zombie at 25 metres scores 5 and beats one at 8 metres that is
      // not chasing.
      best = {&zombie, aim, distance};
    }
  }
  return best;
}

bool Bot::inLineOfSight(const glm::vec3& eye, const glm::vec3& point, const SceneObject& zombie) const {
  auto* physics = world_.findSystem<PhysicsWorld>();
  if (!physics) return true;
  glm::vec3 d = point - eye;
  float length = glm::length(d);
  if (length < 1e-3f) return true;
  RaycastHit hit;
  std::uint32_t mask = world_.layers().mask({"Escenario", "HeadZombi", "BodyZombi"});
  // The ray runs half a metre past the point, so a collider lying just behind it is still found.
  // Hitting nothing at all counts as a clear view.
  if (!physics->raycast(eye, d / length, hit, length + 0.5f, mask)) return true;
  const SceneObject* hitObject = &hit.object();
  // The ray may strike a child such as the head, so the search climbs the parents until it meets
  // the zombie itself.
  for (const SceneObject* o = hitObject; o; o = o->parent()) {
    if (o == &zombie) return true;
  }
  // Something other than this zombie was hit first. Only an object tagged "Escenario" blocks the
  // view; another zombie in the way does not.
  return hitObject->tag != "Escenario";
}

// The error handed back is the angle before this frame's turn, so the trigger decision rests on
// where the view points now, not on where it is about to go.
void Bot::aimAt(FirstPersonController& controller, const glm::vec3& eye, const glm::vec3& point, float& error) {
  glm::vec3 d = point - eye;
  // With x first and z second, yaw 0 looks along +z and yaw 90 along +x, the convention
  // controller.yaw() has to share.
  float wantYaw = glm::degrees(std::atan2(d.x, d.z));
  float wantPitch = glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
  float dYaw = wrapDegrees(wantYaw - controller.yaw());
  float dPitch = wantPitch - controller.pitch();
  error = std::sqrt(dYaw * dYaw + dPitch * dPitch);

  // How far one look unit turns the view depends on the player's sensitivity and inverted look; the
  // bot learns it from what its last input did, as a person gets used to a mouse.
  if (std::abs(lastUnits_.x) > 0.05f) {
    // If the last input was 3 units and the yaw moved 6 degrees, one unit is worth 2 degrees. The
    // sign is kept, so an inverted axis is learnt as a negative value.
    float seen = wrapDegrees(controller.yaw() - lastYaw_) / lastUnits_.x;
    // A turn of almost nothing teaches nothing: it is dropped, and the old value stays, because
    // the turn is divided by this value further down.
    if (std::abs(seen) > 1e-3f) yawPerUnit_ = std::clamp(seen, -50.f, 50.f);
  }
  if (std::abs(lastUnits_.y) > 0.05f) {
    float seen = (controller.pitch() - lastPitch_) / lastUnits_.y;
    if (std::abs(seen) > 1e-3f) pitchPerUnit_ = std::clamp(seen, -50.f, 50.f);
  }
  // The cap takes over once the error passes 20 degrees, since 20 * 0.45 = 9. Below that the turn
  // shrinks with the error and the view settles on the point.
  float turnYaw = std::clamp(dYaw * kAimGain, -kMaxTurnPerFrame, kMaxTurnPerFrame);
  float turnPitch = std::clamp(dPitch * kAimGain, -kMaxTurnPerFrame, kMaxTurnPerFrame);
  // The units are stored together with the yaw and pitch from before they take effect. The next
  // call needs all three from the same frame to measure what the input did.
  lastUnits_ = {turnYaw / yawPerUnit_, turnPitch / pitchPerUnit_};
  lastYaw_ = controller.yaw();
  lastPitch_ = controller.pitch();
  VirtualInput& input = world_.virtualInput();
  input.setDeviceAxis(kMouseX, lastUnits_.x);
  input.setDeviceAxis(kMouseY, lastUnits_.y);
}

// Adds up a push away from each chasing zombie nearby, then splits the sum into the sideways and
// forward axes relative to where the bot looks.
void Bot::move(FirstPersonController& controller, const Target& target) {
  VirtualInput& input = world_.virtualInput();
  glm::vec3 away{0.f};
  glm::vec3 me = controller.transform().position();
  for (MovimientoZombi* z : world_.findAll<MovimientoZombi>()) {
    if (z->stateZombi != StateZombi::Persiguiendo) continue;
    glm::vec3 d = me - z->transform().position();
    d.y = 0.f;
    float len = glm::length(d);
    // The push grows as the zombie nears: 2.5 at 1 metre, 0.5 at 3 metres. The lower limit avoids
    // dividing by zero when both stand on one spot.
    if (len > 1e-3f && len < kKeepAway) away += d / len * (kKeepAway - len);
  }
  // Drift back towards where the bot started when nothing presses it.
  if (glm::length(away) < 1e-3f && target.zombie == nullptr) away = -me * 0.2f;
  away.y = 0.f;
  // Only longer vectors are cut to length 1. The drift is a fifth of the distance to the world's
  // origin, so it eases off within 5 metres of it.
  if (glm::length(away) > 1.f) away = glm::normalize(away);
  glm::vec3 forward = controller.transform().forward();
  forward.y = 0.f;
  if (glm::length(forward) < 1e-4f) return;
  forward = glm::normalize(forward);
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
  input.setDeviceAxis(kHorizontal, glm::dot(away, right));
  input.setDeviceAxis(kVertical, glm::dot(away, forward));
}

void Bot::feedFire(bool wanted, bool automatic) {
  VirtualInput& input = world_.virtualInput();
  // A single-shot weapon fires once per press: let go every other frame.
  bool hold = wanted && (automatic || !fireHeld_);
  // Counts presses, not bullets: an automatic weapon held down for a long burst adds one.
  if (hold && !fireHeld_) ++shotsPressed_;
  fireHeld_ = hold;
  input.setDeviceButton(kFire1, hold);
}

int priceOf(const std::string& item) {
  for (const ShopItem& i : kShopItems) {
    if (item == i.nombre) return i.precio;
  }
  // An unknown item gets a price no purse should reach, so it is never wished for. It still leaves
  // room in an int for the reserves wishList() adds.
  return 1 << 30;
}

// What the bot would buy now, best first: a better gun, health when hurt, the mask, ammunition.
std::vector<std::string> Bot::wishList() const {
  std::vector<std::string> wants;
  auto* game = world_.findFirst<GameManager>(true);
  auto* weapons = world_.findFirst<ManagerWepaons>(true);
  auto* health = world_.findFirst<PlayerHealth>(true);
  // An empty list also means "no reason to shop", so shop() stays idle until all three components
  // exist.
  if (!game || !weapons || !health) return wants;
  int money = game->GetDineroPlayer();
  auto held = weapons->GetArmaJugador();
  std::string heldName = held ? held->name : "";
  if (health->live <= health->Maximalive / 2 && money >= priceOf("Salud")) wants.push_back("Salud");
  // Runs from the most wanted gun down and stops at the one in hand, so the bot does not trade
  // down. When a gun costs too much, the next one is tried.
  for (const char* gun : {"Browning", "Thompso", "Sten"}) {
    // The shop item and the weapon's record spell this gun differently. Both spellings must match
    // their own data, or the bot would not recognise the gun it holds.
    std::string recordName = std::string(gun) == "Thompso" ? "Thonpson" : gun;
    if (heldName == recordName) break;
    if (money >= priceOf(gun) + 40) {
      wants.push_back(gun);
      break;
    }
  }
  if (!game->IsMask() && money >= priceOf("Mascara") + 150) wants.push_back("Mascara");
  // The third is a whole-number division: with a maximum of 100 the limit is 33, so 32 rounds
  // trigger the wish.
  if (held && held->municion < held->maximaMunicion / 3 && money >= priceOf("Municion")) wants.push_back("Municion");
  return wants;
}

// Clicks the centre of the object's rectangle, scaled by its scaleFactor(). True means the object
// and its rectangle were found, not that a button reacted.
bool Bot::pressButton(const char* objectName) {
  SceneObject* o = world_.findObject(objectName);
  if (!o) return false;
  auto* rect = o->getComponent<RectTransform>();
  if (!rect) return false;
  world_.system<UiSystem>().click(rect->worldRect().center() * rect->scaleFactor());
  return true;
}

// True makes inputStep() skip aiming, moving and firing for this frame, so the shop and the fight
// never set the movement axes in the same frame.
bool Bot::shop(FirstPersonController& controller) {
  auto* game = world_.findFirst<GameManager>(true);
  if (!game) return false;
  // In the shop: buy the wish list, then leave.
  if (game->HudTienda && game->HudTienda->activeInHierarchy()) {
    if (++framesInShop_ % 6 != 0) return true;  // a beat between taps, as a thumb would
    // Rebuilt for each tap, so the choice follows the money, health and weapon of that moment.
    std::vector<std::string> wants = wishList();
    // The frame limit ends a visit even if the wishes never run out: the last purchase tap can
    // come at frame 114, and frame 120 taps the exit.
    if (!wants.empty() && framesInShop_ < 120) {
      pressButton((std::string(shop_names::kBotonPrefijo) + wants.front()).c_str());
      return true;
    }
    pressButton(shop_names::kSalir);
    framesInShop_ = 0;
    // No new visit for 1200 frames, which is 20 seconds at 60 frames a second.
    nextShopFrame_ = frame_ + 60 * 20;
    return true;
  }
  if (frame_ < nextShopFrame_ || wishList().empty()) return false;
  for (MovimientoZombi* z : world_.findAll<MovimientoZombi>()) {
    if (z->stateZombi == StateZombi::Persiguiendo || z->stateZombi == StateZombi::saltando) return false;
  }
  // The shop's control shows while the player stands in its zone: walk there, then tap it.
  if (pressButton(shop_names::kAcceso)) {
    ++shopVisits_;
    return true;
  }
  SceneObject* zone = world_.findObject(shop_names::kZona, true);
  if (!zone) return false;
  glm::vec3 to = zone->transform().position() - controller.transform().position();
  to.y = 0.f;
  // Already at the zone's centre, where there is no direction left to normalise; the bot stays
  // busy until the control can be tapped.
  if (glm::length(to) < 0.2f) return true;
  glm::vec3 forward = controller.transform().forward();
  forward.y = 0.f;
  if (glm::length(forward) < 1e-4f) return false;
  forward = glm::normalize(forward);
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
  glm::vec3 dir = glm::normalize(to);
  world_.virtualInput().setDeviceAxis(kHorizontal, glm::dot(dir, right));
  world_.virtualInput().setDeviceAxis(kVertical, glm::dot(dir, forward));
  return true;
}

// The mask goes on while radiation lasts and comes off after, by its button.
void Bot::wearMaskInRadiation() {
  auto* game = world_.findFirst<GameManager>(true);
  SceneObject* mask = world_.findObject(radiation_names::kMascara, true);
  if (!game || !mask || !game->IsMask() || frame_ < nextMaskFrame_) return;
  bool worn = mask->activeInHierarchy();
  // Taps only when radiation and mask disagree. The 30-frame pause keeps a second tap from undoing
  // the first before its effect shows; a failed press is tried again next frame.
  if (game->IsRadiactividad() != worn && pressButton(radiation_names::kBoton)) nextMaskFrame_ = frame_ + 30;
}

void Bot::inputStep() {
  ++frame_;
  auto* controller = world_.findFirst<FirstPersonController>();
  auto* health = world_.findFirst<PlayerHealth>();
  // Without a living player the trigger is released, so fire does not stay held.
  if (!controller || !health || !health->IsLive()) {
    feedFire(false, false);
    return;
  }
  SceneObject* camera = controller->cameraObject.get();
  glm::vec3 eye = camera ? camera->transform().position() : controller->transform().position() + glm::vec3(0, 1.6f, 0);
  wearMaskInRadiation();
  if (shop(*controller)) {
    feedFire(false, false);
    return;
  }
  Target target = chooseTarget(eye);
  float error = 180.f;
  if (target.zombie) {
    aimAt(*controller, eye, target.aimPoint, error);
  } else {
    world_.virtualInput().setDeviceAxis(kMouseX, 0.f);
    world_.virtualInput().setDeviceAxis(kMouseY, 0.f);
    // Forgets the last input, so aimAt() does not measure the next turn against a frame in which
    // it gave none.
    lastUnits_ = glm::vec2(0.f);
  }
  move(*controller, target);

  bool automatic = false;
  float range = 100.f;
  if (auto* weapons = world_.findFirst<ManagerWepaons>()) {
    if (auto held = weapons->GetArmaJugador()) {
      automatic = held->IsAutomatica;
      range = held->range;
    }
  }
  feedFire(target.zombie && error < kFireErrorDegrees && target.distance <= range, automatic);
}

}  // namespace asedio
