// A rule naming a header that is not there.
#include "match/Gone.h"
