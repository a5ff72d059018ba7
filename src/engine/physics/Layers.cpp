/*
 * Keeps one process-wide table of layer names and turns names into indices and indices into mask
 * bits. The table is built on first use with slot 0 already filled, so lookups work before the
 * game defines anything. Names go in at start-up, and masks built by name afterwards depend on
 * that order.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> n;
    n[0] = "Default";
    return n;
  }();
  return names;
}

}  // namespace

bool Layers::Define(int index, std::string_view name) {
  if (index < 1 || index >= kLayerCount || name.empty()) {
    Log::Error("layer " + std::to_string(index) + " cannot be named \"" + std::string(name) +
               "\": layers 1 to 31 take a non-empty name");
    return false;
  }
  Names()[static_cast<size_t>(index)] = std::string(name);
  return true;
}

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this test an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  const auto& names = Names();
  // Define accepts a name already in use; the lowest index then wins.
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string& Layers::LayerToName(int index) {
  static const std::string kNone;
  if (index < 0 || index >= kLayerCount) return kNone;
  return Names()[static_cast<size_t>(index)];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Warning("unknown layer \"" + std::string(name) + "\" left out of a layer mask");
      continue;
    }
    mask |= MaskOf(layer);
  }
  return mask;
}

void Layers::Reset() {
  auto& names = Names();
  for (auto& n : names) n.clear();
  names[0] = "Default";
}

}  // namespace engine
