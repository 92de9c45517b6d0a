/*
 * Builds a node tree from template elements in several passes over one list, made, where a parent
 * comes before its children. MakeNode creates the nodes and components, BindByName fills
 * references from matching node names, and SetFields and SetTransform then apply what the template
 * states. Field names are looked up in the table that a component fills in Describe, and Source
 * presents an attribute or a child element to the field's reader. Errors gain the field name in
 * SetField, and the element and node in At.
 */
#include "platform/scene/template_builder.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/parse.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/fields.h"

namespace fern::platform {
namespace {

// Every other attribute of a node is taken for a component's field, so one that is missing here
// ends as an error in SetFields.
constexpr std::string_view kNodeAttributes[] = {"name", "active", "tag", "layer", "position", "rotation", "scale"};

void ReadElement(const TemplateElement& element, Node& node, Fields& fields);

// Borrows the node, text and element, so it must not outlive them. The element is null for an
// attribute or for one item of a split text.
class Source final : public FieldSource {
 public:
  Source(Node& owner, std::string_view value, const TemplateElement* from = nullptr, bool first = true)
      : node(owner), text(value), element(from), startsList(first) {}

  std::string_view Text() const override { return text; }
  Node& FindNode() const override { return FindNode(text); }
  Node& FindNode(std::string_view path) const override {
    const Ref<Node> found = path.empty() ? nullptr : Search(path);
    if (!found) throw ParseError(Format("there is no node \"{0}\"", path));
    return *found;
  }
  void ForEachItem(const Action<const FieldSource&>& read) const override {
    // A child element is a single item, and a longer list repeats the element. Attribute text is
    // split instead: "a; b" gives "a" and "b".
    if (element) return read(*this);
    for (std::string_view item : SplitNonEmpty(text, ';')) read(Source(node, Trim(item)));
  }
  void ReadRecord(Fields& fields) const override {
    if (!element) throw ParseError("a record is written as a child element");
    ReadElement(*element, node, fields);
  }
  bool StartsList() const override { return startsList; }

 private:
  Ref<Node> Search(std::string_view path) const {
    if (path.starts_with('.')) return node.Find(path);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    // Climbs from the node to the root and takes the nearest match, looking at each level among
    // the descendants before the ancestor itself. For "Panel/Title", a Panel without a Title does
    // not stop the climb. With a leading slash, first is empty, so nothing matches until the root,
    // where the rest of the path is followed.
    for (Ref<Node> above = &node; above; above = above->Parent()) {
      const bool isRoot = !above->Parent();
      Ref<Node> start = first.empty() ? nullptr : above->FindDescendant(first);
      if (!start && (first.empty() ? isRoot : above->Name() == first)) start = above;
      if (const Ref<Node> found = start ? start->Find(rest) : nullptr) return found;
    }
    return nullptr;
  }

  Node& node;
  std::string_view text;
  const TemplateElement* element;
  bool startsList;
};

void SetField(const Fields& fields, std::string_view name, const Source& source) {
  const Fields::Field* field = fields.Find(name);
  if (!field) throw ParseError(Format("there is no field {0}", name));
  try {
    field->read ? field->read(source, field->value) : field->setter(source);
  } catch (const Error& error) {
    // Nested records build up a trail: an error in color inside items reads "items: color: ...".
    throw ParseError(Format("{0}: {1}", name, error.what()));
  }
}

void ReadElement(const TemplateElement& element, Node& node, Fields& fields) {
  for (const auto& [name, value] : element.attributes) SetField(fields, name, Source(node, value));
  std::vector<std::string_view> seen;
  for (const TemplateElement& child : element.children) {
    // Children tagged item, item, label get true, false, true, which lets a reader tell the start
    // of a list from its continuation.
    SetField(fields, child.tag, Source(node, child.text, &child, !Contains(seen, child.tag)));
    seen.push_back(child.tag);
  }
}

Fields FieldsOf(Component& component) {
  Fields fields;
  fields.Setter("enabled", {&component, [&component](const FieldSource& source) {
                              component.SetEnabled(ParseBool(source.Text()));
                            }});
  component.Describe(fields);
  return fields;
}

// The component that an attribute of a node is meant for: "color" or "Image.color".
Component* OwnerOf(const Node& node, std::string_view attribute) {
  const size_t dot = attribute.find('.');
  for (const Ptr<Component>& component : node.Components()) {
    // The first match wins. Every component has "enabled", so without a type name it goes to the
    // node's first component.
    if (dot == attribute.npos ? FieldsOf(*component).Find(attribute) != nullptr
                              : component->TypeName() == attribute.substr(0, dot)) {
      return component.Get();
    }
  }
  return nullptr;
}

// Names the element and the node in whatever goes wrong.
template <class Step>
void At(const TemplateElement& element, const Node& node, Step step) {
  try {
    step();
  } catch (const Error& error) {
    element.Fail(Format("<{0}> of {1}: {2}", element.tag, node.Path(), error.what()));
  }
}

}  // namespace

Ptr<Node> TemplateBuilder::Build(const TemplateElement& root, bool validate) {
  TemplateBuilder builder;
  const Ptr<Node> tree = builder.MakeNode(root, nullptr);
  for (const Made& entry : builder.made) BindByName(*entry.node);
  // Comes after BindByName, so a reference written in the template replaces one found by name.
  for (const Made& entry : builder.made) SetFields(entry);
  // Comes after all fields, because a position that counts from anchors needs those anchors set.
  for (const Made& entry : builder.made) At(*entry.element, *entry.node, [&] { SetTransform(entry); });
  for (const Made& entry : builder.made) {
    At(*entry.element, *entry.node, [&] { entry.node->Notify(&Component::OnFieldsSet, Node::Reach::Self); });
  }
  if (!validate) return tree;
  for (const Made& entry : builder.made) {
    for (const Ptr<Component>& component : entry.node->Components()) {
      At(*entry.element, *entry.node, [&] { component->Validate(); });
    }
  }
  return tree;
}

Ptr<Node> TemplateBuilder::MakeNode(const TemplateElement& element, Node* parent) {
  if (element.tag != "node") element.Fail(Format("<{0}> does not belong here", element.tag));
  const Ptr<Node> node = Node::CreateDetached(element.Find("name").value_or("node"));
  if (parent) node->Link(*parent);
  // Covers only the node's own attributes. Failures in components and child nodes already carry
  // their place, and would get a second one here.
  At(element, *node, [&] {
    const MaybeText layer = element.Find("layer");
    // The parent's layer is already set, so a child without the attribute inherits it, and a root
    // gets 0.
    node->layer = layer ? ParseInt(layer) : parent ? parent->layer : 0;
    node->tag = OrEmpty(element.Find("tag"));
    node->activeSelf = ParseBool(element.Find("active").value_or("true"));
  });
  // The new entry is used only before the recursion below, which adds to made and may move its
  // entries.
  MakeComponents(made.emplace_back(Made{&element, node.Get(), {}}));
  for (const TemplateElement& child : element.children) {
    if (!child.IsComponent()) MakeNode(child, node.Get());
  }
  return node;
}

void TemplateBuilder::MakeComponents(Made& entry) {
  Node& node = *entry.node;
  for (const TemplateElement& child : entry.element->children) {
    if (!child.IsComponent()) continue;
    const ComponentFactory factory = ComponentRegistry::Find(child.tag);
    if (!factory) child.Fail(Format("there is no component {0}", child.tag));
    if (!child.text.empty()) child.Fail(Format("stray text \"{0}\"", child.text));
    // An earlier component may have added this one as something that it requires.
    const auto required = std::ranges::find_if(node.components, [&](const Ptr<Component>& component) {
      // Components already paired with an element are passed over, so writing the same component
      // twice makes two.
      return component->makeAnother == factory &&
             std::ranges::none_of(entry.components, [&](const auto& written) { return component == written.second; });
    });
    entry.components.emplace_back(&child,
                                  required != node.components.end() ? required->Get() : &node.AddComponent(factory));
  }
  for (const auto& [name, value] : entry.element->attributes) {
    if (Contains(kNodeAttributes, name)) continue;
    const ComponentFactory implied = ComponentRegistry::FindImplied(name);
    // Runs after the child elements, so nothing is added when a component already owns the
    // attribute.
    if (implied && !OwnerOf(node, name)) node.AddComponent(implied);
  }
}

void TemplateBuilder::BindByName(Node& node) {
  if (node.children.empty()) return;
  for (const Ptr<Component>& component : node.components) {
    const Fields fields = FieldsOf(*component);
    for (const Fields::Field& field : fields.List()) {
      const Ref<Node> named = field.bind ? node.FindDescendant(field.name) : nullptr;
      if (named) field.bind(field.value, *named);
    }
  }
}

void TemplateBuilder::SetFields(const Made& entry) {
  Node& node = *entry.node;
  // Elements come first, so a node attribute that sets the same field wins.
  for (const auto& [element, component] : entry.components) {
    Fields fields = FieldsOf(*component);
    At(*element, node, [&] { ReadElement(*element, node, fields); });
  }
  At(*entry.element, node, [&] {
    for (const auto& [name, value] : entry.element->attributes) {
      if (Contains(kNodeAttributes, name)) continue;
      Component* owner = OwnerOf(node, name);
      if (!owner) throw ParseError(Format("no component has the field {0}", name));
      // "Image.color" leaves "color". Without a dot, find gives npos, and adding 1 wraps to 0,
      // which keeps the whole name.
      SetField(FieldsOf(*owner), std::string_view(name).substr(name.find('.') + 1), Source(node, value));
    }
  });
}

void TemplateBuilder::SetTransform(const Made& entry) {
  Node& node = *entry.node;
  const auto read = [&node](std::string_view text, Vec3 value) {
    ReadField(Source(node, text), value);
    return value;
  };
  if (const MaybeText scale = entry.element->Find("scale")) node.SetLocalScale(read(*scale, Vec3(1)));
  if (const MaybeText rotation = entry.element->Find("rotation")) {
    // A single number turns about z: "90" becomes (0, 0, 90).
    node.SetLocalEulerAngles(ContainsText(*rotation, ",") ? read(*rotation, Vec3(0))
                                                          : Vec3(0, 0, ParseFloat(rotation)));
  }
  const MaybeText position = entry.element->Find("position");
  if (!position) return;
  // A rect has its own idea of a position, which counts from its anchors.
  auto* rect = dynamic_cast<Component*>(node.placement);
  const Fields fields = rect ? FieldsOf(*rect) : Fields();
  if (fields.Find("position")) return SetField(fields, "position", Source(node, *position));
  node.SetLocalPosition(read(*position, Vec3(0)));
}

}  // namespace fern::platform
