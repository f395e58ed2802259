// The UI reaching sideways to audio, a room of its own tier.
#include "platform/audio/Sound.h"
