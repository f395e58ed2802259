// A rule naming a file with the wrong case.
#include "match/rules.h"
