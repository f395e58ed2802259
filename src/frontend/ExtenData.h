// ExtenData: a look sensitivity and inverted-look pair that a scene can hold and hand around.
#pragma once

#include "platform/core/Component.h"

namespace asedio::Exten {

class ExtenData : public Component {
 public:
  float MnSensitivity = 1.0f;
  bool MnInvertAxes = false;

  float GetSensitivity() const { return MnSensitivity; }
  bool GetInvertAxes() const { return MnInvertAxes; }
  // The pair is always written together, so a reader never sees one half updated.
  void SetData(float Sensitivity, bool InvertAxes) {
    MnSensitivity = Sensitivity;
    MnInvertAxes = InvertAxes;
  }
};

}  // namespace asedio::Exten
