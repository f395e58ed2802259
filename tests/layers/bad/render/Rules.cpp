// The renderer reaching for a rule.
#include "match/Rules.h"
