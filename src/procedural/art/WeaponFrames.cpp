// The first-person weapon sheets: each weapon held at the bottom of the screen, with its firing frames
// across the top half and its reload frames (if it reloads after every shot) across the bottom half.
//
// A firing sequence starts on one of its first frames and stops on its last, which stays on screen
// until the next shot, so frame 0 and the last frame show the weapon at rest and the flash and kick
// come in between. Frame counts follow the weapon records: a cell is 1/count of the sheet's width.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>

#include "procedural/Angles.h"
#include "procedural/art/GunModel.h"
#include "procedural/art/Painters.h"
#include "procedural/art/WeaponModels.h"

namespace asedio {

namespace {

constexpr int kRowHeight = 96;
constexpr int kFireCellWidth = 144;

const Colour kSteel = rgb(0.42f, 0.43f, 0.46f);
const Colour kBlued = rgb(0.26f, 0.27f, 0.31f);
const Colour kWood = rgb(0.5f, 0.29f, 0.14f);
const Colour kDarkWood = rgb(0.36f, 0.2f, 0.1f);
const Colour kBrass = rgb(0.85f, 0.66f, 0.28f);
const Colour kSkin = rgb(0.86f, 0.66f, 0.5f);
const Colour kSleeve = rgb(0.3f, 0.34f, 0.22f);

// How a frame poses the weapon.
struct WeaponPose {
  float kick = 0.f;    // 0 at rest, 1 at the height of the recoil
  float flash = 0.f;   // muzzle flash size, 0 none
  float spin = 0.f;    // radians the minigun's barrels have turned
  float reload = -1.f; // 0-1 through the reload, < 0 when not reloading
  bool hands = true;   // false: the weapon alone, as the shop's pictures show it
};

using Builder = Model (*)(const WeaponPose&);

struct Arma {
  const char* name;
  int fireFrames;
  int reloadFrames;
  Builder build;
  glm::vec3 muzzle;  // in the weapon's own space
  glm::vec3 place;   // where the grip sits before the eye
  float yaw;         // radians the barrel turns towards the screen's middle
  bool laser = false;
};

// The hand on the grip and the arm running off the bottom of the screen.
void addGripHand(const WeaponPose& p, Model& m, glm::vec3 grip) {
  if (!p.hands) return;
  m.push_back(cylinder(grip + glm::vec3(0.01f, -0.06f, -0.03f), grip + glm::vec3(0.09f, -0.32f, -0.28f), 0.04f, kSleeve));
  // The fingers wrap the front of the grip as a row of knuckles; the palm and thumb close it behind.
  for (int i = 0; i < 3; ++i) {
    const float y = -0.02f - 0.022f * static_cast<float>(i);
    m.push_back(cylinder(grip + glm::vec3(-0.022f, y, 0.03f), grip + glm::vec3(0.024f, y, 0.03f), 0.011f, kSkin, 8));
  }
  m.push_back(box(grip + glm::vec3(-0.02f, -0.08f, -0.035f), grip + glm::vec3(0.024f, -0.008f, 0.022f), kSkin));
  m.push_back(cylinder(grip + glm::vec3(-0.02f, -0.004f, -0.02f), grip + glm::vec3(-0.02f, 0.006f, 0.05f), 0.009f, kSkin, 8));
}

// The other hand under the fore-end, its arm coming in from the lower left.
void addSupportHand(const WeaponPose& p, Model& m, glm::vec3 at, float reach = 1.f) {
  if (!p.hands) return;
  m.push_back(cylinder(at + glm::vec3(-0.01f, -0.03f, -0.02f), at + glm::vec3(-0.2f, -0.3f, -0.3f) * reach, 0.04f, kSleeve));
  m.push_back(box(at + glm::vec3(-0.026f, -0.045f, -0.035f), at + glm::vec3(0.026f, 0.f, 0.045f), kSkin));
  m.push_back(cylinder(at + glm::vec3(-0.026f, -0.01f, 0.045f), at + glm::vec3(0.026f, -0.01f, 0.045f), 0.01f, kSkin, 8));
}

Model colt(const WeaponPose& p) {
  Model m;
  const float slide = -0.03f * p.kick;  // the slide runs back as it fires
  m.push_back(box({-0.012f, -0.012f, -0.01f}, {0.012f, 0.0f, 0.16f}, kBlued));
  m.push_back(box({-0.014f, 0.f, -0.02f + slide}, {0.014f, 0.032f, 0.19f + slide}, kSteel));
  m.push_back(box({-0.004f, 0.032f, 0.175f + slide}, {0.004f, 0.04f, 0.185f + slide}, kBlued));
  m.push_back(box({-0.01f, 0.032f, -0.015f + slide}, {0.01f, 0.04f, -0.005f + slide}, kBlued));
  m.push_back(box({-0.015f, -0.1f, -0.03f}, {0.015f, -0.012f, 0.03f}, kDarkWood));
  addGripHand(p, m, {0.f, 0.f, 0.f});
  addSupportHand(p, m, {0.f, -0.06f, 0.02f});
  return m;
}

Model gun(const WeaponPose& p) {
  // A modern polymer pistol: tan frame, black slide.
  Model m;
  const float slide = -0.03f * p.kick;
  const Colour tan = rgb(0.62f, 0.52f, 0.36f);
  m.push_back(box({-0.013f, -0.014f, -0.01f}, {0.013f, 0.0f, 0.17f}, tan));
  m.push_back(box({-0.015f, 0.f, -0.02f + slide}, {0.015f, 0.034f, 0.18f + slide}, rgb(0.12f, 0.12f, 0.13f)));
  m.push_back(box({-0.004f, 0.034f, 0.165f + slide}, {0.004f, 0.043f, 0.175f + slide}, rgb(0.9f, 0.9f, 0.9f)));
  m.push_back(box({-0.016f, -0.1f, -0.03f}, {0.016f, -0.014f, 0.03f}, tan));
  addGripHand(p, m, {0.f, 0.f, 0.f});
  addSupportHand(p, m, {0.f, -0.06f, 0.02f});
  return m;
}

Model garand(const WeaponPose& p) {
  Model m;
  m.push_back(box({-0.022f, -0.06f, -0.3f}, {0.022f, 0.0f, 0.05f}, kWood));
  m.push_back(box({-0.02f, -0.035f, 0.05f}, {0.02f, 0.02f, 0.48f}, kWood));
  m.push_back(box({-0.018f, 0.f, -0.03f}, {0.018f, 0.035f, 0.18f}, kSteel));
  m.push_back(cylinder({0.f, 0.015f, 0.18f}, {0.f, 0.015f, 0.75f}, 0.01f, kBlued));
  m.push_back(box({-0.004f, 0.025f, 0.72f}, {0.004f, 0.045f, 0.735f}, kBlued));
  m.push_back(box({-0.008f, 0.035f, -0.02f}, {0.008f, 0.055f, 0.f}, kBlued));
  // Reloading: the operating rod runs back and a fresh clip of eight is pressed in from above; the
  // sequence starts and ends on the firing pose.
  const float t = p.reload;
  const float open = t >= 0.f ? std::sin(t * kPi) : 0.f;
  m.push_back(box({0.018f, 0.01f, 0.06f - 0.06f * open}, {0.03f, 0.024f, 0.11f - 0.06f * open}, kSteel));
  const bool clipShown = t >= 0.15f && t <= 0.8f;
  if (clipShown) {
    const float drop = 0.09f * std::clamp(1.f - (t - 0.15f) / 0.55f, 0.f, 1.f);
    m.push_back(box({-0.011f, 0.03f + drop, 0.03f}, {0.011f, 0.065f + drop, 0.11f}, kBrass));
    addSupportHand(p, m, {-0.05f, 0.05f + drop, 0.06f}, 0.25f);
  } else {
    addSupportHand(p, m, {0.f, -0.04f, 0.3f});
  }
  addGripHand(p, m, {0.f, -0.02f, -0.04f});
  return m;
}

Model sten(const WeaponPose& p) {
  Model m;
  const float bolt = -0.03f * p.kick;
  m.push_back(cylinder({0.f, 0.f, -0.08f}, {0.f, 0.f, 0.3f}, 0.02f, kBlued, 12));
  m.push_back(cylinder({0.f, 0.f, 0.3f}, {0.f, 0.f, 0.46f}, 0.014f, kSteel, 12));
  // The magazine sticks out to the left, the Sten's mark.
  m.push_back(box({-0.2f, -0.012f, 0.13f}, {-0.02f, 0.018f, 0.165f}, kSteel));
  m.push_back(box({-0.004f, 0.02f, 0.02f + bolt}, {0.012f, 0.03f, 0.035f + bolt}, kSteel));
  m.push_back(cylinder({0.f, -0.01f, -0.08f}, {0.f, -0.07f, -0.3f}, 0.006f, kSteel, 6));
  addGripHand(p, m, {0.f, -0.02f, 0.0f});
  addSupportHand(p, m, {-0.03f, -0.015f, 0.25f});
  return m;
}

Model thonpson(const WeaponPose& p) {
  Model m;
  const float bolt = -0.02f * p.kick;
  m.push_back(box({-0.022f, -0.06f, -0.3f}, {0.022f, 0.0f, 0.0f}, kWood));
  m.push_back(box({-0.02f, 0.f, -0.04f}, {0.02f, 0.04f, 0.2f}, kBlued));
  m.push_back(box({-0.005f, 0.04f, 0.f + bolt}, {0.005f, 0.05f, 0.04f + bolt}, kSteel));
  m.push_back(cylinder({0.f, 0.02f, 0.2f}, {0.f, 0.02f, 0.5f}, 0.011f, kBlued));
  // The finned barrel: cooling rings along its first half.
  for (int i = 0; i < 6; ++i) {
    const float z = 0.22f + 0.025f * static_cast<float>(i);
    m.push_back(cylinder({0.f, 0.02f, z}, {0.f, 0.02f, z + 0.012f}, 0.016f, kSteel));
  }
  // The drum under the receiver.
  m.push_back(cylinder({-0.03f, -0.06f, 0.1f}, {0.03f, -0.06f, 0.1f}, 0.065f, kSteel, 14));
  m.push_back(box({-0.013f, -0.1f, 0.25f}, {0.013f, 0.f, 0.29f}, kWood));
  addGripHand(p, m, {0.f, -0.01f, -0.02f});
  addSupportHand(p, m, {0.f, -0.09f, 0.27f});
  return m;
}

Model browning(const WeaponPose& p) {
  Model m;
  const float bolt = -0.025f * p.kick;
  m.push_back(box({-0.023f, -0.065f, -0.32f}, {0.023f, 0.0f, 0.0f}, kWood));
  m.push_back(box({-0.022f, -0.01f, -0.03f}, {0.022f, 0.04f, 0.3f}, kBlued));
  m.push_back(box({0.022f, 0.01f, 0.1f + bolt}, {0.034f, 0.022f, 0.13f + bolt}, kSteel));
  m.push_back(box({-0.02f, -0.1f, 0.08f}, {0.02f, -0.01f, 0.17f}, kSteel));
  m.push_back(box({-0.02f, -0.03f, 0.3f}, {0.02f, 0.03f, 0.48f}, kWood));
  m.push_back(cylinder({0.f, 0.015f, 0.48f}, {0.f, 0.015f, 0.85f}, 0.012f, kBlued));
  m.push_back(cylinder({0.f, 0.015f, 0.8f}, {0.f, 0.015f, 0.87f}, 0.017f, kSteel));
  // Folded bipod legs under the barrel.
  m.push_back(cylinder({-0.008f, 0.f, 0.7f}, {-0.012f, -0.02f, 0.5f}, 0.004f, kSteel, 6));
  m.push_back(cylinder({0.008f, 0.f, 0.7f}, {0.012f, -0.02f, 0.5f}, 0.004f, kSteel, 6));
  addGripHand(p, m, {0.f, -0.02f, -0.04f});
  addSupportHand(p, m, {0.f, -0.035f, 0.38f});
  return m;
}

Model gunB(const WeaponPose& p) {
  // A heavy break-action gun: it opens after every shot for a new shell.
  Model m;
  m.push_back(box({-0.026f, -0.07f, -0.3f}, {0.026f, 0.0f, 0.02f}, kDarkWood));
  m.push_back(box({-0.03f, -0.02f, -0.04f}, {0.03f, 0.04f, 0.08f}, kSteel));
  const float open = p.reload >= 0.f ? std::sin(p.reload * kPi) : 0.f;
  // The barrels hinge down about the front of the action.
  const glm::mat4 hinge = glm::translate(glm::mat4(1.f), glm::vec3(0.f, -0.01f, 0.08f)) *
                          glm::rotate(glm::mat4(1.f), 0.5f * open, glm::vec3(1.f, 0.f, 0.f)) *
                          glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.01f, -0.08f));
  Model barrels;
  barrels.push_back(cylinder({-0.017f, 0.02f, 0.08f}, {-0.017f, 0.02f, 0.62f}, 0.019f, kBlued, 12));
  barrels.push_back(cylinder({0.017f, 0.02f, 0.08f}, {0.017f, 0.02f, 0.62f}, 0.019f, kBlued, 12));
  barrels.push_back(box({-0.022f, -0.03f, 0.1f}, {0.022f, 0.0f, 0.35f}, kWood));
  for (Solid& s : transformed(barrels, hinge)) m.push_back(std::move(s));
  if (p.reload >= 0.f) {
    // A red shell travels up to the open breech and slides in.
    const float t = std::clamp((p.reload - 0.2f) / 0.5f, 0.f, 1.f);
    if (p.reload > 0.1f && p.reload < 0.8f) {
      const glm::vec3 from{0.09f, -0.15f, -0.05f}, to{0.017f, 0.02f, 0.02f};
      const glm::vec3 at = from + (to - from) * t;
      m.push_back(cylinder(at, at + glm::vec3(0.f, 0.f, 0.07f), 0.017f, rgb(0.75f, 0.12f, 0.1f), 10));
      m.push_back(cylinder(at - glm::vec3(0.f, 0.f, 0.012f), at, 0.019f, kBrass, 10));
      addSupportHand(p, m, at + glm::vec3(0.02f, -0.03f, -0.03f), 0.5f);
    } else {
      addSupportHand(p, m, {0.f, -0.05f, 0.22f});
    }
  } else {
    addSupportHand(p, m, {0.f, -0.05f, 0.22f});
  }
  addGripHand(p, m, {0.f, -0.02f, -0.05f});
  return m;
}

Model miniGun(const WeaponPose& p) {
  Model m;
  m.push_back(cylinder({0.f, 0.f, -0.14f}, {0.f, 0.f, 0.12f}, 0.065f, kBlued, 16));
  for (int i = 0; i < 6; ++i) {
    const float a = p.spin + 2.f * kPi * static_cast<float>(i) / 6.f;
    const glm::vec3 off{0.036f * std::cos(a), 0.036f * std::sin(a), 0.f};
    m.push_back(cylinder(off + glm::vec3(0.f, 0.f, 0.12f), off + glm::vec3(0.f, 0.f, 0.62f), 0.01f, kSteel, 8));
  }
  m.push_back(cylinder({0.f, 0.f, 0.3f}, {0.f, 0.f, 0.33f}, 0.05f, kBlued, 16));
  m.push_back(cylinder({0.f, 0.f, 0.55f}, {0.f, 0.f, 0.58f}, 0.05f, kBlued, 16));
  // Carrying handle over the housing and the ammunition feed coming in from the right.
  m.push_back(box({-0.01f, 0.065f, -0.1f}, {0.01f, 0.08f, 0.08f}, kSteel));
  m.push_back(box({0.06f, -0.04f, -0.08f}, {0.16f, 0.02f, 0.02f}, rgb(0.3f, 0.33f, 0.2f)));
  addGripHand(p, m, {0.02f, -0.07f, -0.08f});
  addSupportHand(p, m, {-0.03f, 0.08f, -0.02f});
  return m;
}

Model laser(const WeaponPose& p) {
  Model m;
  const Colour shell = rgb(0.68f, 0.7f, 0.74f);
  const Colour glow = rgb(0.35f, 0.95f, 1.f);
  m.push_back(box({-0.025f, -0.02f, -0.08f}, {0.025f, 0.045f, 0.2f}, shell));
  m.push_back(cylinder({0.f, 0.012f, 0.2f}, {0.f, 0.012f, 0.5f}, 0.016f, rgb(0.25f, 0.27f, 0.32f), 12));
  // Charging coils: brighter while the shot leaves.
  for (int i = 0; i < 4; ++i) {
    const float z = 0.24f + 0.06f * static_cast<float>(i);
    Solid coil = cylinder({0.f, 0.012f, z}, {0.f, 0.012f, z + 0.02f}, 0.024f, mixColour(glow, rgb(1.f, 1.f, 1.f), p.flash * 0.6f), 12);
    coil.emissive = true;
    m.push_back(coil);
  }
  Solid tip = cylinder({0.f, 0.012f, 0.5f}, {0.f, 0.012f, 0.52f}, 0.02f, glow, 12);
  tip.emissive = true;
  m.push_back(tip);
  m.push_back(box({-0.015f, -0.1f, -0.03f}, {0.015f, -0.02f, 0.03f}, rgb(0.2f, 0.22f, 0.26f)));
  addGripHand(p, m, {0.f, -0.02f, 0.f});
  addSupportHand(p, m, {0.f, -0.03f, 0.16f});
  return m;
}

const Arma kArmas[] = {
    {"Colt", 6, 0, colt, {0.f, 0.018f, 0.19f}, {0.06f, -0.1f, 0.32f}, -0.15f},
    {"Garand", 5, 10, garand, {0.f, 0.015f, 0.75f}, {0.13f, -0.16f, 0.3f}, -0.22f},
    {"Sten", 4, 0, sten, {0.f, 0.f, 0.46f}, {0.13f, -0.15f, 0.3f}, -0.22f},
    {"Thonpson", 3, 0, thonpson, {0.f, 0.02f, 0.5f}, {0.13f, -0.16f, 0.3f}, -0.22f},
    {"Browning", 8, 0, browning, {0.f, 0.015f, 0.87f}, {0.13f, -0.17f, 0.28f}, -0.2f},
    {"Gun", 6, 0, gun, {0.f, 0.017f, 0.18f}, {0.06f, -0.1f, 0.32f}, -0.15f},
    {"GunB", 6, 14, gunB, {0.f, 0.02f, 0.62f}, {0.13f, -0.17f, 0.3f}, -0.22f},
    {"MiniGun", 3, 0, miniGun, {0.f, 0.f, 0.62f}, {0.15f, -0.2f, 0.34f}, -0.22f},
    {"Laser", 5, 0, laser, {0.f, 0.012f, 0.52f}, {0.12f, -0.15f, 0.32f}, -0.22f, true},
};

// Rest on the first and last frames; the kick and the flash peak on frame 1 and die away.
WeaponPose firingPose(int frame, int count, bool spins) {
  WeaponPose p;
  if (spins) p.spin = 2.f * kPi / 6.f * static_cast<float>(frame) / static_cast<float>(count);
  if (frame == 0 || frame == count - 1) return p;
  const float fade = static_cast<float>(frame - 1) / static_cast<float>(std::max(1, count - 2));
  p.kick = 1.f - fade;
  p.flash = frame <= 2 ? 1.f - 0.45f * static_cast<float>(frame - 1) : 0.f;
  return p;
}

glm::mat4 placement(const Arma& a, const WeaponPose& p) {
  // Turned a little towards the screen's middle so the barrel points where the shots land.
  glm::mat4 m = glm::translate(glm::mat4(1.f), a.place);
  m = glm::rotate(m, a.yaw, glm::vec3(0.f, 1.f, 0.f));
  m = glm::rotate(m, -0.09f * p.kick, glm::vec3(1.f, 0.f, 0.f));
  m = glm::translate(m, glm::vec3(0.f, 0.f, -0.035f * p.kick));
  if (p.reload >= 0.f) {
    // Canted over to the left to work the action.
    const float tilt = std::sin(p.reload * kPi);
    m = glm::rotate(m, 0.35f * tilt, glm::vec3(0.f, 0.f, 1.f));
    m = glm::rotate(m, -0.15f * tilt, glm::vec3(1.f, 0.f, 0.f));
  }
  return m;
}

void drawFrame(PaintCanvas& canvas, const Arma& a, const WeaponPose& pose, PixelBox cell) {
  // Two pixels round every cell stay clear so filtering never mixes neighbouring frames.
  const GunCell gunCell{{cell.x0 + 2, cell.y0 + 2, cell.x1 - 2, cell.y1 - 2}};
  const glm::mat4 place = placement(a, pose);
  drawModel(canvas, gunCell, transformed(a.build(pose), place));
  if (pose.flash <= 0.f) return;
  const glm::vec3 muzzle = glm::vec3(place * glm::vec4(a.muzzle + glm::vec3(0.f, 0.f, 0.03f), 1.f));
  const glm::vec2 at = projectToCell(muzzle, gunCell);
  if (a.laser) {
    drawMuzzleFlash(canvas, gunCell, at, 0.3f * pose.flash, 10, 0.f, rgb(0.3f, 0.9f, 1.f, 0.8f),
                    rgb(0.85f, 1.f, 1.f));
  } else {
    drawMuzzleFlash(canvas, gunCell, at, 0.36f * pose.flash, 8, 0.4f * pose.flash, rgb(1.f, 0.55f, 0.1f, 0.9f),
                    rgb(1.f, 0.95f, 0.55f));
  }
}

Picture sheet(const Arma& a) {
  int width = a.fireFrames * kFireCellWidth;
  if (a.reloadFrames > 0) {
    // Both rows must split into whole pixels: a multiple of both counts, wide enough for each cell.
    const int step = std::lcm(a.fireFrames, a.reloadFrames);
    width = step;
    while (width / a.fireFrames < kFireCellWidth || width / a.reloadFrames < 96) width += step;
  }
  PaintCanvas canvas(width, 2 * kRowHeight);
  const bool spins = std::string_view(a.name) == "MiniGun";
  for (int i = 0; i < a.fireFrames; ++i) {
    const int w = width / a.fireFrames;
    drawFrame(canvas, a, firingPose(i, a.fireFrames, spins), {i * w, kRowHeight, (i + 1) * w, 2 * kRowHeight});
  }
  for (int i = 0; i < a.reloadFrames; ++i) {
    const int w = width / a.reloadFrames;
    WeaponPose p;
    p.reload = static_cast<float>(i) / static_cast<float>(a.reloadFrames - 1);
    drawFrame(canvas, a, p, {i * w, 0, (i + 1) * w, kRowHeight});
  }
  return canvas.toPicture();
}

}  // namespace

Model weaponModel(const std::string& name) {
  for (const Arma& a : kArmas) {
    if (name != a.name) continue;
    WeaponPose rest;
    rest.hands = false;
    return a.build(rest);
  }
  return {};
}

std::vector<NamedPainter> weaponFramePainters() {
  std::vector<NamedPainter> list;
  for (const Arma& a : kArmas) list.push_back({std::string("weapon_") + a.name, [&a] { return sheet(a); }});
  return list;
}

}  // namespace asedio
