// A rule reaching up to the scenes through angle brackets.
#include <content/Scene.h>
