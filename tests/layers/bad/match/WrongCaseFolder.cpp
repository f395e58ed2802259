// A rule naming a folder with the wrong case.
#include "Content/Scene.h"
