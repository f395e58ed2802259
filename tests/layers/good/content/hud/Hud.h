// Fixture HUD: the content layer holds its subfolder.
#pragma once
#include "platform/ui/Button.h"
