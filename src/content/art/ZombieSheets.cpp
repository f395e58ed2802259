// The zombie sheets: one shambling figure per kind, seen from the eight directions the billboard picks.
//
// The billboard shows a quarter of the sheet's width and half its height: the top row holds the views
// of a zombie coming towards the camera (front, front turning right, front turning left, crossing to
// the right), the bottom row those of one walking away (back, back turning right, back turning left,
// crossing to the left). Each view is the same posed body turned about its vertical axis and drawn
// far parts first, so the eight read as one figure from eight sides. The quad is 1.2 x 1.9 m standing
// on its lower edge; one pen unit is a metre.
#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "content/art/PaintCanvas.h"
#include "content/art/Painters.h"

namespace asedio {

namespace {

constexpr int kCellW = 80;
constexpr int kCellH = 128;
constexpr float kQuadHeight = 1.9f;  // metres the cell's height covers
constexpr float kPi = 3.14159265f;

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

struct Turned {
  float c, s;
  glm::vec2 screen(glm::vec3 p, float cx) const { return {cx + p.x * c + p.z * s, p.y}; }
  float depth(glm::vec3 p) const { return -p.x * s + p.z * c; }
};

std::vector<Part> bodyOf(const Look& k) {
  const float w = k.bulk;
  const float h = k.hunch;
  std::vector<Part> parts;
  const Colour dark = rgb(0.08f, 0.06f, 0.06f);
  // Legs mid-shamble: the left one forward, the right dragged behind.
  if (!k.robe) {
    for (float side : {1.f, -1.f}) {
      const float stride = side > 0.f ? 0.16f : -0.12f;
      const glm::vec3 hip{0.11f * side * w, 0.93f, 0.f};
      const glm::vec3 knee{0.12f * side * w, 0.5f, stride * 0.6f + 0.03f};
      const glm::vec3 foot{0.12f * side * w, 0.1f, stride};
      parts.push_back({hip, knee, 0.085f * w, k.trousers});
      parts.push_back({knee, foot, 0.07f * w, shadeOf(k.trousers, 0.9f)});
      parts.push_back({foot + glm::vec3(0.f, -0.03f, -0.03f), foot + glm::vec3(0.f, -0.04f, 0.12f), 0.05f, k.shoes});
    }
  }
  // Arms reaching for the player, one a little lower than the other.
  for (float side : {1.f, -1.f}) {
    const float droop = side > 0.f ? 0.f : -0.08f;
    const glm::vec3 shoulder{0.22f * side * w, 1.4f, h * 0.6f};
    const glm::vec3 elbow{0.23f * side * w, 1.33f + droop * 0.5f, 0.26f + h};
    const glm::vec3 hand{0.25f * side * w, 1.33f + droop, 0.5f + h};
    parts.push_back({shoulder, elbow, 0.065f * w, k.robe ? k.shirt : shadeOf(k.shirt, 0.95f)});
    parts.push_back({elbow, hand - glm::vec3(0.f, 0.f, 0.08f), 0.055f * w, k.robe ? k.shirt : k.skin});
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
    // The habit falls from the waist to the feet and flares at the hem.
    for (int i = 0; i <= 5; ++i) {
      const float t = static_cast<float>(i) / 5.f;
      const float y = 0.95f - 0.82f * t;
      const float r = 0.15f + 0.08f * t;
      parts.push_back({{-0.08f, y, 0.02f}, {0.08f, y, 0.02f}, r, shadeOf(k.shirt, 1.f - 0.1f * t), -0.03f, {}, kTrunk});
    }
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
  return parts;
}

void drawView(PaintCanvas& canvas, const Look& look, const View& v) {
  // Two pixels of every cell stay clear so filtering never mixes neighbouring views.
  const PixelBox cell{v.column * kCellW + 2, v.row * kCellH + 2, (v.column + 1) * kCellW - 2, (v.row + 1) * kCellH - 2};
  const float unit = static_cast<float>(kCellH) / kQuadHeight;
  // Views heading left are those heading right in a mirror, so a zombie turning reads the same both ways.
  const bool mirror = v.turnDegrees < 0.f;
  Pen pen(canvas, cell, unit, mirror);
  const float turn = std::abs(v.turnDegrees) * kPi / 180.f;
  const Turned t{std::cos(turn), std::sin(turn)};
  // The arms reach ahead, so a figure seen side-on stands a little behind the cell's middle.
  const float cx = pen.size().x * 0.5f - 0.2f * t.s;

  if (look.glow) {
    for (int i = 4; i >= 1; --i) {
      const float grow = 0.06f * static_cast<float>(i);
      pen.ellipse({cx, 0.95f}, {0.32f + grow, 0.85f + grow}, rgb(0.5f, 1.f, 0.2f, 0.1f));
    }
  }
  std::vector<Part> parts = bodyOf(look);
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
  bool trunkDrawn = false;
  for (const Part& p : parts) {
    if (glm::dot(p.facing, p.facing) > 0.f && t.depth(p.facing) < 0.25f) continue;
    const glm::vec2 a = t.screen(p.a, cx), b = t.screen(p.b, cx);
    if (p.group == kTrunk) {
      // The trunk's slices share one outline so it reads as a single body, not a stack of rings.
      if (trunkDrawn) continue;
      trunkDrawn = true;
      for (const Part& q : parts)
        if (q.group == kTrunk) pen.capsule(t.screen(q.a, cx), t.screen(q.b, cx), q.radius + kRim, outline);
      for (const Part& q : parts)
        if (q.group == kTrunk) pen.capsule(t.screen(q.a, cx), t.screen(q.b, cx), q.radius, fillOf(q));
    } else if (p.depthBias >= 0.1f) {
      // Eyes, mouth and stains are painted on the surface, without a rim.
      pen.capsule(a, b, p.radius, fillOf(p));
    } else {
      pen.outlinedCapsule(a, b, p.radius, kRim, fillOf(p), outline);
    }
  }
  canvas.clearClip();
}

Picture sheet(const Look& look) {
  PaintCanvas canvas(4 * kCellW, 2 * kCellH);
  for (const View& v : kViews) drawView(canvas, look, v);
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
