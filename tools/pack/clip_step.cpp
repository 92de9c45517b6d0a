#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "base/errors.h"
#include "base/format.h"
#include "base/ordered_map.h"
#include "pack/pack_context.h"
#include "pack/steps.h"
#include "platform/motion/clip.h"

namespace fern::pack {
namespace {

int LineOf(const pugi::xml_node& element, std::string_view text) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, element.offset_debug()), '\n'));
}

// `taken` holds the content layer of each name, in lower case as the asset store sees it. An overlay may replace a
// clip.
void PackClip(PackContext& context, const pugi::xml_node& element, int layer, OrderedMap<std::string, int>& taken) {
  const std::string name = platform::Clip::Read(element)->name;
  if (name.find_first_of("/\\") != name.npos) throw ParseError(Format("the clip name '{0}' holds a slash", name));
  if (taken.GetOr(ToLower(name), -1) == layer) throw ParseError(Format("there is another clip named '{0}'", name));
  taken.Set(ToLower(name), layer);

  std::ostringstream xml;
  element.print(xml, "", pugi::format_raw);
  context.Write("clips/" + name + ".clip", xml.str());
}

}  // namespace

// A file that is no sound XML is reported by the step for templates.
void PackClips(PackContext& context) {
  OrderedMap<std::string, int> taken;
  for (const SourceFile& file : context.Sources("", ".xml")) {
    const std::string text = file.Read();
    pugi::xml_document document;
    if (!ContainsText(text, "<clips") || !document.load_buffer(text.data(), text.size())) continue;
    for (const pugi::xml_node element : document.child("clips").children()) {
      try {
        PackClip(context, element, file.layer, taken);
      } catch (const ParseError& error) {
        context.Error(file, LineOf(element, text), error.what());
      }
    }
  }
}

}  // namespace fern::pack
