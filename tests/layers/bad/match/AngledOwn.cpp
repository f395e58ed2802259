// A rule naming its own folder in angle brackets.
#include <match/Rules.h>
