/*
 * Splits font description files into one packed file per element, named after the element's name
 * and kind. Each element is checked before it is written, and a fault is reported with its line
 * while the other elements go on.
 */
#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "base/color.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "pack/art/art_steps.h"
#include "pack/pack_context.h"
#include "platform/assets/asset_store.h"
#include "platform/text/font_face.h"

namespace fern::pack {

namespace {

void Check(pugi::xml_node element) {
  const std::string_view kind = element.name();
  const auto words = [&](const char* attribute) { return SplitNonEmpty(element.attribute(attribute).value(), ' '); };
  // A missing attribute reads as no words and a name with a space as two, so both are refused; the
  // name becomes part of a file name.
  if (words("name").size() != 1) throw ParseError("a name is needed");

  if (kind == "font") {
    // Opened only as a check; the face itself is not used here.
    for (const std::string_view face : words("faces")) platform::FontFace::Open(face);
  } else if (kind == "material") {
    if (!TryParseColor(element.attribute("color").value())) throw ParseError("a material needs a colour");
    // A missing number counts as 0.
    for (const char* number : {"x", "y", "dilate"}) ParseFloat(element.attribute(number).as_string("0"));
  } else if (kind == "sprites") {
    for (const std::string_view picture : words("pictures")) {
      // Looks in the asset store, so the pictures must be there before the fonts are packed.
      if (!platform::AssetStore::HasFile(Format("{0}.picture", picture))) {
        throw ParseError(Format("unknown picture \"{0}\"", picture));
      }
    }
  } else {
    throw ParseError(Format("unknown element <{0}>", kind));
  }
}

void PackFontFile(PackContext& context, const SourceFile& file) {
  const std::string text = file.Read();
  const auto lineAt = [&](ptrdiff_t offset) {
    return 1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
  };
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  // Text that is not well formed gives one error and no output at all.
  if (!result) return context.Error(file, lineAt(result.offset), result.description());

  for (const pugi::xml_node element : document.document_element().children()) {
    try {
      Check(element);
      std::ostringstream packed;
      element.print(packed);
      context.Write(Format("fonts/{0}.{1}", element.attribute("name").value(), element.name()), packed.str());
    } catch (const Error& error) {
      context.Error(file, lineAt(element.offset_debug()), error.what());
    }
  }
}

}  // namespace

void PackFonts(PackContext& context) {
  for (const SourceFile& file : context.Sources("fonts", ".xml")) PackFontFile(context, file);
}

}  // namespace fern::pack
