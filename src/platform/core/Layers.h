// The world's table of the 32 physics layers and their names, and layer masks built from names.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace asedio {

class Layers {
 public:
  static constexpr int kCount = 32;
  Layers();

  const std::string& name(int layer) const;
  // -1 when no layer has that name.
  int layerFromName(std::string_view name) const;
  // Names a free slot (or renames one); false for an index outside 0-31.
  bool setName(int layer, std::string name);
  // A mask with the bits of the named layers; unknown names add nothing.
  std::uint32_t mask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace asedio
