#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/ordered_map.h"

namespace fern::pack {

// The name=value words of a recipe. A bare word has an empty value. A malformed value throws ParseError.
class Options {
 public:
  void Read(std::string_view word);
  // Takes over those that are not set here.
  void Inherit(const Options& others);

  bool Has(std::string_view name) const { return values.Contains(name); }
  std::string Text(std::string_view name) const { return values.GetOr(name); }
  // The pieces between commas or blanks; none when the option is not set.
  std::vector<std::string> List(std::string_view name) const;
  float Number(std::string_view name, float fallback) const;
  // "x,y", "XxY", or one number for both.
  std::optional<Vec2> Pair(std::string_view name) const;
  std::optional<Color> GetColor(std::string_view name) const;
  const OrderedMap<std::string, std::string>& All() const { return values; }

 private:
  OrderedMap<std::string, std::string> values;
};

// Throws ParseError for anything that is no colour.
Color ParseColor(std::string_view text);

// How one picture is made (see docs/art.md).
struct Recipe {
  struct Layer {
    std::string source;
    Options options;
  };

  std::string name;
  std::string where;  // file and line
  Options options;    // "like" names its preset
  std::vector<Layer> layers;
};

// The recipes and presets of all the ".art" files.
struct RecipeBook {
  // Throws ParseError, with the file and the line, at the first fault.
  void Read(std::string_view fileName, std::string_view text);

  std::vector<Recipe> recipes;
  OrderedMap<std::string, Options> presets;
};

}  // namespace fern::pack
