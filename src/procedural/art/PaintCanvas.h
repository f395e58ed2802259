// PaintCanvas: the small painter every procedural picture is drawn with — antialiased discs, capsules,
// rectangles and convex polygons blended over a picture, in pixel units with y up (row 0 at the bottom).
//
// Shapes are filled from a signed distance to their edge, so every edge gets one pixel of smooth
// coverage and nothing needs supersampling. A clip box keeps a shape inside its sprite-sheet cell:
// texture filtering would otherwise pull a neighbour's paint across the cell border.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "procedural/art/Picture.h"

namespace asedio {

// Straight (not premultiplied) RGBA, each channel 0-1.
using Colour = glm::vec4;

// Half-open pixel rectangle [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A convex polygon as half-planes: dot(normal, p) - offset is the signed distance from an edge,
// positive outside it.
struct HalfPlane {
  glm::vec2 normal;
  float offset;
};
// The edges of a convex polygon of either winding; empty when it has no area.
std::vector<HalfPlane> convexEdges(const std::vector<glm::vec2>& points);
// The pixel columns [x0, x1) of row y whose centres lie within `margin` of the polygon; false if none.
bool rowSpan(const std::vector<HalfPlane>& edges, int y, float margin, int& x0, int& x1);

class PaintCanvas {
 public:
  PaintCanvas(int width, int height, Colour background = Colour(0.f));

  int width() const { return width_; }
  int height() const { return height_; }

  // Shapes only touch pixels inside the clip (clamped to the canvas); the whole canvas by default.
  void setClip(PixelBox box);
  void clearClip() { setClip({0, 0, width_, height_}); }

  Colour at(int x, int y) const;
  void set(int x, int y, Colour c);
  // Paints `c` over the pixel with its alpha scaled by `coverage` (0-1).
  void blend(int x, int y, Colour c, float coverage = 1.f);

  void fill(Colour c);
  void rect(glm::vec2 lo, glm::vec2 hi, Colour c);
  void roundedRect(glm::vec2 lo, glm::vec2 hi, float corner, Colour c);
  void disc(glm::vec2 centre, float radius, Colour c);
  void ellipse(glm::vec2 centre, glm::vec2 radii, Colour c);
  void ring(glm::vec2 centre, float radius, float thickness, Colour c);
  // A thick line with round ends.
  void capsule(glm::vec2 a, glm::vec2 b, float radius, Colour c);
  // The same with a rim `outline` pixels wide around it, in one pass.
  void outlinedCapsule(glm::vec2 a, glm::vec2 b, float radius, float outline, Colour fill, Colour rim);
  // Convex polygon, either winding.
  void polygon(const std::vector<glm::vec2>& points, Colour c);

  // Sets every pixel in the clip to f(x, y, current colour).
  template <class F>
  void shade(F f) {
    for (int y = clip_.y0; y < clip_.y1; ++y)
      for (int x = clip_.x0; x < clip_.x1; ++x) set(x, y, f(x, y, at(x, y)));
  }

  // The finished picture, 8 bits a channel.
  Picture toPicture() const;

 private:
  // Blends `c` over every pixel of the box whose centre lies within the shape `distance` describes
  // (negative inside, in pixels).
  template <class Distance>
  void cover(glm::vec2 lo, glm::vec2 hi, Colour c, Distance distance);

  int width_;
  int height_;
  PixelBox clip_;
  std::vector<Colour> pixels_;
};

// A pen draws on a canvas in a cell's own units: `unit` pixels a unit, origin at the cell's lower-left
// corner, optionally mirrored left-right (a sheet's left-facing views are its right-facing ones mirrored).
// Every shape is clipped to the cell.
class Pen {
 public:
  Pen(PaintCanvas& canvas, PixelBox cell, float unit, bool mirror = false);

  glm::vec2 toPixels(glm::vec2 p) const;
  float unit() const { return unit_; }
  // The cell's size in pen units.
  glm::vec2 size() const;

  void rect(glm::vec2 lo, glm::vec2 hi, Colour c);
  void disc(glm::vec2 centre, float radius, Colour c);
  void ellipse(glm::vec2 centre, glm::vec2 radii, Colour c);
  void ring(glm::vec2 centre, float radius, float thickness, Colour c);
  void capsule(glm::vec2 a, glm::vec2 b, float radius, Colour c);
  void outlinedCapsule(glm::vec2 a, glm::vec2 b, float radius, float outline, Colour fill, Colour rim);
  void polygon(const std::vector<glm::vec2>& points, Colour c);

 private:
  void clip();

  PaintCanvas& canvas_;
  PixelBox cell_;
  float unit_;
  bool mirror_;
};

// Colour helpers.
Colour rgb(float r, float g, float b, float a = 1.f);
Colour shadeOf(Colour c, float factor);  // rgb scaled, alpha kept
Colour mixColour(Colour a, Colour b, float t);

}  // namespace asedio
