/*
 * Finds for a character a face that can draw it, and remembers the answer. The search goes through
 * the font's own faces in order, then those of its fallbacks, then the default font's; a character
 * that none of them has borrows the glyph of a hollow box.
 */
#include "platform/text/font.h"

#include <utility>

#include "base/lists.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/picture.h"
#include "platform/text/font_face.h"

namespace fern::platform {

Font::Font(std::string fontName, std::vector<std::string> faceNames)
    : name(std::move(fontName)), faces(std::move(faceNames)) {}

Ptr<Font> Font::Find(std::string_view name) { return AssetStore::Load<Font>(name); }

Font& Font::Default() {
  static Font font("Default", {"Quicksand-Bold.ttf", "NotoSansCJK-Bold.ttc#2"});
  return font;
}

const Font::Glyph& Font::GetGlyph(char32_t character) {
  // Entries are never dropped, so a later change to the fallbacks does not reach characters
  // already looked up.
  if (const auto found = glyphs.find(character); found != glyphs.end()) return found->second;
  constexpr char32_t kHollowBox = U'\u25A1';
  FontFace* face = FaceWith(character);
  if (face) return glyphs[character] = {face, character, face->Advance(character)};
  // What is stored is the box's own face and character, so drawing asks for the box. When the box
  // itself is missing, a question mark is tried.
  return glyphs[character] = GetGlyph(character == kHollowBox ? U'?' : kHollowBox);
}

FontFace* Font::OwnFaceWith(char32_t character) const {
  for (const std::string& faceName : faces) {
    FontFace& face = FontFace::Open(faceName);
    if (face.Has(character)) return &face;
  }
  return nullptr;
}

FontFace* Font::FaceWith(char32_t character) const {
  if (FontFace* face = OwnFaceWith(character)) return face;
  for (const std::string& fallback : fallbacks) {
    const Ptr<Font> font = Find(fallback);
    // Asks only the fallback's own faces, so fonts that name each other as fallbacks cannot send
    // the search round in a circle.
    if (FontFace* face = font ? font->OwnFaceWith(character) : nullptr) return face;
  }
  return Default().OwnFaceWith(character);
}

Ptr<InlineSprites> InlineSprites::Find(std::string_view name) { return AssetStore::Load<InlineSprites>(name); }

Ptr<Picture> InlineSprites::At(int index) const {
  return index >= 0 && index < Count(pictureNames) ? Picture::Find(pictureNames[index]) : nullptr;
}

}  // namespace fern::platform
