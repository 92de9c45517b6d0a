#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "base/object.h"
#include "platform/draw/bitmap.h"

struct _TTF_Font;

namespace fern::platform {

class Picture;

// One face of an installed font file, with the pictures of the glyphs drawn so far. Faces stay open for good.
class FontFace {
 public:
  // By file name, with "#2" after it for a face of a collection. Throws Error when it is not installed or is no font.
  static FontFace& Open(std::string_view faceName);

  bool Has(char32_t character) const;
  // As a fraction of the text's size.
  float Advance(char32_t character) const;
  // A white glyph for text of `pixelSize`, thickened by `outline` pixels. Its pivot is the pen, on the baseline.
  const Picture& GetPicture(char32_t character, int pixelSize, int outline);
  // A whole text on one line, white unless the face has colours of its own.
  Bitmap RenderText(const std::string& text, int pixelSize);

 private:
  explicit FontFace(std::string_view faceName);

  _TTF_Font* OpenFile() const;
  _TTF_Font* Painter(int pixelSize, int outline);
  Ptr<Picture> RenderGlyph(char32_t character, int pixelSize, int outline);

  std::string path;
  int faceIndex = 0;
  _TTF_Font* measurer = nullptr;
  _TTF_Font* painter = nullptr;
  std::map<std::tuple<char32_t, int, int>, Ptr<Picture>> pictures;
};

}  // namespace fern::platform
