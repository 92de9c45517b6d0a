/*
 * Collects the templates and pieces of authored files in one map and makes a fresh expander for
 * each request, whether for text or for a built tree. Names are looked up only on expansion, so
 * files can be added in any order, but all that a template needs must be there before Expand or
 * Build.
 */
#include "platform/scene/template_library.h"

#include "base/format.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/node.h"
#include "platform/scene/template_builder.h"
#include "platform/scene/template_expander.h"

namespace fern::platform {

struct TemplateLibrary::Sources {
  void Define(TemplateElement element) {
    const std::string name = OrEmpty(element.Find("name"));
    if (element.tag != "template" && element.tag != "piece") element.Fail("expected <template> or <piece>");
    // A slash would split the name in an `at` path, as a piece can give its name to its node.
    if (name.empty() || name.find_first_of("/\\.") != name.npos) {
      element.Fail(Format("<{0}> needs a name without dots or slashes", element.tag));
    }
    // ExpandBase takes the first child as the piece's body without looking further.
    if (element.tag == "piece" && (element.children.size() != 1 || element.children[0].IsComponent())) {
      element.Fail("a piece holds exactly one node");
    }
    // Templates and pieces share one set of names, because ExpandBase looks up both in the same
    // map.
    if (const TemplateElement* earlier = definitions.Find(name)) {
      element.Fail(Format("\"{0}\" is already defined at {1}", name, earlier->origin));
    }
    definitions.Add(name, std::move(element));
  }

  TemplateElement Expand(std::string_view name) const {
    return TemplateExpander(definitions).Expand(definitions.At(name));
  }

  TemplateExpander::Definitions definitions;
};

TemplateLibrary::TemplateLibrary() : sources(std::make_unique<Sources>()) {}
// Defined here, where Sources is complete, as the unique_ptr must be able to delete it.
TemplateLibrary::~TemplateLibrary() = default;

void TemplateLibrary::AddFile(std::string_view fileName, std::string_view xml) {
  TemplateElement root = TemplateElement::Parse(fileName, xml);
  if (root.tag == "template" || root.tag == "piece") return sources->Define(std::move(root));
  // A file with any other root is parsed and then passed over.
  if (root.tag != "templates") return;
  for (TemplateElement& child : root.children) sources->Define(std::move(child));
}

std::vector<std::string> TemplateLibrary::TemplateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, definition] : sources->definitions) {
    if (definition.tag == "template") names.push_back(name);
  }
  return names;
}

std::string TemplateLibrary::Expand(std::string_view name) const { return sources->Expand(name).ToXml(); }

Ptr<Node> TemplateLibrary::Build(std::string_view name) const {
  return TemplateBuilder::Build(sources->Expand(name), true);
}

Ptr<Node> BuildTemplate(std::string_view fileName, std::string_view expandedXml) {
  return TemplateBuilder::Build(TemplateElement::Parse(fileName, expandedXml), false);
}

void RegisterTemplateLoader() {
  AssetStore::RegisterLoader<Node>(
      ".template", [](const AssetFile& file) -> Ptr<Object> { return BuildTemplate(file.path, file.bytes); });
}

}  // namespace fern::platform
