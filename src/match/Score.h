// Score: the results screen at the end of a match; the match hub only holds a reference to it yet.
#pragma once

#include "platform/core/Component.h"

namespace asedio {

class Score : public Component {};

}  // namespace asedio
