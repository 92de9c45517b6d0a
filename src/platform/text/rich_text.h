#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace fern::platform {

// A text with its tags worked into its characters. A tag that is not understood stays as text.
struct RichText {
  struct Character {
    char32_t code = 0;
    size_t end = 0;              // the offset in the source just after it
    std::optional<Color> color;  // none: the text's own
    float alpha = 1;
    float scale = 1;  // of the text's size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int link = -1;    // an index into `links`
    int sprite = -1;  // an index into `sprites`
  };
  struct Sprite {
    std::string asset;  // empty: the text's own
    int index = 0;
  };
  struct Link {
    std::string id;
    std::string text;
  };

  // `size` is what <size=60> is measured against.
  static RichText Parse(std::string_view source, float size, bool readTags = true);

  std::vector<Character> characters;
  std::vector<Sprite> sprites;
  std::vector<Link> links;
};

}  // namespace fern::platform
