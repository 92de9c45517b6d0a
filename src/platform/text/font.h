#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/object.h"

namespace fern::platform {

class FontFace;
class Picture;

// A list of faces, and further fonts for the characters that they lack. Faces are opened when first needed.
class Font : public Object {
 public:
  // A character of one face. Measures are fractions of the text's size.
  struct Glyph {
    FontFace* face = nullptr;
    char32_t character = 0;
    float advance = 0;
  };

  // Every font has the same line, so that mixed scripts and a change of language leave layouts alone.
  static constexpr float kAscent = 0.95f;
  static constexpr float kDescent = 0.25f;

  // A face is a file name in the system's font folders, with "#2" after it for a face of a collection.
  Font(std::string fontName, std::vector<std::string> faceNames);

  // The packed font of this name, or none.
  static Ptr<Font> Find(std::string_view name);
  // Rounded Latin letters over Chinese, Japanese and Korean; also the last resort of every other font.
  static Font& Default();

  const std::string& Name() const { return name; }
  // A hollow box when no face has the character. Throws Error when a face's file is not installed.
  const Glyph& GetGlyph(char32_t character);

  std::vector<std::string> fallbacks;  // names of fonts

 private:
  FontFace* OwnFaceWith(char32_t character) const;
  FontFace* FaceWith(char32_t character) const;

  std::string name;
  std::vector<std::string> faces;
  std::unordered_map<char32_t, Glyph> glyphs;
};

// The numbered pictures that a rich text can show among its letters.
class InlineSprites : public Object {
 public:
  // The packed set of this name, or none.
  static Ptr<InlineSprites> Find(std::string_view name);

  // None for an index outside the set.
  Ptr<Picture> At(int index) const;

  std::vector<std::string> pictureNames;
};

}  // namespace fern::platform
