// Text: a label drawn in its rect with the UI font.
//
// Labels let pointers pass through by default (`raycastTarget` false), so the text on a button
// never steals the button's clicks.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace asedio {

// Where the text sits inside its rect.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  Text() : Graphic(false) {}

  std::string text;
  int fontSize = 14;  // canvas units per line
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace asedio
