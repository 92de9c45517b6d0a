/*
 * Turns SVG text into a bitmap in two stages. The first works on plain text: FillMould replaces
 * the ${...} blanks with parameters or fallbacks, after any operations. The second parses the
 * text, rewrites the tree into what the rasteriser can read and prints it again for decoding. The
 * second stage does not look for blanks, so a mould has to be filled before it is rasterised. Bad
 * input ends in a ParseError.
 */
#include "pack/art/drawing.h"

#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "base/parse.h"

namespace fern::pack {

namespace {

// Also stops a <use> that contains itself, which would otherwise be expanded for ever.
constexpr int kMaxUses = 2000;

// One ${name=fallback:operation amount} of a mould.
struct Blank {
  // Offsets into the mould, from the $ to just past the closing brace. The views below point into
  // the same text, which must outlive the blank.
  size_t begin = 0;
  size_t end = 0;
  std::string_view head;  // up to the first colon
  std::vector<std::string_view> operations;
};

// For ${tint=#FFFFFF:dark 20} the head is "tint=#FFFFFF" and the one operation is "dark 20".
std::vector<Blank> FindBlanks(std::string_view svg) {
  std::vector<Blank> blanks;
  for (size_t begin = svg.find("${"); begin != svg.npos; begin = svg.find("${", begin + 1)) {
    const size_t close = svg.find('}', begin);
    if (close == svg.npos) throw ParseError("a ${ is never closed");
    const std::vector<std::string_view> parts = Split(svg.substr(begin + 2, close - begin - 2), ':');
    blanks.push_back({begin, close + 1, parts[0], {parts.begin() + 1, parts.end()}});
  }
  return blanks;
}

// Takes and returns text, so operations can be chained. For light and dark the amount is a
// percentage of the way to white or black: "dark 20" on #FFFFFF leaves 0.8 * 255 = 204, written
// #CCCCCC.
std::string Operate(const std::string& value, std::string_view operation) {
  const std::vector<std::string_view> words = SplitNonEmpty(operation, ' ');
  if (words.size() != 2) throw ParseError(Format("\"{0}\" is not an operation and an amount", operation));
  const float amount = ParseFloat(words[1]);
  if (words[0] == "add") return ToText(ParseFloat(value) + amount);
  if (words[0] == "times") return ToText(ParseFloat(value) * amount);
  if (words[0] != "light" && words[0] != "dark") throw ParseError(Format("unknown operation \"{0}\"", words[0]));
  const Color color =
      Lerp(ParseColor(value), words[0] == "light" ? Color::White() : Color::Black(), amount / 100) * 255;
  return Format("#{0:X2}{1:X2}{2:X2}", RoundToInt(color.r), RoundToInt(color.g), RoundToInt(color.b));
}

pugi::xml_document ReadSvg(std::string_view svg) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(svg.data(), svg.size());
  if (!result) throw ParseError(Format("malformed SVG: {0}", result.description()));
  if (!document.child("svg")) throw ParseError("the root is not <svg>");
  return document;
}

// append_attribute adds a second attribute of the same name if one exists, so the old one goes
// first.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

// The rasteriser knows no <use>, so each becomes a group round a copy.
void ExpandUses(pugi::xml_node root) {
  const auto isUse = [](pugi::xml_node node) { return std::string_view(node.name()) == "use"; };
  int count = 0;
  while (pugi::xml_node use = root.find_node(isUse)) {
    const std::string link = use.attribute("href").as_string(use.attribute("xlink:href").value());
    const pugi::xml_node original =
        root.find_node([&](pugi::xml_node node) { return "#" + std::string(node.attribute("id").value()) == link; });
    if (!original || ++count > kMaxUses) throw ParseError(Format("cannot use \"{0}\"", link));
    // Renaming takes this node out of the search, so the loop moves on; a <use> inside the copy is
    // found in a later round.
    use.set_name("g");
    // The offset follows the element's own transform and is therefore subject to it: scale(2) with
    // x=10 moves the copy by 20.
    SetAttribute(use, "transform",
                 Format("{0} translate({1} {2})", use.attribute("transform").value(), use.attribute("x").as_float(),
                        use.attribute("y").as_float()));
    // Without its id the copy cannot be taken for the original by a later lookup.
    use.append_copy(original).remove_attribute("id");
  }
}

// The rasteriser takes a gradient's bare fractions for pixels, but reads percentages well.
void MendGradient(pugi::xml_node gradient) {
  if (std::string_view(gradient.attribute("gradientUnits").value()) == "userSpaceOnUse") return;
  if (std::string_view(gradient.name()) == "radialGradient") {
    for (const char* name : {"cx", "cy", "r"}) {
      if (!gradient.attribute(name)) SetAttribute(gradient, name, "50%");
    }
  }
  for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
    // 0.25 becomes 25%. This relies on text such as the 50% set above not parsing as a number, so
    // that it stays as it is.
    const std::optional<float> fraction = TryParseFloat(gradient.attribute(name).value());
    if (fraction) SetAttribute(gradient, name, Format("{0}%", *fraction * 100));
  }
}

void Prepare(pugi::xml_node element) {
  constexpr std::string_view kUnsupported[] = {"filter", "mask", "clipPath", "style", "text", "image", "pattern"};
  const std::string_view name = element.name();
  if (Contains(kUnsupported, name)) throw ParseError(Format("<{0}> cannot be drawn", name));
  if (name.ends_with("Gradient")) MendGradient(element);
  for (const pugi::xml_node child : element.children()) Prepare(child);
}

}  // namespace

bool IsMould(std::string_view svg) { return ContainsText(svg, "${"); }

std::string FillMould(std::string_view svg, const Options& parameters) {
  const std::vector<Blank> blanks = FindBlanks(svg);
  Options values = parameters;
  // Fallbacks are gathered from all blanks before any is filled, so a name can carry its fallback
  // at one blank and stand bare at an earlier one.
  for (const Blank& blank : blanks) {
    Options fallback;
    if (ContainsText(blank.head, "=")) fallback.Read(blank.head);
    values.Inherit(fallback);
  }

  std::string filled;
  size_t copied = 0;
  for (const Blank& blank : blanks) {
    const std::string_view name = blank.head.substr(0, blank.head.find('='));
    if (!values.Has(name)) throw ParseError(Format("the drawing needs {0}=", name));
    std::string value = values.Text(name);
    for (const std::string_view operation : blank.operations) value = Operate(value, operation);
    filled.append(svg.substr(copied, blank.begin - copied)).append(value);
    copied = blank.end;
  }
  // The text after the last blank, or the whole text if there was none.
  return filled.append(svg.substr(copied));
}

Options DrawingOptions(std::string_view svg) {
  const pugi::xml_document document = ReadSvg(svg);
  Options options;
  for (const char* name : {"atlas", "pivot", "border"}) {
    if (const pugi::xml_attribute attribute = document.child("svg").attribute(name)) {
      options.Read(Format("{0}={1}", name, attribute.value()));
    }
  }
  return options;
}

platform::Bitmap RasterizeDrawing(std::string_view svg, float scale) {
  const pugi::xml_document document = ReadSvg(svg);
  const pugi::xml_node root = document.child("svg");
  const Vec2 size(root.attribute("width").as_float(), root.attribute("height").as_float());
  // A missing or unreadable size reads as 0 and is caught here too.
  if (size.x < 1 || size.y < 1) throw ParseError("the <svg> needs a width and a height");
  ExpandUses(root);
  Prepare(root);
  // Keeps the drawing's own units while width and height below become pixels, so the shapes scale
  // with the canvas.
  if (!root.attribute("viewBox")) SetAttribute(root, "viewBox", Format("0 0 {0} {1}", size.x, size.y));
  // A part of a pixel rounds up, 49.5 to 50, but the 0.01 keeps float noise such as 30.000002 from
  // becoming 31.
  SetAttribute(root, "width", ToText(CeilToInt(size.x * scale - 0.01f)));
  SetAttribute(root, "height", ToText(CeilToInt(size.y * scale - 0.01f)));

  std::ostringstream text;
  root.print(text, "", pugi::format_raw);
  return platform::Bitmap::Decode(text.str(), "the drawing");
}

}  // namespace fern::pack
