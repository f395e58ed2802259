// Fixture crosshair: sees the tier below it.
#include "platform/ui/Button.h"
