/*
 * Converts templates between XML text and a tree of TemplateElement, using pugixml. Reader copies
 * tags, attributes and text out of the document and gives each element an origin of file and line,
 * which Fail puts before its message. ToXml saves that origin as an extra attribute and Read takes
 * it back, so errors still point to the first source after a round trip.
 */
#include "platform/scene/template_element.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "base/errors.h"
#include "base/format.h"

namespace fern::platform {
namespace {

constexpr const char* kOriginAttribute = "_origin";
constexpr int kMaxDepth = 100;

class Reader {
 public:
  Reader(std::string_view name, std::string_view xml) : fileName(name) {
    for (size_t end = xml.find('\n'); end != xml.npos; end = xml.find('\n', end + 1)) lineEnds.push_back(end);
  }

  std::string OriginOf(size_t offset) const {
    return Format("{0}:{1}", fileName, std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
  }

  TemplateElement Read(pugi::xml_node source, int depth) const {
    TemplateElement element;
    element.tag = source.name();
    element.text = Trim(source.child_value());
    for (pugi::xml_attribute attribute : source.attributes()) {
      // Checked here because pugixml accepts repeated attributes.
      if (element.Find(attribute.name())) {
        throw ParseError(Format("{0}: {1} is written twice", OriginOf(source.offset_debug()), attribute.name()));
      }
      element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    // Taken out of the list, so it is not later mistaken for a field.
    const OptionalText origin = element.Take(kOriginAttribute);
    element.origin = origin ? *origin : OriginOf(source.offset_debug());
    // Limits the recursion, and must follow the origin, which Fail reports. The root has depth 0.
    if (depth > kMaxDepth) element.Fail("elements are nested too deeply");
    for (pugi::xml_node child : source.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(Read(child, depth + 1));
    }
    return element;
  }

 private:
  std::string_view fileName;
  std::vector<size_t> lineEnds;
};

void Write(const TemplateElement& element, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(element.tag.c_str());
  for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
  node.append_attribute(kOriginAttribute) = element.origin.c_str();
  if (!element.text.empty()) node.text() = element.text.c_str();
  for (const TemplateElement& child : element.children) Write(child, node);
}

}  // namespace

TemplateElement TemplateElement::Parse(std::string_view fileName, std::string_view xml) {
  const Reader reader(fileName, xml);
  pugi::xml_document document;
  // Naming the encoding keeps pugixml from converting the text, so its offsets match those in
  // lineEnds.
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw ParseError(Format("{0}: {1}", reader.OriginOf(result.offset), result.description()));
  return reader.Read(document.document_element(), 0);
}

std::string TemplateElement::ToXml() const {
  pugi::xml_document document;
  Write(*this, document);
  std::ostringstream xml;
  document.save(xml, " ", pugi::format_indent | pugi::format_no_declaration);
  return xml.str();
}

MaybeText TemplateElement::Find(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return value;
  }
  return std::nullopt;
}

void TemplateElement::Set(std::string_view name, std::string_view value) {
  // Removing the old entry first keeps names unique; a replaced attribute moves to the end.
  Take(name);
  attributes.emplace_back(name, value);
}

OptionalText TemplateElement::Take(std::string_view name) {
  for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute) {
    if (attribute->first != name) continue;
    // Moved out first, since erase destroys the entry.
    std::string value = std::move(attribute->second);
    attributes.erase(attribute);
    return value;
  }
  return std::nullopt;
}

// Never returns, and callers such as MakeComponents rely on that to go on without another check.
void TemplateElement::Fail(std::string_view message) const { throw ParseError(Format("{0}: {1}", origin, message)); }

}  // namespace fern::platform
