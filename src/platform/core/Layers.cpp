// Layer names and masks.
#include "platform/core/Layers.h"

namespace asedio {

// Keeps one name per layer slot, with an empty string marking an unnamed slot; the constructor
// fills slots 0, 1, 2, 4 and 5, and lookups scan that table.
Layers::Layers() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

const std::string& Layers::name(int layer) const {
  static const std::string none;
  return (layer >= 0 && layer < kCount) ? names_[static_cast<size_t>(layer)] : none;
}

int Layers::layerFromName(std::string_view name) const {
  // Unnamed slots hold empty strings, so without this test an empty name would match slot 3 of a
  // fresh table.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (names_[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

bool Layers::setName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return false;
  names_[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

std::uint32_t Layers::mask(std::initializer_list<std::string_view> names) const {
  std::uint32_t m = 0;
  for (std::string_view n : names) {
    int l = layerFromName(n);
    // Skips -1, an invalid shift count; "Water" and "UI" give bits 4 and 5, so 0x30.
    if (l >= 0) m |= 1u << static_cast<unsigned>(l);
  }
  return m;
}

}  // namespace asedio
