#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fern::platform {

// The named layers in which things are drawn. A layer's id comes from its name alone, so it may be stored; its rank is
// its place in the drawing order. "Default" has id 0.
class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";

  // The game lists its layers at start-up, from back to front. A layer that is not listed ranks 0, behind them all.
  static void Define(const std::vector<std::string_view>& names);
  static bool IsDefined(std::string_view name);

  static int IdOf(std::string_view name);
  // "Default" for an id that belongs to no name.
  static const std::string& NameOf(int id);
  static int RankOf(int id);
};

// A place in the drawing order: by layer, then by order, then from high to low in the world.
struct SortKey {
  int rank = 0;
  int order = 0;
  float y = 0;

  bool DrawnBefore(const SortKey& other) const {
    if (rank != other.rank) return rank < other.rank;
    return order != other.order ? order < other.order : y > other.y;
  }
  bool operator==(const SortKey&) const = default;
};

}  // namespace fern::platform
