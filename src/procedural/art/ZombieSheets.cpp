// The zombie sheets: one shambling figure per kind, seen from the eight directions the billboard picks,
// in every frame of its clips.
//
// The billboard shows a quarter of the sheet's width and half its height: the top row holds the views
// of a zombie coming towards the camera (front, front turning right, front turning left, crossing to
// the right), the bottom row those of one walking away (back, back turning right, back turning left,
// crossing to the left). Each view cell is a grid of frames, one row per clip (ZombieFrames.h says
// which), and the renderer shows the frame the playing clip has reached. Each view is the same posed
// body turned about its vertical axis and drawn far parts first, so the eight read as one figure from
// eight sides. The quad is 1.2 x 1.9 m standing on its lower edge; one pen unit is a metre.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "procedural/Angles.h"
#include "procedural/art/PaintCanvas.h"
#include "procedural/art/Painters.h"
#include "procedural/art/ZombieFrames.h"

namespace asedio {

namespace {

// One frame is 64 x 101 pixels, near the quad's 1.2 x 1.9 m, so the sheet stays 1024 x 808.
constexpr int kFrameW = 64;
constexpr int kFrameH = 101;
constexpr int kCellW = kFrameW * kZombieFrameColumns;
constexpr int kCellH = kFrameH * kZombieFrameRows;
constexpr float kQuadHeight = 1.9f;  // metres a frame's height covers

struct Look {
  Colour skin, shirt, trousers, shoes, hair, eyes;
  float bulk = 1.f;    // width of the body and limbs
  float hunch = 0.f;   // how far the head and shoulders lean forward, metres
  bool robe = false;   // a monk's habit and hood instead of clothes
  bool glow = false;   // a radioactive halo
};

// Where a view turns the body: 0 faces the camera, 90 degrees faces screen right.
struct View {
  int column, row;
  float turnDegrees;
};
// In the cells the zombie template's offsets select.
constexpr std::array<View, 8> kViews{{
    {0, 1, 0.f},     // front
    {1, 1, 45.f},    // front, heading right
    {2, 1, -45.f},   // front, heading left
    {3, 1, 90.f},    // crossing to the right
    {0, 0, 180.f},   // back
    {1, 0, 135.f},   // back, heading right
    {2, 0, -135.f},  // back, heading left
    {3, 0, -90.f},   // crossing to the left
}};

// A leg's knee and foot, height and how far ahead of the hip (metres, body space).
struct Leg {
  float kneeY, kneeZ, footY, footZ;
};
// An arm's elbow and hand, height and how far ahead of the shoulder line.
struct Arm {
  float elbowY, elbowZ, handY, handZ;
};

// How one frame poses the body. Legs and arms are {the zombie's left, its right}.
struct BodyPose {
  std::array<Leg, 2> legs{{{0.5f, 0.13f, 0.1f, 0.16f}, {0.5f, -0.04f, 0.1f, -0.12f}}};
  std::array<Arm, 2> arms{{{1.33f, 0.26f, 1.33f, 0.5f}, {1.29f, 0.26f, 1.25f, 0.5f}}};
  float lean = 0.f;     // radians the upper body bends forward at the hips (negative: back)
  float hipDrop = 0.f;  // metres the hips sink as the knees give
  float lift = 0.f;     // metres the whole figure rises off the ground (negative: below it, unseen)
  bool centred = false;  // a fallen body is moved to the middle of the frame, where it fits best
  bool mound = false;   // earth heaped at its feet, as it digs its way out
};

// A body part: a capsule between two points of the body (x to the zombie's left as the camera sees it
// from the front, y up, z the way it faces), or a sphere when both ends meet.
struct Part {
  glm::vec3 a, b;
  float radius;
  Colour colour;
  float depthBias = 0.f;  // drawn later than its depth alone says (features on a surface)
  glm::vec3 facing{0.f};  // non-zero: only drawn when this side of the body faces the camera
  int group = 0;          // non-zero: outlined together with the rest of its group, as one shape
};

constexpr int kTrunk = 1;
constexpr float kHipY = 0.93f;

struct Turned {
  float c, s;
  glm::vec2 screen(glm::vec3 p, float cx) const { return {cx + p.x * c + p.z * s, p.y}; }
  float depth(glm::vec3 p) const { return -p.x * s + p.z * c; }
};

// Bends the upper body about the hips and lowers it with them; the facing of surface features turns too.
struct UpperBody {
  float c, s, drop;
  glm::vec3 point(glm::vec3 p) const {
    const float y = p.y - kHipY, z = p.z;
    return {p.x, kHipY - drop + y * c - z * s, y * s + z * c};
  }
  glm::vec3 direction(glm::vec3 d) const { return {d.x, d.y * c - d.z * s, d.y * s + d.z * c}; }
};

std::vector<Part> bodyOf(const Look& k, const BodyPose& pose) {
  const float w = k.bulk;
  const float h = k.hunch;
  std::vector<Part> parts;
  const Colour dark = rgb(0.08f, 0.06f, 0.06f);
  if (!k.robe) {
    for (int i = 0; i < 2; ++i) {
      const float side = i == 0 ? 1.f : -1.f;
      const Leg& leg = pose.legs[static_cast<std::size_t>(i)];
      const glm::vec3 hip{0.11f * side * w, kHipY - pose.hipDrop, 0.f};
      const glm::vec3 knee{0.12f * side * w, leg.kneeY, leg.kneeZ};
      const glm::vec3 foot{0.12f * side * w, leg.footY, leg.footZ};
      parts.push_back({hip, knee, 0.085f * w, k.trousers});
      parts.push_back({knee, foot, 0.07f * w, shadeOf(k.trousers, 0.9f)});
      parts.push_back({foot + glm::vec3(0.f, -0.03f, -0.03f), foot + glm::vec3(0.f, -0.04f, 0.12f), 0.05f, k.shoes});
    }
  } else {
    // Sandals peep out under the hem, and the habit falls from the waist to just above them, flaring at
    // the hem: it swings with the stride and rides up when the legs tuck.
    const float waist = 0.95f - pose.hipDrop;
    const float hem = std::min(waist - 0.3f, std::min(pose.legs[0].footY, pose.legs[1].footY) + 0.03f);
    for (int i = 0; i < 2; ++i) {
      const float side = i == 0 ? 1.f : -1.f;
      const Leg& leg = pose.legs[static_cast<std::size_t>(i)];
      const glm::vec3 foot{0.1f * side, leg.footY, leg.footZ};
      parts.push_back({foot + glm::vec3(0.f, -0.04f, -0.02f), foot + glm::vec3(0.f, -0.05f, 0.12f), 0.045f, k.shoes});
    }
    const float swing = (pose.legs[0].footZ - pose.legs[1].footZ) * 0.5f;
    const float ahead = (pose.legs[0].footZ + pose.legs[1].footZ) * 0.5f;
    for (int i = 0; i <= 5; ++i) {
      const float t = static_cast<float>(i) / 5.f;
      const float y = waist - (waist - hem) * t;
      const float r = 0.15f + 0.08f * t;
      const float x = 0.25f * swing * t, z = 0.02f + 0.5f * t * ahead;
      parts.push_back({{x - 0.08f, y, z + 0.3f * swing * t}, {x + 0.08f, y, z - 0.3f * swing * t}, r,
                       shadeOf(k.shirt, 1.f - 0.1f * t), -0.03f, {}, kTrunk});
    }
  }
  const std::size_t upperFrom = parts.size();
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? 1.f : -1.f;
    const Arm& arm = pose.arms[static_cast<std::size_t>(i)];
    const glm::vec3 shoulder{0.22f * side * w, 1.4f, h * 0.6f};
    const glm::vec3 elbow{0.23f * side * w, arm.elbowY, arm.elbowZ + h};
    const glm::vec3 hand{0.25f * side * w, arm.handY, arm.handZ + h};
    const glm::vec3 along = glm::length(hand - elbow) > 1e-4f ? glm::normalize(hand - elbow) : glm::vec3(0.f, 0.f, 1.f);
    parts.push_back({shoulder, elbow, 0.065f * w, k.robe ? k.shirt : shadeOf(k.shirt, 0.95f)});
    parts.push_back({elbow, hand - along * 0.08f, 0.055f * w, k.robe ? k.shirt : k.skin});
    parts.push_back({hand, hand + glm::vec3(0.f, -0.02f, 0.06f), 0.05f * w, k.skin, 0.01f});
  }
  // Torso: a column of overlapping spheres, wider at the shoulders than the depth, so it narrows when
  // seen from the side.
  for (int i = 0; i <= 4; ++i) {
    const float t = static_cast<float>(i) / 4.f;
    const float y = 0.95f + 0.45f * t;
    const float z = h * 0.6f * t;
    parts.push_back({{-0.1f * w, y, z}, {0.1f * w, y, z}, (0.13f + 0.02f * t) * w, k.shirt, -0.02f, {}, kTrunk});
  }
  if (k.robe) {
    parts.push_back({{-0.15f, 0.97f, 0.f}, {0.15f, 0.97f, 0.f}, 0.03f, rgb(0.75f, 0.65f, 0.4f), 0.05f});
  } else {
    parts.push_back({{-0.15f * w, 0.93f, 0.f}, {0.15f * w, 0.93f, 0.f}, 0.06f * w, k.trousers, -0.01f});
    // Blood down the front of the shirt.
    parts.push_back({{0.05f, 1.25f, 0.15f * w + h * 0.4f}, {0.07f, 1.1f, 0.14f * w + h * 0.3f}, 0.04f,
                     rgb(0.45f, 0.02f, 0.02f), 0.2f, {0.f, 0.f, 1.f}});
    parts.push_back({{-0.08f, 1.0f, -0.14f * w}, {-0.06f, 1.05f, -0.14f * w}, 0.035f, rgb(0.4f, 0.02f, 0.02f), 0.2f,
                     {0.f, 0.f, -1.f}});
  }
  // Neck and head, pushed forward by the hunch.
  const glm::vec3 head{0.f, 1.6f, 0.05f + h};
  parts.push_back({{0.f, 1.42f, h * 0.6f}, head, 0.05f * w, k.skin, -0.05f});
  if (k.robe) parts.push_back({head + glm::vec3(0.f, 0.02f, -0.04f), head + glm::vec3(0.f, 0.02f, -0.04f), 0.17f, k.shirt});
  parts.push_back({head, head, 0.125f, k.skin});
  if (k.robe) {
    // The cowl hangs down the back; a wooden cross hangs on the chest.
    parts.push_back({head + glm::vec3(0.f, -0.06f, -0.12f), {0.f, 1.2f, -0.17f}, 0.08f, shadeOf(k.shirt, 0.8f), 0.1f,
                     {0.f, 0.f, -1.f}});
    parts.push_back({{0.f, 1.3f, 0.17f}, {0.f, 1.16f, 0.17f}, 0.018f, rgb(0.85f, 0.7f, 0.35f), 0.2f, {0.f, 0.f, 1.f}});
    parts.push_back({{-0.045f, 1.26f, 0.17f}, {0.045f, 1.26f, 0.17f}, 0.018f, rgb(0.85f, 0.7f, 0.35f), 0.2f,
                     {0.f, 0.f, 1.f}});
    // The hood's brim frames the face from above.
    parts.push_back({head + glm::vec3(-0.06f, 0.09f, 0.03f), head + glm::vec3(0.06f, 0.09f, 0.03f), 0.09f, k.shirt,
                     0.02f});
  } else {
    parts.push_back({head + glm::vec3(0.f, 0.05f, -0.04f), head + glm::vec3(0.f, 0.05f, -0.04f), 0.115f, k.hair});
    parts.push_back({head + glm::vec3(-0.05f, 0.09f, 0.f), head + glm::vec3(0.05f, 0.09f, 0.f), 0.065f, k.hair, 0.02f});
  }
  // Face: glowing eyes over dark sockets, and a torn mouth.
  for (float side : {1.f, -1.f}) {
    const glm::vec3 eye = head + glm::vec3(0.045f * side, 0.015f, 0.11f);
    parts.push_back({eye, eye, 0.03f, dark, 0.2f, {0.f, 0.f, 1.f}});
    parts.push_back({eye + glm::vec3(0.f, 0.f, 0.01f), eye + glm::vec3(0.f, 0.f, 0.01f), 0.016f, k.eyes, 0.21f,
                     {0.f, 0.f, 1.f}});
  }
  parts.push_back({head + glm::vec3(-0.04f, -0.06f, 0.11f), head + glm::vec3(0.04f, -0.07f, 0.11f), 0.018f,
                   rgb(0.3f, 0.02f, 0.03f), 0.2f, {0.f, 0.f, 1.f}});

  const UpperBody upper{std::cos(pose.lean), std::sin(pose.lean), pose.hipDrop};
  for (std::size_t i = upperFrom; i < parts.size(); ++i) {
    Part& p = parts[i];
    p.a = upper.point(p.a);
    p.b = upper.point(p.b);
    p.facing = upper.direction(p.facing);
  }
  return parts;
}

// The frames of each clip, in play order.
BodyPose walking(int frame) {
  BodyPose p;
  // Stride, passing, the other stride, passing: the arms swing against the legs.
  const std::array<Leg, 2> stride{{{0.5f, 0.13f, 0.1f, 0.18f}, {0.5f, -0.05f, 0.1f, -0.14f}}};
  const std::array<Leg, 2> passing{{{0.5f, 0.04f, 0.1f, 0.f}, {0.6f, 0.16f, 0.24f, 0.02f}}};
  const int half = frame % 2;
  const bool mirrored = frame >= 2;
  std::array<Leg, 2> legs = half == 0 ? stride : passing;
  if (mirrored) std::swap(legs[0], legs[1]);
  p.legs = legs;
  const float swing = half == 0 ? 0.07f : 0.f;
  const float sign = mirrored ? -1.f : 1.f;
  p.arms[0].handZ = 0.58f - swing * sign;
  p.arms[1].handZ = 0.58f + swing * sign;
  p.arms[0].handY += swing * sign * 0.3f;
  p.arms[1].handY -= swing * sign * 0.3f;
  // The body bobs up as a leg passes under it.
  p.lift = half == 1 ? 0.02f : 0.f;
  return p;
}

BodyPose jumping(int frame) {
  BodyPose p;
  // Arms thrust ahead, over the sill.
  p.arms = {{{1.42f, 0.28f, 1.45f, 0.56f}, {1.4f, 0.28f, 1.42f, 0.56f}}};
  if (frame == 0) {
    // Gathering for the spring: knees bent, leaning in.
    p.hipDrop = 0.15f;
    p.lean = 0.3f;
    p.legs = {{{0.42f, 0.2f, 0.1f, 0.05f}, {0.42f, 0.16f, 0.1f, -0.08f}}};
  } else if (frame == 1) {
    // In the air, legs tucked under.
    p.lift = 0.1f;
    p.lean = 0.2f;
    p.legs = {{{0.8f, 0.32f, 0.45f, 0.f}, {0.75f, 0.28f, 0.4f, -0.06f}}};
  } else {
    // Coming down, feet reaching for the floor.
    p.lift = 0.04f;
    p.lean = 0.1f;
    p.legs = {{{0.6f, 0.22f, 0.1f, 0.12f}, {0.55f, 0.12f, 0.1f, 0.02f}}};
    p.arms = {{{1.36f, 0.28f, 1.3f, 0.54f}, {1.34f, 0.28f, 1.28f, 0.54f}}};
  }
  return p;
}

BodyPose dying(int frame) {
  BodyPose p;
  if (frame == 0) {
    // Struck: thrown back, arms flung up.
    p.lean = -0.2f;
    p.arms = {{{1.5f, 0.12f, 1.68f, 0.18f}, {1.48f, 0.1f, 1.62f, 0.14f}}};
  } else if (frame == 1) {
    // The knees give.
    p.hipDrop = 0.28f;
    p.lean = 0.35f;
    p.legs = {{{0.35f, 0.28f, 0.08f, -0.02f}, {0.33f, 0.24f, 0.08f, -0.1f}}};
    p.arms = {{{1.2f, 0.14f, 1.f, 0.22f}, {1.18f, 0.12f, 0.98f, 0.18f}}};
  } else if (frame == 2) {
    // On its knees, slumping forward.
    p.hipDrop = 0.5f;
    p.lean = 0.55f;
    p.centred = true;
    p.legs = {{{0.08f, 0.24f, 0.05f, -0.22f}, {0.08f, 0.22f, 0.05f, -0.24f}}};
    p.arms = {{{1.15f, 0.16f, 0.92f, 0.22f}, {1.12f, 0.14f, 0.9f, 0.2f}}};
  } else {
    // Face down in a heap over its knees, arms flung ahead; the last frame holds while the body lies.
    p.hipDrop = 0.6f;
    p.lean = 1.4f;
    p.lift = -0.12f;
    p.centred = true;
    p.legs = {{{0.06f, 0.2f, 0.04f, -0.18f}, {0.06f, 0.18f, 0.04f, -0.2f}}};
    p.arms = {{{1.55f, 0.12f, 1.8f, 0.14f}, {1.5f, 0.16f, 1.72f, 0.2f}}};
  }
  return p;
}

BodyPose comingOut(int frame) {
  BodyPose p;
  // Most of the body still under the ground at first, arms clawing up out of it.
  constexpr std::array<float, 3> kDepth{{-1.05f, -0.65f, -0.25f}};
  p.lift = kDepth[static_cast<std::size_t>(frame)];
  p.mound = true;
  if (frame == 0) {
    p.arms = {{{1.62f, 0.15f, 1.85f, 0.22f}, {1.55f, 0.18f, 1.8f, 0.28f}}};
  } else if (frame == 1) {
    p.lean = 0.25f;
    p.arms = {{{1.45f, 0.25f, 1.55f, 0.45f}, {1.3f, 0.3f, 1.2f, 0.5f}}};
  } else {
    p.lean = 0.12f;
  }
  return p;
}

BodyPose poseOf(std::string_view clip, int frame) {
  if (clip == "saltar") return jumping(frame);
  if (clip == "morir") return dying(frame);
  if (clip == "salir") return comingOut(frame);
  return walking(frame);
}

void drawFrame(PaintCanvas& canvas, const Look& look, const View& v, const ZombieFrame& f, const BodyPose& pose) {
  // Two pixels of every frame stay clear so filtering never mixes neighbouring frames or views.
  const int x0 = v.column * kCellW + f.column * kFrameW, y0 = v.row * kCellH + f.row * kFrameH;
  const PixelBox cell{x0 + 2, y0 + 2, x0 + kFrameW - 2, y0 + kFrameH - 2};
  const float unit = static_cast<float>(kFrameH) / kQuadHeight;
  // Views heading left are those heading right in a mirror, so a zombie turning reads the same both ways.
  const bool mirror = v.turnDegrees < 0.f;
  Pen pen(canvas, cell, unit, mirror);
  const float turn = std::abs(v.turnDegrees) * kPi / 180.f;
  const Turned t{std::cos(turn), std::sin(turn)};
  // The arms reach ahead, so a figure seen side-on stands a little behind the cell's middle.
  const float cx = pen.size().x * 0.5f - 0.2f * t.s;
  std::vector<Part> parts = bodyOf(look, pose);
  // A fallen body stretches out along the ground, so it is laid in the middle of the frame, where the
  // most of it fits.
  glm::vec2 shift{0.f, pose.lift};
  if (pose.centred) {
    float lo = 1e9f, hi = -1e9f;
    for (const Part& p : parts) {
      for (glm::vec3 q : {p.a, p.b}) {
        lo = std::min(lo, t.screen(q, cx).x - p.radius);
        hi = std::max(hi, t.screen(q, cx).x + p.radius);
      }
    }
    shift.x = pen.size().x * 0.5f - (lo + hi) * 0.5f;
  }
  auto place = [&](glm::vec2 p) { return p + shift; };

  if (look.glow) {
    // The halo hugs the figure in whatever pose it is in: standing, heaped or half in the ground.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const Part& p : parts) {
      for (glm::vec3 q : {p.a, p.b}) {
        const glm::vec2 at = place(t.screen(q, cx));
        lo = glm::min(lo, at - glm::vec2(p.radius));
        hi = glm::max(hi, at + glm::vec2(p.radius));
      }
    }
    lo.y = std::max(lo.y, 0.f);
    const glm::vec2 mid = (lo + hi) * 0.5f, half = glm::max((hi - lo) * 0.5f, glm::vec2(0.f));
    for (int i = 4; i >= 1; --i) {
      const float grow = 0.06f * static_cast<float>(i);
      pen.ellipse(mid, half + glm::vec2(grow - 0.04f), rgb(0.5f, 1.f, 0.2f, 0.1f));
    }
  }
  std::stable_sort(parts.begin(), parts.end(), [&](const Part& a, const Part& b) {
    return t.depth(a.a + a.b) * 0.5f + a.depthBias < t.depth(b.a + b.b) * 0.5f + b.depthBias;
  });
  const Colour outline = rgb(0.05f, 0.04f, 0.04f);
  constexpr float kRim = 0.018f;
  // Parts on the far side sit in shadow, the near ones catch the light; features keep their colour.
  auto fillOf = [&](const Part& p) {
    if (p.depthBias >= 0.1f) return p.colour;
    return shadeOf(p.colour, 0.82f + 0.3f * std::clamp(t.depth((p.a + p.b) * 0.5f) * 3.f, -0.6f, 0.6f));
  };
  auto screen = [&](glm::vec3 p) { return place(t.screen(p, cx)); };
  bool trunkDrawn = false;
  for (const Part& p : parts) {
    if (glm::dot(p.facing, p.facing) > 0.f && t.depth(p.facing) < 0.25f) continue;
    const glm::vec2 a = screen(p.a), b = screen(p.b);
    if (p.group == kTrunk) {
      // The trunk's slices share one outline so it reads as a single body, not a stack of rings.
      if (trunkDrawn) continue;
      trunkDrawn = true;
      for (const Part& q : parts)
        if (q.group == kTrunk) pen.capsule(screen(q.a), screen(q.b), q.radius + kRim, outline);
      for (const Part& q : parts)
        if (q.group == kTrunk) pen.capsule(screen(q.a), screen(q.b), q.radius, fillOf(q));
    } else if (p.depthBias >= 0.1f) {
      // Eyes, mouth and stains are painted on the surface, without a rim.
      pen.capsule(a, b, p.radius, fillOf(p));
    } else {
      pen.outlinedCapsule(a, b, p.radius, kRim, fillOf(p), outline);
    }
  }
  if (pose.mound) {
    // Broken earth around the hole it climbs from, in front of whatever is still below.
    const Colour earth = rgb(0.3f, 0.22f, 0.14f);
    pen.ellipse({cx, 0.02f}, {0.5f, 0.16f}, outline);
    pen.ellipse({cx, 0.02f}, {0.48f, 0.14f}, earth);
    pen.ellipse({cx - 0.18f, 0.08f}, {0.12f, 0.06f}, shadeOf(earth, 1.25f));
    pen.ellipse({cx + 0.2f, 0.06f}, {0.1f, 0.05f}, shadeOf(earth, 0.8f));
  }
  canvas.clearClip();
}

Picture sheet(const Look& look) {
  PaintCanvas canvas(4 * kCellW, 2 * kCellH);
  for (const View& v : kViews) {
    for (std::string_view clip : kZombiePaintedClips) {
      const ZombieClipFrames& frames = clipFramesOf(clip);
      for (int i = 0; i < frames.frames; ++i) drawFrame(canvas, look, v, frameAt(frames.row, i), poseOf(clip, i));
    }
  }
  return canvas.toPicture();
}

Look normal() {
  Look k;
  k.skin = rgb(0.55f, 0.62f, 0.45f);
  k.shirt = rgb(0.25f, 0.35f, 0.55f);
  k.trousers = rgb(0.35f, 0.28f, 0.2f);
  k.shoes = rgb(0.15f, 0.12f, 0.1f);
  k.hair = rgb(0.2f, 0.15f, 0.1f);
  k.eyes = rgb(1.f, 0.2f, 0.1f);
  k.hunch = 0.05f;
  return k;
}

}  // namespace

std::vector<NamedPainter> zombieSheetPainters() {
  return {
      {"zombi_normal", [] { return sheet(normal()); }},
      {"zombi_normal2",
       [] {
         Look k = normal();
         k.skin = rgb(0.72f, 0.7f, 0.58f);
         k.shirt = rgb(0.62f, 0.18f, 0.15f);
         k.trousers = rgb(0.2f, 0.23f, 0.38f);
         k.hair = rgb(0.55f, 0.55f, 0.52f);
         k.hunch = 0.08f;
         return sheet(k);
       }},
      {"zombi_morado",
       [] {
         // The strong one: broad, heavy-limbed, purple.
         Look k = normal();
         k.skin = rgb(0.55f, 0.38f, 0.62f);
         k.shirt = rgb(0.3f, 0.3f, 0.3f);
         k.trousers = rgb(0.22f, 0.2f, 0.25f);
         k.hair = rgb(0.1f, 0.08f, 0.12f);
         k.bulk = 1.35f;
         k.hunch = 0.03f;
         return sheet(k);
       }},
      {"zombi_verde",
       [] {
         // The fast one: lean and bent forward as it runs.
         Look k = normal();
         k.skin = rgb(0.4f, 0.62f, 0.25f);
         k.shirt = rgb(0.75f, 0.5f, 0.15f);
         k.trousers = rgb(0.3f, 0.35f, 0.25f);
         k.hair = rgb(0.15f, 0.2f, 0.05f);
         k.bulk = 0.8f;
         k.hunch = 0.16f;
         return sheet(k);
       }},
      {"zombi_radiactivo",
       [] {
         Look k = normal();
         k.skin = rgb(0.55f, 1.f, 0.35f);
         k.shirt = rgb(0.85f, 0.8f, 0.2f);
         k.trousers = rgb(0.6f, 0.55f, 0.15f);
         k.hair = rgb(0.35f, 0.8f, 0.2f);
         k.eyes = rgb(0.8f, 1.f, 0.6f);
         k.glow = true;
         return sheet(k);
       }},
      {"zombi_monje",
       [] {
         Look k = normal();
         k.skin = rgb(0.45f, 0.4f, 0.35f);
         k.shirt = rgb(0.36f, 0.24f, 0.14f);
         k.eyes = rgb(1.f, 0.85f, 0.2f);
         k.robe = true;
         k.hunch = 0.02f;
         return sheet(k);
       }},
  };
}

}  // namespace asedio
