#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"

namespace fern::platform {

// One XML element of a template, which remembers where it was written.
struct TemplateElement {
  // Throws ParseError with the file and the line.
  static TemplateElement Parse(std::string_view fileName, std::string_view xml);
  // Parse reads the origins back.
  std::string ToXml() const;

  bool IsComponent() const { return tag[0] >= 'A' && tag[0] <= 'Z'; }
  MaybeText Find(std::string_view name) const;
  // Attributes apply in order, so a replaced one goes last.
  void Set(std::string_view name, std::string_view value);
  OptionalText Take(std::string_view name);
  [[noreturn]] void Fail(std::string_view message) const;

  std::string tag;
  std::string text;
  std::string origin;  // "file:line"
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<TemplateElement> children;
};

}  // namespace fern::platform
