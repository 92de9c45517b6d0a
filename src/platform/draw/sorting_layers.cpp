/*
 * Keeps one process-wide table from layer id to name and rank, where an id is a hash of the name.
 * Looking up a name also enters it, so NameOf can answer for a layer that Define has not listed.
 * An id without an entry is answered with the entry of id 0.
 */
#include "platform/draw/sorting_layers.h"

#include <cstdint>
#include <unordered_map>

namespace fern::platform {

namespace {

struct Layer {
  std::string name;
  int rank = 0;
  bool defined = false;
};

std::unordered_map<int, Layer>& Layers() {
  static std::unordered_map<int, Layer> layers{{0, {std::string(SortingLayers::kDefault), 0, true}}};
  return layers;
}

// FNV-1a, kept positive.
int Hash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
  // The shift drops the lowest bit, so that the largest hash, 0xFFFFFFFF, becomes 0x7FFFFFFF and
  // still fits an int.
  return static_cast<int>(hash >> 1);
}

const Layer& LayerOf(int id) {
  const auto found = Layers().find(id);
  return found == Layers().end() ? Layers().at(0) : found->second;
}

}  // namespace

void SortingLayers::Define(const std::vector<std::string_view>& names) {
  int rank = 0;
  for (const std::string_view name : names) Layers()[IdOf(name)] = {std::string(name), ++rank, true};
}

bool SortingLayers::IsDefined(std::string_view name) { return LayerOf(IdOf(name)).defined; }

int SortingLayers::IdOf(std::string_view name) {
  if (name.empty() || name == kDefault) return 0;
  const int id = Hash(name);
  // A name entered here keeps rank 0 and stays undefined until Define lists it.
  if (!Layers().contains(id)) Layers()[id].name = name;
  return id;
}

const std::string& SortingLayers::NameOf(int id) { return LayerOf(id).name; }

int SortingLayers::RankOf(int id) { return LayerOf(id).rank; }

}  // namespace fern::platform
