// Core reaching up to the UI.
#include "platform/ui/Button.h"
