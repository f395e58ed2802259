// Naming an object by its place among the live objects, and finding it again.
#include "platform/core/ObjectPath.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace asedio {

namespace {

// Both directions count over this one list, so its order and its skipping of destroyed children
// decide what an index means; a null parent stands for the roots.
std::vector<SceneObject*> siblingsOf(const World& world, const SceneObject* parent) {
  std::vector<SceneObject*> out;
  if (parent) {
    for (SceneObject* c : parent->children()) {
      if (!c->isDestroyed()) out.push_back(c);
    }
  } else {
    for (SceneObject* o : world.liveObjects()) {
      if (!o->parent()) out.push_back(o);
    }
  }
  return out;
}

// Lets takeSegment() read the name back unchanged: a name "a/b" is written "a\/b" and stays one
// segment.
void appendEscaped(std::string& out, std::string_view name) {
  for (char c : name) {
    if (c == '/' || c == '#' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
}

struct Segment {
  std::string name;
  int index = 0;
};

// Splits one segment off the front of `path`; false when it is malformed.
bool takeSegment(std::string_view& path, Segment& out) {
  out = {};
  std::size_t i = 0;
  for (; i < path.size() && path[i] != '/' && path[i] != '#'; ++i) {
    if (path[i] == '\\') {
      // A backslash that ends the path has nothing to escape, so the path is malformed.
      if (++i == path.size()) return false;
    }
    out.name.push_back(path[i]);
  }
  if (i < path.size() && path[i] == '#') {
    const std::size_t start = ++i;
    while (i < path.size() && path[i] != '/') ++i;
    // The number must fill everything up to the next '/': "#2x", a bare "#" and "#-1" are all
    // refused.
    const auto [end, error] = std::from_chars(path.data() + start, path.data() + i, out.index);
    if (error != std::errc() || end != path.data() + i || out.index < 0) return false;
  }
  // Drops the '/' as well, so "a/b" leaves "b", and "a/" leaves nothing and reads like "a".
  path.remove_prefix(i < path.size() ? i + 1 : i);
  return true;
}

}  // namespace

std::string objectPath(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &object; o; o = o->parent()) chain.push_back(o);
  std::reverse(chain.begin(), chain.end());
  std::string out;
  const SceneObject* parent = nullptr;
  for (const SceneObject* o : chain) {
    if (!out.empty()) out.push_back('/');
    appendEscaped(out, o->name);
    // Counts the same-named siblings ahead of this one. The first gets no suffix, which
    // takeSegment() reads back as index 0.
    int index = 0;
    for (SceneObject* sibling : siblingsOf(object.world(), parent)) {
      if (sibling == o) break;
      if (sibling->name == o->name) ++index;
    }
    if (index > 0) out += "#" + std::to_string(index);
    parent = o;
  }
  return out;
}

SceneObject* objectAtPath(const World& world, std::string_view path) {
  SceneObject* at = nullptr;
  while (!path.empty()) {
    Segment segment;
    if (!takeSegment(path, segment)) return nullptr;
    SceneObject* next = nullptr;
    int seen = 0;
    for (SceneObject* sibling : siblingsOf(world, at)) {
      // `seen` advances only on a name match: for "Moneda#2" two matches pass by and the third is
      // taken.
      if (sibling->name == segment.name && seen++ == segment.index) {
        next = sibling;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  // Still null when the path was empty, as no segment was ever taken.
  return at;
}

}  // namespace asedio
