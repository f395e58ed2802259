// What a player sees of a menu panel, as boxes on the canvas: the inked line of every caption
// (measured in DejaVu Sans, as the renderer lays it) and the rect of every control; and the faults
// a layout can have — words running into each other or into a control, words too wide for their
// box (the renderer would wrap them onto a second line), controls on top of each other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Rect.h"

namespace asedio::test {

// The advance width of `utf8` at `fontSize` canvas units; nothing when the font file is missing.
std::optional<float> inkWidth(const std::string& utf8, int fontSize);

struct SeenPart {
  std::string what;  // the words, or the control's object name
  Rect box;          // canvas units
  const SceneObject* object;
  bool control;
};

// Every shown caption and control under `root` (active, enabled; captions with words).
std::vector<SeenPart> seenParts(const SceneObject& root);

// One line per fault under `root`; empty when the layout is clean. A caption on its own control
// (a button's label) is part of that control, not a fault.
std::vector<std::string> layoutFaults(const SceneObject& root);

// Where a control is on the screen (canvas units), for the tests that click around.
Rect canvasRect(const SceneObject& object);
bool overlaps(const Rect& a, const Rect& b);

}  // namespace asedio::test
