/*
 * Turns packed files of art into objects. Each loader parses the bytes of one AssetFile, and
 * RegisterArtLoaders ties it to a file extension so that AssetStore can call it. Skeletons fetch
 * their rig and pictures back through the same store, so they depend on those loaders being
 * registered as well. PackPicture writes the header line that LoadPicture reads, so a change to
 * the eight numbers or their order has to be made in both.
 */
#include "platform/draw/packed_art.h"

#include <pugixml.hpp>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/atlas.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/material.h"
#include "platform/skeleton/rig.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/text/font.h"

namespace fern::platform {

namespace {

// The views point into the text, so they are copied into strings that can outlive the file. Empty
// pieces are dropped, and a newline at the end adds no name.
std::vector<std::string> Names(std::string_view text, char separator) {
  const std::vector<std::string_view> names = SplitNonEmpty(text, separator);
  return {names.begin(), names.end()};
}

// The parser works on its own copy of the bytes, so the document does not depend on the file
// staying alive.
pugi::xml_document ReadXml(const AssetFile& file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(file.bytes.data(), file.bytes.size());
  if (!result) throw ParseError(result.description());
  return document;
}

// Turns a null result into an error that gives the name, so that a skeleton is never built with a
// piece missing.
template <class T>
Ptr<T> Need(const std::string& name) {
  Ptr<T> asset = AssetStore::Load<T>(name);
  if (!asset) throw ParseError(Format("\"{0}\" is missing", name));
  return asset;
}

// Reads the header only. "64 32 0.5 0.5 0 0 0 0" gives a picture of 64 by 32 pixels with its pivot
// in the middle and no border.
Ptr<Object> LoadPicture(const AssetFile& file) {
  const size_t lineEnd = file.bytes.find('\n');
  std::vector<float> numbers;
  for (const std::string_view word : Split(std::string_view(file.bytes).substr(0, lineEnd), ' ')) {
    numbers.push_back(ParseFloat(word));
  }
  if (numbers.size() != 8 || numbers[0] < 1 || numbers[1] < 1) throw ParseError("not a packed picture");

  // The function owns copies of the path and the PNG, as it runs long after the file is gone.
  // Damage to the PNG therefore shows at the first decoding and not here.
  const auto pixels = [path = file.path, png = file.bytes.substr(lineEnd + 1)] { return Bitmap::Decode(png, path); };
  const Ptr<Picture> picture = Make<Picture>(file.BareName(), Vec2(numbers[0], numbers[1]), pixels);
  picture->pivot = {numbers[2], numbers[3]};
  // The order is left, bottom, right, top, as in Border and PackPicture.
  picture->border = {numbers[4], numbers[5], numbers[6], numbers[7]};
  return picture;
}

Ptr<Object> LoadAtlas(const AssetFile& file) { return Make<Atlas>(file.BareName(), Names(file.bytes, '\n')); }

Ptr<Object> LoadRig(const AssetFile& file) { return Rig::Parse(file.bytes, file.path); }

// The rig's name, then a picture for each of its pieces.
Ptr<Object> LoadSkeleton(const AssetFile& file) {
  // The order of the lines matters: "body", "head", "arm" gives the rig "body" and the pictures
  // "head" and "arm", in that order.
  const std::vector<std::string> names = Names(file.bytes, '\n');
  if (names.empty()) throw ParseError("not a packed skeleton");
  std::vector<Ptr<Picture>> pictures;
  for (size_t i = 1; i < names.size(); ++i) pictures.push_back(Need<Picture>(names[i]));
  return Make<SkeletonData>(file.BareName(), Need<Rig>(names[0]), pictures);
}

Ptr<Object> LoadFont(const AssetFile& file) {
  const pugi::xml_document document = ReadXml(file);
  // A missing attribute reads as empty text in pugixml, so a font without "faces" or "fallbacks"
  // gets an empty list and no error.
  const Ptr<Font> font = Make<Font>(file.BareName(), Names(document.first_child().attribute("faces").value(), ' '));
  font->fallbacks = Names(document.first_child().attribute("fallbacks").value(), ' ');
  return font;
}

// The colour is required, while a missing offset or dilation counts as 0. No shader is set, so the
// material keeps the shading of an unnamed one.
Ptr<Object> LoadMaterial(const AssetFile& file) {
  const pugi::xml_document document = ReadXml(file);
  const pugi::xml_node element = document.first_child();
  const std::optional<Color> color = TryParseColor(element.attribute("color").value());
  if (!color) throw ParseError("a material needs a colour");

  const Ptr<Material> material = Make<Material>();
  material->name = file.BareName();
  material->SetColor("_UnderlayColor", *color);
  material->SetFloat("_UnderlayOffsetX", ParseFloat(element.attribute("x").as_string("0")));
  material->SetFloat("_UnderlayOffsetY", ParseFloat(element.attribute("y").as_string("0")));
  material->SetFloat("_UnderlayDilate", ParseFloat(element.attribute("dilate").as_string("0")));
  return material;
}

Ptr<Object> LoadInlineSprites(const AssetFile& file) {
  const Ptr<InlineSprites> sprites = Make<InlineSprites>();
  // The temporary document lives until the end of this statement, and Names has copied the text by
  // then.
  sprites->pictureNames = Names(ReadXml(file).first_child().attribute("pictures").value(), ' ');
  return sprites;
}

}  // namespace

// The PNG is appended as raw bytes after the formatting. It may contain newlines of its own, which
// do no harm because LoadPicture cuts at the first one only.
std::string PackPicture(Vec2 size, Vec2 pivot, const Border& border, std::string_view png) {
  return Format("{0} {1} {2} {3} {4} {5} {6} {7}\n", size.x, size.y, pivot.x, pivot.y, border.left, border.bottom,
                border.right, border.top)
      .append(png);
}

void RegisterArtLoaders() {
  AssetStore::RegisterLoader<Picture>(".picture", LoadPicture);
  AssetStore::RegisterLoader<Atlas>(".atlas", LoadAtlas);
  AssetStore::RegisterLoader<Rig>(".rig", LoadRig);
  AssetStore::RegisterLoader<SkeletonData>(".skeleton", LoadSkeleton);
  AssetStore::RegisterLoader<Font>(".font", LoadFont);
  AssetStore::RegisterLoader<Material>(".material", LoadMaterial);
  AssetStore::RegisterLoader<InlineSprites>(".sprites", LoadInlineSprites);
}

}  // namespace fern::platform
