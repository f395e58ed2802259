// Small helpers for scene builders that lay out UI: canvases, labels and images by anchors.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace asedio {

class World;
class SceneObject;
class Text;
class Image;

// A root canvas stretched over the screen, scaled from a 1280 x 720 layout.
SceneObject& makeCanvas(World& world, const std::string& name, int sortingOrder = 0);
// A UI element under `parent`, anchored at `anchor` (0-1 of the parent) with its pivot there.
SceneObject& makeElement(World& world, SceneObject& parent, const std::string& name, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size);
Text& makeLabel(World& world, SceneObject& parent, const std::string& name, const std::string& text,
                glm::vec2 anchor, glm::vec2 position, int fontSize = 28, glm::vec4 color = glm::vec4(1.f));
Image& makeImage(World& world, SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, glm::vec4 color = glm::vec4(1.f));
// A panel that covers its whole parent.
SceneObject& makePanel(World& world, SceneObject& parent, const std::string& name, glm::vec4 color);

}  // namespace asedio
