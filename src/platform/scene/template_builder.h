#pragma once

#include <vector>

#include "base/object.h"
#include "platform/scene/template_element.h"

namespace fern::platform {

class Component;
class Node;

// Turns an expanded template into a tree outside the scene. Every node and component is made before any field is set,
// so that references can point anywhere.
class TemplateBuilder {
 public:
  // Throws ParseError with the place of the fault.
  static Ptr<Node> Build(const TemplateElement& root, bool validate);

 private:
  struct Made {
    const TemplateElement* element = nullptr;
    Node* node = nullptr;
    std::vector<std::pair<const TemplateElement*, Component*>> components;
  };

  Ptr<Node> MakeNode(const TemplateElement& element, Node* parent);
  static void MakeComponents(Made& entry);
  static void BindByName(Node& node);
  static void SetFields(const Made& entry);
  static void SetTransform(const Made& entry);

  std::vector<Made> made;
};

}  // namespace fern::platform
