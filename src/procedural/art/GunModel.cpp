// GunModel: prisms, the eye's projection, depth-tested polygon coverage and the muzzle flash.
#include "procedural/art/GunModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "procedural/Angles.h"

namespace asedio {

namespace {

// Builds simple convex solids and paints them into one cell of a canvas as seen by an eye at the
// origin looking along +z. drawModel takes each face through a facing test, shading, clipping at
// the near plane and projection, then fills it pixel by pixel against a depth buffer. Points pass
// through three spaces: eye space, cell units (x from 0 to the aspect, y from 0 to 1) and canvas
// pixels. drawMuzzleFlash works straight in cell units and has no depth test, so it covers
// whatever the cell already holds.
constexpr float kNear = 0.05f;

// Points from the surface towards the light; its negative z puts the light on the eye's side of
// the model.
const glm::vec3 kLight = glm::normalize(glm::vec3(0.45f, 0.8f, -0.4f));

// The part of a face in front of the eye: a stock reaching back past the cheek is cut there.
std::vector<glm::vec3> clipToNear(const std::vector<glm::vec3>& in) {
  std::vector<glm::vec3> out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const glm::vec3 a = in[i], b = in[(i + 1) % in.size()];
    const bool aIn = a.z >= kNear, bIn = b.z >= kNear;
    if (aIn) out.push_back(a);
    // The two ends lie on opposite sides of the plane, so the divisor is never 0. From z = -0.05
    // to 0.15 the cut falls at (0.05 + 0.05) / 0.2, halfway along.
    if (aIn != bIn) out.push_back(a + (b - a) * ((kNear - a.z) / (b.z - a.z)));
  }
  return out;
}

glm::vec2 toPixels(glm::vec2 cellPoint, const GunCell& cell) {
  const float w = static_cast<float>(cell.pixels.x1 - cell.pixels.x0);
  const float h = static_cast<float>(cell.pixels.y1 - cell.pixels.y0);
  return {static_cast<float>(cell.pixels.x0) + cellPoint.x / cell.aspect * w,
          static_cast<float>(cell.pixels.y0) + cellPoint.y * h};
}

// Newell's method: summing over the edges gives a normal even when some corners lie on one line. A
// face without area yields a zero vector, which drawModel's facing test then skips.
glm::vec3 faceNormal(const Solid::Face& f) {
  glm::vec3 n(0.f);
  for (std::size_t i = 0; i < f.points.size(); ++i) {
    const glm::vec3 a = f.points[i], b = f.points[(i + 1) % f.points.size()];
    n += glm::vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
  }
  const float len = glm::length(n);
  return len > 0.f ? n / len : n;
}

}  // namespace

Solid box(glm::vec3 lo, glm::vec3 hi, Colour colour) {
  const glm::vec3 a = glm::min(lo, hi), b = glm::max(lo, hi);
  // The bits of i choose the corner: 1 for high x, 2 for high y, 4 for high z, so p(5) is high x,
  // low y, high z.
  auto p = [&](int i) { return glm::vec3(i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z); };
  Solid s;
  s.colour = colour;
  // Each face wound counter-clockwise seen from outside.
  s.faces = {{{p(0), p(2), p(3), p(1)}}, {{p(4), p(5), p(7), p(6)}}, {{p(0), p(4), p(6), p(2)}},
             {{p(1), p(3), p(7), p(5)}}, {{p(0), p(1), p(5), p(4)}}, {{p(2), p(6), p(7), p(3)}}};
  return s;
}

// The ends must differ, since a zero-length axis cannot be normalised, and a closed shape needs at
// least 3 sides.
Solid cylinder(glm::vec3 a, glm::vec3 b, float radius, Colour colour, int sides) {
  const glm::vec3 axis = glm::normalize(b - a);
  // A helper nearly parallel to the axis would make the cross product vanish, so upright cylinders
  // use x instead of y.
  const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 u = glm::normalize(glm::cross(helper, axis));
  const glm::vec3 v = glm::cross(axis, u);
  std::vector<glm::vec3> ring;
  for (int i = 0; i < sides; ++i) {
    const float t = 2.f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    ring.push_back(radius * (std::cos(t) * u + std::sin(t) * v));
  }
  Solid s;
  s.colour = colour;
  Solid::Face back, front;
  for (int i = 0; i < sides; ++i) {
    const glm::vec3 r0 = ring[static_cast<std::size_t>(i)];
    const glm::vec3 r1 = ring[static_cast<std::size_t>((i + 1) % sides)];
    s.faces.push_back({{a + r0, a + r1, b + r1, b + r0}});
    front.points.push_back(b + r0);
    // Inserted in reverse so that the back cap is wound opposite to the front one and faces the
    // other way.
    back.points.insert(back.points.begin(), a + r0);
  }
  s.faces.push_back(front);
  s.faces.push_back(back);
  return s;
}

// Expects an affine matrix, as the resulting w is dropped. A mirroring matrix reverses the
// winding, which drawModel tolerates because it orients normals itself.
Solid transformed(Solid solid, const glm::mat4& m) {
  for (Solid::Face& f : solid.faces)
    for (glm::vec3& p : f.points) p = glm::vec3(m * glm::vec4(p, 1.f));
  return solid;
}

Model transformed(const Model& model, const glm::mat4& m) {
  Model out;
  out.reserve(model.size());
  for (const Solid& s : model) out.push_back(transformed(s, m));
  return out;
}

glm::vec2 projectToCell(glm::vec3 p, const GunCell& cell) {
  // Keeps points at or behind the eye from dividing by 0 or flipping over. drawModel clips
  // beforehand, so this matters to direct callers.
  const float z = std::max(p.z, kNear);
  return {cell.aspect * 0.5f + cell.focal * p.x / z, cell.centreY + cell.focal * p.y / z};
}

void drawModel(PaintCanvas& canvas, const GunCell& cell, const Model& model) {
  const PixelBox& box = cell.pixels;
  const int w = box.x1 - box.x0, h = box.y1 - box.y0;
  // The buffer lasts for one call: parts that should hide one another must come in the same model,
  // as a later call paints over an earlier one.
  std::vector<float> depth(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                           std::numeric_limits<float>::max());
  canvas.setClip(box);
  for (const Solid& solid : model) {
    glm::vec3 centroid(0.f);
    float count = 0.f;
    for (const Solid::Face& face : solid.faces)
      for (const glm::vec3& p : face.points) centroid += p, count += 1.f;
    centroid /= std::max(count, 1.f);
    for (const Solid::Face& face : solid.faces) {
      glm::vec3 n = faceNormal(face);
      // Solids are convex, so outward is away from their middle whatever the face's winding.
      if (glm::dot(n, face.points[0] - centroid) < 0.f) n = -n;
      // Faces turned away from the eye are hidden by the solid's own front.
      if (glm::dot(n, face.points[0]) >= 0.f) continue;
      Colour c = solid.colour;
      // Brightness runs from 0.5 for faces turned from the light to 1.2 for those facing it
      // squarely.
      if (!solid.emissive) c = shadeOf(c, 0.5f + 0.7f * std::max(0.f, glm::dot(n, kLight)));
      const std::vector<glm::vec3> visible = clipToNear(face.points);
      if (visible.size() < 3) continue;
      std::vector<glm::vec2> pts;
      glm::vec2 lo(1e9f), hi(-1e9f);
      for (const glm::vec3& p : visible) {
        pts.push_back(toPixels(projectToCell(p, cell), cell));
        lo = glm::min(lo, pts.back());
        hi = glm::max(hi, pts.back());
      }
      const std::vector<HalfPlane> edges = convexEdges(pts);
      // Without edges, d below would stay at -1e9 and each pixel tested would count as fully
      // covered.
      if (edges.empty()) continue;
      const float planeD = glm::dot(n, face.points[0]);
      const int y0 = std::max(box.y0, static_cast<int>(std::floor(lo.y - 1.f)));
      const int y1 = std::min(box.y1, static_cast<int>(std::ceil(hi.y + 1.f)));
      for (int y = y0; y < y1; ++y) {
        int x0 = 0, x1 = 0;
        if (!rowSpan(edges, y, 0.5f, x0, x1)) continue;
        // Besides keeping to the cell, this keeps the depth index below within its row.
        x0 = std::max(x0, box.x0);
        x1 = std::min(x1, box.x1);
        for (int x = x0; x < x1; ++x) {
          const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
          float d = -1e9f;
          for (const HalfPlane& e : edges) d = std::max(d, glm::dot(e.normal, p) - e.offset);
          // d is the distance outside the nearest-to-failing edge: 0.5 pixel inside gives full
          // coverage, on the edge 0.5, and 0.5 pixel outside 0.
          const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
          if (coverage <= 0.f) continue;
          // Depth where the eye's ray through this pixel meets the face's plane.
          const glm::vec2 s((p.x - static_cast<float>(box.x0)) / static_cast<float>(w) * cell.aspect,
                            (p.y - static_cast<float>(box.y0)) / static_cast<float>(h));
          const glm::vec3 ray((s.x - cell.aspect * 0.5f) / cell.focal, (s.y - cell.centreY) / cell.focal, 1.f);
          const float denom = glm::dot(n, ray);
          // The ray has z = 1, so the factor that brings it to the plane is the depth itself:
          // normal (0, 0, -1) at distance 2 gives -2 / -1 = 2. A face seen edge-on falls back to a
          // corner's depth.
          const float z = std::abs(denom) > 1e-6f ? planeD / denom : face.points[0].z;
          float& stored = depth[static_cast<std::size_t>(y - box.y0) * static_cast<std::size_t>(w) +
                                static_cast<std::size_t>(x - box.x0)];
          // The small tolerance lets faces that meet at an edge both paint there despite rounding.
          if (z > stored + 1e-3f) continue;
          canvas.blend(x, y, c, coverage);
          // Faint edge pixels leave no depth, so surfaces behind can still fill in under them; min
          // stops the tolerance from pushing the stored depth back.
          if (coverage >= 0.5f) stored = std::min(stored, z);
        }
      }
    }
  }
  canvas.clearClip();
}

void drawMuzzleFlash(PaintCanvas& canvas, const GunCell& cell, glm::vec2 at, float size, int spikes, float twist,
                     Colour outer, Colour inner) {
  canvas.setClip(cell.pixels);
  const glm::vec2 centre = toPixels(at, cell);
  const float h = static_cast<float>(cell.pixels.y1 - cell.pixels.y0);
  // size is the flash's diameter as a share of the cell's height: 0.5 in a cell 200 pixels high
  // gives a radius of 50.
  const float r = size * 0.5f * h;
  canvas.disc(centre, r * 0.9f, Colour(glm::vec3(outer), outer.a * 0.35f));
  for (int layer = 0; layer < 2; ++layer) {
    const float scale = layer == 0 ? 1.f : 0.55f;
    const Colour c = layer == 0 ? outer : inner;
    for (int i = 0; i < spikes; ++i) {
      const float a = twist + 2.f * kPi * static_cast<float>(i) / static_cast<float>(spikes);
      const float len = r * scale * (i % 2 ? 0.65f : 1.f);
      // Half the step between spikes, so neighbours share their inner corners: 8 spikes stand 45°
      // apart with corners 22.5° to either side.
      const float side = kPi / static_cast<float>(spikes);
      canvas.polygon({centre + glm::vec2(std::cos(a), std::sin(a)) * len,
                      centre + glm::vec2(std::cos(a + side), std::sin(a + side)) * r * scale * 0.3f,
                      centre + glm::vec2(std::cos(a - side), std::sin(a - side)) * r * scale * 0.3f},
                     c);
    }
    canvas.disc(centre, r * scale * 0.32f, c);
  }
  canvas.disc(centre, r * 0.25f, rgb(1.f, 1.f, 0.95f));
  canvas.clearClip();
}

}  // namespace asedio
