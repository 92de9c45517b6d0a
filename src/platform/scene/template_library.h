#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

namespace fern::platform {

class Node;

// Authored XML files, with their templates and the kit's pieces (see docs/templates.md). The packer expands each
// template into a plain tree for the game to load. Every fault throws ParseError with the file and the line.
class TemplateLibrary {
 public:
  TemplateLibrary();
  ~TemplateLibrary();

  void AddFile(std::string_view fileName, std::string_view xml);
  std::vector<std::string> TemplateNames() const;
  // The template with every piece written out: the text of a ".template" asset.
  std::string Expand(std::string_view name) const;
  // The template as a tree outside the scene, ready to Clone.
  Ptr<Node> Build(std::string_view name) const;

 private:
  struct Sources;

  std::unique_ptr<Sources> sources;
};

// Builds the tree of an expanded template.
Ptr<Node> BuildTemplate(std::string_view fileName, std::string_view expandedXml);
// Lets the asset store load ".template" files as nodes.
void RegisterTemplateLoader();

}  // namespace fern::platform
