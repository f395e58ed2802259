// A rule naming its neighbour from its own folder.
#include "Rules.h"
