// Paths that name one live object from the scene's roots down, the same in every run of a match.
//
// "Canvas/Panel/Boton" goes through children by name; "Moneda#2" is the third live sibling of that
// name (roots count among roots, in creation order). '/', '#' and '\' inside a name are escaped with
// '\'. Two runs that built the same objects in the same order resolve a path to the same object,
// which is what lets a replay click the control the player clicked.
#pragma once

#include <string>
#include <string_view>

namespace asedio {

class SceneObject;
class World;

std::string objectPath(const SceneObject& object);
// The live object at `path`, or null when there is none (or the path is malformed).
SceneObject* objectAtPath(const World& world, std::string_view path);

}  // namespace asedio
