// GunModel: the first-person weapons are small models of boxes and cylinders, posed per frame and
// drawn into a sprite-sheet cell with a perspective camera and a depth buffer.
//
// Model space is metres with x to the right, y up and z along the barrel; the camera sits at the
// origin looking down +z, as the player's eye does. A cell stands for the HUD picture at the bottom
// of the screen (1.53 times as wide as high), with the screen's centre, where the shots go, just
// above its top edge: a muzzle drawn there lines up with the crosshair.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "procedural/art/PaintCanvas.h"

namespace asedio {

struct Solid {
  struct Face {
    std::vector<glm::vec3> points;  // convex, in order around the face
  };
  std::vector<Face> faces;
  Colour colour{1.f};
  bool emissive = false;  // glows at its own colour, no shading
};

Solid box(glm::vec3 lo, glm::vec3 hi, Colour colour);
// A prism of `sides` faces round the axis from a to b.
Solid cylinder(glm::vec3 a, glm::vec3 b, float radius, Colour colour, int sides = 10);
Solid transformed(Solid solid, const glm::mat4& m);

using Model = std::vector<Solid>;
Model transformed(const Model& model, const glm::mat4& m);

// Where the model lands in a picture: the cell's pixels and its shape on screen.
struct GunCell {
  PixelBox pixels;
  float aspect = 520.f / 340.f;  // width over height as shown
  // Where the eye's axis meets the cell, in cell heights from its bottom, and the focal length in
  // cell heights; the defaults are the HUD's, with the screen's middle just above the cell.
  float centreY = 1.06f;
  float focal = 1.83f;
};

// The screen position (cell units: x 0..aspect, y 0..1) of a camera-space point.
glm::vec2 projectToCell(glm::vec3 p, const GunCell& cell);

// Draws the camera-space model into the cell, nearer surfaces hiding farther ones.
void drawModel(PaintCanvas& canvas, const GunCell& cell, const Model& model);

// A flash in the cell at a screen position: a star of `spikes` rays, `size` cell heights across.
void drawMuzzleFlash(PaintCanvas& canvas, const GunCell& cell, glm::vec2 at, float size, int spikes, float twist,
                     Colour outer, Colour inner);

}  // namespace asedio
