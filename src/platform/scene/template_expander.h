#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "platform/scene/template_element.h"

namespace fern::platform {

// Writes out a template's pieces, parameters, slots, conditions and repeats, leaving only nodes and components.
class TemplateExpander {
 public:
  // The <template> and <piece> elements by name.
  using Definitions = OrderedMap<std::string, TemplateElement>;

  explicit TemplateExpander(const Definitions& known) : definitions(known) {}

  TemplateElement Expand(const TemplateElement& definition) const;

 private:
  using Elements = std::vector<TemplateElement>;

  struct Scope {
    OrderedMap<std::string, std::string> parameters;
    // The parameters that the use wrote empty on purpose, as closeAction="".
    OrderedSet<std::string> givenEmpty;
    std::string usedAt;  // where the template uses the piece that is being written out
    int depth = 0;
  };

  // `onlyGivenEmpty`, when asked for, tells whether every parameter in the text was one that the use wrote empty.
  static std::string Substitute(const TemplateElement& source, std::string_view text, const Scope& scope,
                                bool* onlyGivenEmpty = nullptr);
  // `passedOn`, when given, keeps the attributes that are empty only because the use wrote them so, and lists them.
  static TemplateElement Resolve(const TemplateElement& source, const Scope& scope,
                                 std::vector<std::string>* passedOn = nullptr);
  void ExpandChildren(const TemplateElement& source, const Scope& scope, bool inComponent, Elements& out) const;
  void Repeat(const TemplateElement& source, const Scope& scope, bool inComponent, Elements& out) const;
  TemplateElement ExpandNode(const TemplateElement& source, const Scope& scope, bool isRoot) const;
  TemplateElement ExpandBase(const std::string& name, TemplateElement& use, const Scope& scope) const;

  const Definitions& definitions;
};

}  // namespace fern::platform
