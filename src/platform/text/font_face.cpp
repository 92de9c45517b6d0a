/*
 * Opens font files through SDL_ttf and turns their glyphs into pictures. Each face holds one
 * handle that stays at the measuring size, and a second, opened at the first drawing, whose size
 * and outline change with each request. Glyph pictures are kept by character, size and outline, so
 * a glyph is rendered once for each combination.
 */
#include "platform/text/font_face.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "platform/app/files.h"
#include "platform/draw/picture.h"

namespace fern::platform {

namespace {

// Measures come in whole pixels, so they are taken at a size where that is fine enough.
constexpr int kMeasuringSize = 1000;
constexpr SDL_Color kWhite{255, 255, 255, 255};

// Folders are searched in order and the first match wins, so a font beside the program comes
// before an installed one of the same name.
std::string FindFontFile(std::string_view fileName) {
  std::vector<Path> folders = {Files::ProgramFolder() / "fonts", "/usr/share/fonts", "/usr/local/share/fonts",
                               "/system/fonts"};
  if (const char* home = std::getenv("HOME")) folders.push_back(Path(home) / ".local/share/fonts");
  for (const Path& folder : folders) {
    // With an error code, a folder that is missing gives an empty walk instead of an exception.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, ignored)) {
      // The slash makes the whole file name match: "Sans.ttf" does not find "NotoSans.ttf".
      if (entry.path().native().ends_with("/" + std::string(fileName))) return entry.path();
    }
  }
  throw Error(Format("the font {0} is not installed", fileName));
}

}  // namespace

FontFace& FontFace::Open(std::string_view faceName) {
  // Never deleted, so the references and pointers handed out stay good even while other statics
  // are destroyed at exit.
  static auto* faces = new std::map<std::string, std::unique_ptr<FontFace>, std::less<>>;
  auto found = faces->find(faceName);
  // The constructor is private, which rules out make_unique. If it throws, nothing is stored and
  // the next call tries again.
  if (found == faces->end()) found = faces->emplace(faceName, std::unique_ptr<FontFace>(new FontFace(faceName))).first;
  return *found->second;
}

FontFace::FontFace(std::string_view faceName) {
  const std::vector<std::string_view> parts = Split(faceName, '#');
  path = FindFontFile(parts[0]);
  // "Some.ttc#2" opens face 2 of Some.ttc; without a number it is face 0.
  if (parts.size() > 1) faceIndex = ParseInt(parts[1]);
  measurer = OpenFile();
}

bool FontFace::Has(char32_t character) const { return TTF_GlyphIsProvided32(measurer, character) != 0; }

float FontFace::Advance(char32_t character) const {
  // Stays 0 if the library cannot measure the glyph. An advance of 612 pixels at the measuring
  // size becomes 0.612.
  int advance = 0;
  TTF_GlyphMetrics32(measurer, character, nullptr, nullptr, nullptr, nullptr, &advance);
  return static_cast<float>(advance) / kMeasuringSize;
}

const Picture& FontFace::GetPicture(char32_t character, int pixelSize, int outline) {
  // The key takes in all that changes the pixels. Map entries do not move, so a picture returned
  // earlier stays where it is as others are added.
  Ptr<Picture>& picture = pictures[{character, pixelSize, outline}];
  if (!picture) picture = RenderGlyph(character, pixelSize, outline);
  return *picture;
}

Bitmap FontFace::RenderText(const std::string& text, int pixelSize) {
  return Bitmap::Take(TTF_RenderUTF8_Blended(Painter(pixelSize, 0), text.c_str(), kWhite));
}

TTF_Font* FontFace::OpenFile() const {
  if (!TTF_WasInit()) TTF_Init();
  TTF_Font* font = TTF_OpenFontIndex(path.c_str(), kMeasuringSize, faceIndex);
  if (!font) throw Error(Format("{0}: not a font: {1}", path, TTF_GetError()));
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

TTF_Font* FontFace::Painter(int pixelSize, int outline) {
  // A handle apart from the measurer, whose size must not change because Advance divides by it.
  if (!painter) painter = OpenFile();
  TTF_SetFontOutline(painter, outline);
  TTF_SetFontSize(painter, pixelSize);
  return painter;
}

Ptr<Picture> FontFace::RenderGlyph(char32_t character, int pixelSize, int outline) {
  // The library moves a glyph that overhangs its line back into the surface, and the pen with it.
  TTF_Font* font = Painter(pixelSize, 0);
  // Measured without the outline and before it is set below, as both calls to Painter return the
  // same handle.
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  // With left -3, top 38, ascent 40 and an outline of 2, the pen is at (5, 42), counted from the
  // surface's top left corner.
  const Vec2 pen(std::max(0, -left) + outline, std::max(top, TTF_FontAscent(font)) + outline);

  SDL_Surface* surface = TTF_RenderGlyph32_Blended(Painter(pixelSize, outline), character, kWhite);
  // A glyph that cannot be rendered becomes a clear picture of 2 by 2, so callers still get one to
  // draw.
  const Bitmap glyph = surface ? Bitmap::Take(surface) : Bitmap();
  // A clear margin keeps the edges smooth when the glyph is stretched.
  Bitmap framed(glyph.width + 2, glyph.height + 2);
  // Four bytes a pixel, each row moved one pixel right and one down into the frame.
  for (int y = 0; y < glyph.height; ++y) std::copy_n(glyph.At(0, y), glyph.width * 4, framed.At(1, y + 1));

  const Ptr<Picture> picture = Picture::FromBitmap("glyph", std::move(framed));
  // The margin adds 1 to the pen, and y is turned over because the pivot counts from the bottom. A
  // pen at (5, 42) in a framed picture of 32 by 52 gives (6/32, 1 - 43/52), about (0.19, 0.17).
  picture->pivot = {(pen.x + 1) / picture->Size().x, 1 - (pen.y + 1) / picture->Size().y};
  // One unit of the picture is then the text's size, which the layout multiplies back in when it
  // draws.
  picture->pixelsPerUnit = static_cast<float>(pixelSize);
  return picture;
}

}  // namespace fern::platform
