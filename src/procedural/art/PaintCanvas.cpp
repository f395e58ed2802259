// PaintCanvas: signed-distance coverage for each shape, straight-alpha blending, the pen's cell mapping.
#include "procedural/art/PaintCanvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace asedio {

namespace {

// Distance is in pixels from a pixel's centre to the edge, negative inside. Coverage is 1 at -0.5,
// one half on the edge and 0 from 0.5 outwards, which gives the one-pixel ramp.
float coverageOf(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

// Projects p onto the line through a and b and clamps to the ends, which is what rounds a
// capsule's caps. When a equals b, t stays 0 and the result is the distance to a, so a zero-length
// capsule draws a disc.
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(p - (a + t * ab));
}

}  // namespace

Colour rgb(float r, float g, float b, float a) { return {r, g, b, a}; }

Colour shadeOf(Colour c, float factor) {
  return {std::clamp(c.r * factor, 0.f, 1.f), std::clamp(c.g * factor, 0.f, 1.f), std::clamp(c.b * factor, 0.f, 1.f),
          c.a};
}

Colour mixColour(Colour a, Colour b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

PaintCanvas::PaintCanvas(int width, int height, Colour background)
    : width_(width), height_(height), clip_{0, 0, width, height},
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background) {
  assert(width > 0 && height > 0 && "a canvas needs a positive size");
}

// The shape loops index pixels through this box, and blend has no bounds check of its own, so the
// clamp is what keeps them inside pixels_. A box wholly off the canvas or with its corners
// reversed leaves nothing to loop over.
void PaintCanvas::setClip(PixelBox box) {
  clip_ = {std::clamp(box.x0, 0, width_), std::clamp(box.y0, 0, height_), std::clamp(box.x1, 0, width_),
           std::clamp(box.y1, 0, height_)};
}

Colour PaintCanvas::at(int x, int y) const {
  assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "pixel lies on the canvas");
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void PaintCanvas::set(int x, int y, Colour c) {
  assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "pixel lies on the canvas");
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

// Source-over for straight alpha: colours are weighted by alpha, then divided by the combined
// alpha. Opaque red at coverage 0.5 over a transparent pixel gives pure red with alpha 0.5, not a
// darkened red. The caller must pass a pixel on the canvas.
void PaintCanvas::blend(int x, int y, Colour c, float coverage) {
  const float a = std::clamp(c.a * coverage, 0.f, 1.f);
  if (a <= 0.f) return;
  Colour& d = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  const float outA = a + d.a * (1.f - a);
  if (outA <= 0.f) return;
  const glm::vec3 rgbOut = (glm::vec3(c) * a + glm::vec3(d) * d.a * (1.f - a)) / outA;
  d = Colour(rgbOut, outA);
}

// Replaces pixels outright, alpha included, so a transparent colour erases what was there; the
// other shapes blend instead.
void PaintCanvas::fill(Colour c) {
  for (int y = clip_.y0; y < clip_.y1; ++y)
    for (int x = clip_.x0; x < clip_.x1; ++x) set(x, y, c);
}

// The box is widened by a pixel on each side because coverage reaches half a pixel beyond the
// edge; a tight box would cut off the soft border. Distances are sampled at pixel centres, hence
// the 0.5 offsets.
template <class Distance>
void PaintCanvas::cover(glm::vec2 lo, glm::vec2 hi, Colour c, Distance distance) {
  const int x0 = std::max(clip_.x0, static_cast<int>(std::floor(lo.x - 1.f)));
  const int y0 = std::max(clip_.y0, static_cast<int>(std::floor(lo.y - 1.f)));
  const int x1 = std::min(clip_.x1, static_cast<int>(std::ceil(hi.x + 1.f)));
  const int y1 = std::min(clip_.y1, static_cast<int>(std::ceil(hi.y + 1.f)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float cov = coverageOf(distance(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)));
      if (cov > 0.f) blend(x, y, c, cov);
    }
  }
}

void PaintCanvas::rect(glm::vec2 lo, glm::vec2 hi, Colour c) { roundedRect(lo, hi, 0.f, c); }

// The corners may come in any order: a mirrored Pen hands over lo with the larger x. The corner
// radius is capped at the shorter half side, so half sizes of 10 and 5 with a corner of 8 use a
// radius of 5.
void PaintCanvas::roundedRect(glm::vec2 lo, glm::vec2 hi, float corner, Colour c) {
  const glm::vec2 a = glm::min(lo, hi);
  const glm::vec2 b = glm::max(lo, hi);
  const glm::vec2 centre = (a + b) * 0.5f;
  const glm::vec2 half = (b - a) * 0.5f;
  const float r = std::min({corner, half.x, half.y});
  cover(a, b, c, [&](glm::vec2 p) {
    // q measures from an inner box shrunk by r. The first term below is the distance when outside
    // that box, the second the negative depth when inside it, and subtracting r grows the box back
    // with rounded corners.
    const glm::vec2 q = glm::abs(p - centre) - (half - glm::vec2(r));
    return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
  });
}

void PaintCanvas::disc(glm::vec2 centre, float radius, Colour c) {
  cover(centre - glm::vec2(radius), centre + glm::vec2(radius), c,
        [&](glm::vec2 p) { return glm::length(p - centre) - radius; });
}

// This is a scaled approximation of the distance, exact on the short axis. With radii 20 and 10, a
// point 2 pixels past the long end gives (22/20 - 1) * 10 = 1, so the long ends fade more softly.
// The minimum radius avoids dividing by zero.
void PaintCanvas::ellipse(glm::vec2 centre, glm::vec2 radii, Colour c) {
  const glm::vec2 r = glm::max(radii, glm::vec2(1e-3f));
  const float scale = std::min(r.x, r.y);
  cover(centre - r, centre + r, c, [&](glm::vec2 p) { return (glm::length((p - centre) / r) - 1.f) * scale; });
}

// The radius runs to the middle of the band: radius 118 and thickness 7 paint from 114.5 to 121.5.
void PaintCanvas::ring(glm::vec2 centre, float radius, float thickness, Colour c) {
  const float outer = radius + thickness * 0.5f;
  cover(centre - glm::vec2(outer), centre + glm::vec2(outer), c,
        [&](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; });
}

void PaintCanvas::capsule(glm::vec2 a, glm::vec2 b, float radius, Colour c) {
  cover(glm::min(a, b) - glm::vec2(radius), glm::max(a, b) + glm::vec2(radius), c,
        [&](glm::vec2 p) { return segmentDistance(p, a, b) - radius; });
}

// The shoelace sum gives twice the signed area, and its sign flips the normals so that they point
// outwards for either winding. Convexity is not checked; callers must ensure it.
std::vector<HalfPlane> convexEdges(const std::vector<glm::vec2>& points) {
  std::vector<HalfPlane> edges;
  if (points.size() < 3) return edges;
  float area = 0.f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 p = points[i], q = points[(i + 1) % points.size()];
    area += p.x * q.y - q.x * p.y;
  }
  if (std::abs(area) < 1e-6f) return edges;
  const float winding = area > 0.f ? 1.f : -1.f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 a = points[i], e = points[(i + 1) % points.size()] - a;
    const float len = glm::length(e);
    // A repeated point makes a zero-length edge with no direction; dividing by its length would
    // spoil the normal.
    if (len <= 0.f) continue;
    const glm::vec2 normal = winding * glm::vec2(e.y, -e.x) / len;
    edges.push_back({normal, glm::dot(normal, a)});
  }
  return edges;
}

// Solves each half-plane for x on the row's centre line and intersects the results. For a square
// spanning x 2 to 6 and a margin of 0.5, a row through its middle gets lo = 1.5 and hi = 6.5,
// hence columns 1 to 6, returned as [1, 7).
bool rowSpan(const std::vector<HalfPlane>& edges, int y, float margin, int& x0, int& x1) {
  const float yc = static_cast<float>(y) + 0.5f;
  float lo = -1e9f, hi = 1e9f;
  for (const HalfPlane& e : edges) {
    const float rest = margin + e.offset - e.normal.y * yc;
    // A nearly horizontal edge puts no limit on x: it either admits the whole row or rules it out.
    // Dividing by its tiny normal.x would give meaningless bounds.
    if (std::abs(e.normal.x) < 1e-6f) {
      if (rest < 0.f) return false;
    } else if (e.normal.x > 0.f) {
      hi = std::min(hi, rest / e.normal.x);
    } else {
      lo = std::max(lo, rest / e.normal.x);
    }
  }
  if (lo > hi) return false;
  // The limits keep a side that no edge bounds within int range for the cast. The span can still
  // be far wider than a canvas, so the caller has to clip it.
  x0 = static_cast<int>(std::ceil(std::max(lo, -1e8f) - 0.5f));
  x1 = static_cast<int>(std::floor(std::min(hi, 1e8f) - 0.5f)) + 1;
  return x0 < x1;
}

// One distance per pixel serves both layers. The rim is blended across the whole outer shape
// before the fill, so the fill's soft edge mixes with rim colour rather than background, and a
// translucent fill lets the rim show through.
void PaintCanvas::outlinedCapsule(glm::vec2 a, glm::vec2 b, float radius, float outline, Colour fill, Colour rim) {
  const float outer = radius + outline;
  const glm::vec2 lo = glm::min(a, b) - glm::vec2(outer), hi = glm::max(a, b) + glm::vec2(outer);
  const int x0 = std::max(clip_.x0, static_cast<int>(std::floor(lo.x - 1.f)));
  const int y0 = std::max(clip_.y0, static_cast<int>(std::floor(lo.y - 1.f)));
  const int x1 = std::min(clip_.x1, static_cast<int>(std::ceil(hi.x + 1.f)));
  const int y1 = std::min(clip_.y1, static_cast<int>(std::ceil(hi.y + 1.f)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float d = segmentDistance(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), a, b);
      const float rimCover = coverageOf(d - outer);
      if (rimCover <= 0.f) continue;
      blend(x, y, rim, rimCover);
      const float fillCover = coverageOf(d - radius);
      if (fillCover > 0.f) blend(x, y, fill, fillCover);
    }
  }
}

void PaintCanvas::polygon(const std::vector<glm::vec2>& points, Colour c) {
  const std::vector<HalfPlane> edges = convexEdges(points);
  if (edges.empty()) return;
  float ylo = 1e9f, yhi = -1e9f;
  for (glm::vec2 p : points) ylo = std::min(ylo, p.y), yhi = std::max(yhi, p.y);
  const int y0 = std::max(clip_.y0, static_cast<int>(std::floor(ylo - 1.f)));
  const int y1 = std::min(clip_.y1, static_cast<int>(std::ceil(yhi + 1.f)));
  for (int y = y0; y < y1; ++y) {
    int x0 = 0, x1 = 0;
    // Only the pixels within half a pixel of the polygon can be covered at all.
    if (!rowSpan(edges, y, 0.5f, x0, x1)) continue;
    x0 = std::max(x0, clip_.x0);
    x1 = std::min(x1, clip_.x1);
    for (int x = x0; x < x1; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      float d = -1e9f;
      // The largest edge distance decides, so a pixel must be inside all edges. Beyond a corner
      // this is less than the true distance, which keeps corners sharp instead of rounding them.
      for (const HalfPlane& e : edges) d = std::max(d, glm::dot(e.normal, p) - e.offset);
      const float cov = coverageOf(d);
      if (cov > 0.f) blend(x, y, c, cov);
    }
  }
}

// toPicture walks the pixels as one flat run of floats, which holds only while a colour has no
// padding.
static_assert(sizeof(Colour) == 4 * sizeof(float), "a colour is four packed floats");

Picture PaintCanvas::toPicture() const {
  Picture picture;
  picture.width = width_;
  picture.height = height_;
  picture.rgba.resize(pixels_.size() * 4);
  std::uint8_t* out = picture.rgba.data();
  const float* in = &pixels_.front().r;
  for (std::size_t i = 0, n = pixels_.size() * 4; i < n; ++i) {
    // Stored channels can lie outside 0-1, since set and shade do not clamp, and converting an
    // out-of-range float to a byte is undefined. Adding 0.5 rounds to nearest: 0.5 becomes 128.
    const float v = in[i] < 0.f ? 0.f : (in[i] > 1.f ? 1.f : in[i]);
    out[i] = static_cast<std::uint8_t>(v * 255.f + 0.5f);
  }
  return picture;
}

// The pen keeps a reference, so the canvas must outlive it.
Pen::Pen(PaintCanvas& canvas, PixelBox cell, float unit, bool mirror)
    : canvas_(canvas), cell_(cell), unit_(unit), mirror_(mirror) {
  assert(unit > 0.f && "a pen needs a positive scale");
}

glm::vec2 Pen::size() const {
  return {static_cast<float>(cell_.x1 - cell_.x0) / unit_, static_cast<float>(cell_.y1 - cell_.y0) / unit_};
}

// In a cell from x 64 to 128 at 2 pixels a unit, p.x = 10 lands at 84, or at 108 when mirrored.
// Mirroring also reverses a polygon's winding, which convexEdges accepts.
glm::vec2 Pen::toPixels(glm::vec2 p) const {
  const float x = mirror_ ? static_cast<float>(cell_.x1) - p.x * unit_ : static_cast<float>(cell_.x0) + p.x * unit_;
  return {x, static_cast<float>(cell_.y0) + p.y * unit_};
}

// Runs before every shape because the clip belongs to the canvas and other pens may have moved it.
// It stays set afterwards, so direct drawing over the whole canvas needs clearClip first.
void Pen::clip() { canvas_.setClip(cell_); }

void Pen::rect(glm::vec2 lo, glm::vec2 hi, Colour c) {
  clip();
  canvas_.rect(toPixels(lo), toPixels(hi), c);
}

void Pen::disc(glm::vec2 centre, float radius, Colour c) {
  clip();
  canvas_.disc(toPixels(centre), radius * unit_, c);
}

void Pen::ellipse(glm::vec2 centre, glm::vec2 radii, Colour c) {
  clip();
  canvas_.ellipse(toPixels(centre), radii * unit_, c);
}

// Lengths are only scaled; the cell's offset and mirroring apply to positions alone.
void Pen::ring(glm::vec2 centre, float radius, float thickness, Colour c) {
  clip();
  canvas_.ring(toPixels(centre), radius * unit_, thickness * unit_, c);
}

void Pen::capsule(glm::vec2 a, glm::vec2 b, float radius, Colour c) {
  clip();
  canvas_.capsule(toPixels(a), toPixels(b), radius * unit_, c);
}

void Pen::outlinedCapsule(glm::vec2 a, glm::vec2 b, float radius, float outline, Colour fill, Colour rim) {
  clip();
  canvas_.outlinedCapsule(toPixels(a), toPixels(b), radius * unit_, outline * unit_, fill, rim);
}

void Pen::polygon(const std::vector<glm::vec2>& points, Colour c) {
  clip();
  std::vector<glm::vec2> pixels;
  pixels.reserve(points.size());
  for (glm::vec2 p : points) pixels.push_back(toPixels(p));
  canvas_.polygon(pixels, c);
}

}  // namespace asedio
