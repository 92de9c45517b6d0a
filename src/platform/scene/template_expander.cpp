/*
 * Turns a template's element into a plain tree in which each use of a piece or base template gives
 * way to the nodes it stands for. ExpandNode fills in a use's parameters, lets ExpandBase build
 * the piece from them, expands the children, and merges what is left of the use over the piece.
 * Parameters must leave the use's attributes before Merge, or they would land on the node. Slots
 * stay open at the roots of pieces and templates for the next level of use, until Expand closes
 * the rest.
 */
#include "platform/scene/template_expander.h"

#include <algorithm>
#include <cctype>

#include "base/format.h"
#include "base/lists.h"
#include "base/parse.h"

namespace fern::platform {
namespace {

using Elements = std::vector<TemplateElement>;

// A chain of 32 nested pieces or templates expands; the next level fails, which stops a piece that
// contains itself.
constexpr int kMaxDepth = 32;
constexpr int kMaxRepeats = 1000;

bool IsNameCharacter(char character) { return std::isalnum(static_cast<unsigned char>(character)); }

// Compares two words if only a plain word, or nothing, follows the equals sign: "big=big" holds,
// "big=small" does not. Any other text holds unless it is empty, "false" or "0".
bool Holds(std::string_view condition) {
  const size_t equals = condition.find('=');
  if (equals != condition.npos && std::ranges::all_of(condition.substr(equals + 1), [](char character) {
        return IsNameCharacter(character) || character == '-' || character == '_';
      })) {
    return condition.substr(0, equals) == condition.substr(equals + 1);
  }
  return !condition.empty() && condition != "false" && condition != "0";
}

bool OffersSlot(const Elements& elements, std::string_view name) {
  return std::ranges::any_of(elements, [name](const TemplateElement& element) {
    if (element.tag == "slot" && OrEmpty(element.Find("name")) == name) return true;
    return !element.IsComponent() && OffersSlot(element.children, name);
  });
}

// The nodes that a use of a piece brings along, by the slot that they are meant for.
class SlotFiller {
 public:
  // The slots of a piece's or a template's own node stay open for whoever builds on it.
  SlotFiller(const Elements& contents, bool keepOpen) : all(contents), keepsOpen(keepOpen) {
    for (TemplateElement element : contents) {
      if (element.IsComponent() || element.tag == "at") continue;
      const std::string slot = element.Take("slot").value_or("");
      given.GetOrAdd(slot).push_back(std::move(element));
    }
  }

  void FillAndAppend(TemplateElement& node) {
    Fill(node);
    for (auto& [slot, elements] : given) {
      // Fill empties each list it places, so a named list that still holds something found no
      // slot. Unnamed content needs none and goes after the node's own children.
      if (elements.empty()) continue;
      if (!slot.empty()) elements.front().Fail(Format("there is no slot \"{0}\" here", slot));
      std::ranges::move(elements, std::back_inserter(node.children));
    }
  }

 private:
  void Fill(TemplateElement& node) {
    for (TemplateElement& child : std::exchange(node.children, {})) {
      if (child.tag != "slot") {
        if (!child.IsComponent()) Fill(child);
        node.children.push_back(std::move(child));
        continue;
      }
      const std::string name = OrEmpty(child.Find("name"));
      // The first slot of a name takes all its content. The emptied list stays in the map, so a
      // second slot of that name gets nothing and loses its default content too.
      if (Elements* elements = given.Find(name)) {
        std::ranges::move(std::exchange(*elements, {}), std::back_inserter(node.children));
        child.children.clear();
      }
      Fill(child);
      // The open slot stays behind the content it received, so later content follows the earlier.
      // If the contents bring a slot of the same name, that one takes its place.
      if (keepsOpen && !OffersSlot(all, name)) {
        node.children.push_back(std::move(child));
      } else {
        std::ranges::move(child.children, std::back_inserter(node.children));
      }
    }
  }

  const Elements& all;
  bool keepsOpen;
  OrderedMap<std::string, Elements> given;
};

// Searches breadth first, so a shallow node wins over a deeper one, and the earlier over the later
// at the same depth. The start itself is never the answer.
TemplateElement* FindNearest(TemplateElement& node, std::string_view name) {
  std::vector<TemplateElement*> queue = {&node};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (TemplateElement& child : queue[next]->children) {
      if (child.tag == "node" && child.Find("name") == name) return &child;
      if (!child.IsComponent()) queue.push_back(&child);
    }
  }
  return nullptr;
}

void MergeComponents(TemplateElement& node, const Elements& contents) {
  // Counted before anything is appended, so that the use's components match only those the node
  // had. With two components of one tag in the node and three in the use, the first two change
  // their counterparts in order and the third is added.
  const int inherited = Count(node.children);
  std::vector<int> changed;
  for (const TemplateElement& component : contents) {
    if (!component.IsComponent()) continue;
    int index = 0;
    while (index < inherited && (node.children[index].tag != component.tag || Contains(changed, index))) ++index;
    if (index == inherited) {
      node.children.push_back(component);
      continue;
    }
    changed.push_back(index);
    TemplateElement& known = node.children[index];
    known.origin = component.origin;
    for (const auto& [name, value] : component.attributes) known.Set(name, value);
    known.children.insert(known.children.end(), component.children.begin(), component.children.end());
  }
}

// Lays what was written at a place of use over a node.
void Merge(TemplateElement& node, const TemplateElement& use, bool keepSlotsOpen) {
  node.origin = use.origin;
  for (const auto& [name, value] : use.attributes) node.Set(name, value);
  MergeComponents(node, use.children);
  SlotFiller(use.children, keepSlotsOpen).FillAndAppend(node);
  // Runs last, so a path can also reach nodes that the slots have just received, and a later `at`
  // sees what an earlier one did.
  for (const TemplateElement& child : use.children) {
    if (child.tag != "at") continue;
    TemplateElement change = child;
    const std::string path = change.Take("path").value_or("");
    TemplateElement* target = path.empty() ? nullptr : &node;
    for (std::string_view name : Split(path, '/')) target = target ? FindNearest(*target, name) : nullptr;
    if (!target) change.Fail(Format("there is no node \"{0}\" to change", path));
    Merge(*target, change, true);
  }
}

}  // namespace

TemplateElement TemplateExpander::Expand(const TemplateElement& definition) const {
  TemplateElement root = ExpandNode(definition, {}, true);
  // Nothing is given and nothing kept open, so each slot still there gives way to its default
  // content.
  SlotFiller({}, false).FillAndAppend(root);
  return root;
}

std::string TemplateExpander::Substitute(const TemplateElement& source, std::string_view text, const Scope& scope,
                                         bool* onlyGivenEmpty) {
  std::string result;
  if (onlyGivenEmpty) *onlyGivenEmpty = true;
  for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    const bool braced = text.starts_with('{');
    // A dollar before anything but a letter or a brace is plain text: "$5" stays as it is, and
    // "$$" gives one dollar.
    if (!braced && (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))) {
      result += '$';
      if (text.starts_with('$')) text.remove_prefix(1);
      continue;
    }
    const size_t end = braced ? text.find('}') : std::ranges::find_if_not(text, IsNameCharacter) - text.begin();
    if (end == text.npos) source.Fail("a parameter lacks its closing brace");
    const std::string_view name = braced ? text.substr(1, end - 1) : text.substr(0, end);
    const std::string* value = scope.parameters.Find(name);
    if (!value) source.Fail(Format("there is no parameter ${0}", name));
    if (onlyGivenEmpty && !scope.givenEmpty.Contains(name)) *onlyGivenEmpty = false;
    result += *value;
    text.remove_prefix(braced ? end + 1 : end);
  }
  return result.append(text);
}

// The element with its parameters filled in, without its conditions and children. An attribute whose value is just
// an empty parameter is left out, so that the next piece's default holds, unless the use wrote that parameter empty on
// purpose and `passedOn` asks for it: then a piece's parameter is given empty too, so that closeAction="" reaches the
// window's close button as no action rather than as its default "close".
TemplateElement TemplateExpander::Resolve(const TemplateElement& source, const Scope& scope,
                                          std::vector<std::string>* passedOn) {
  TemplateElement element;
  element.tag = source.tag;
  element.text = Substitute(source, source.text, scope);
  element.origin = scope.usedAt.empty() ? source.origin : scope.usedAt + ": " + source.origin;
  for (const auto& [name, written] : source.attributes) {
    if (name == "if" || name == "unless") continue;
    bool givenEmpty = false;
    std::string value = Substitute(source, written, scope, &givenEmpty);
    if (!value.empty() || written.empty()) {
      element.attributes.emplace_back(name, std::move(value));
    } else if (passedOn && givenEmpty && name != "name") {
      element.attributes.emplace_back(name, std::move(value));
      passedOn->push_back(name);
    }
  }
  return element;
}

void TemplateExpander::ExpandChildren(const TemplateElement& source, const Scope& scope, bool inComponent,
                                      Elements& out) const {
  for (const TemplateElement& child : source.children) {
    // Tested before the child is expanded, so a condition can end a piece's recursion. A repeat's
    // own conditions are tested once, outside its passes.
    if (const MaybeText wanted = child.Find("if"); wanted && !Holds(Substitute(child, *wanted, scope))) continue;
    if (const MaybeText unwanted = child.Find("unless"); unwanted && Holds(Substitute(child, *unwanted, scope)))
      continue;
    if (child.tag == "repeat") {
      Repeat(child, scope, inComponent, out);
    } else if (inComponent || child.IsComponent() || child.tag == "slot" || child.tag == "at") {
      // What stands inside a component is its data, never a piece, whatever its tag. Elsewhere,
      // slots and `at` are kept for SlotFiller and Merge.
      TemplateElement element = Resolve(child, scope);
      ExpandChildren(child, scope, inComponent || child.IsComponent(), element.children);
      out.push_back(std::move(element));
    } else {
      out.push_back(ExpandNode(child, scope, false));
    }
  }
}

void TemplateExpander::Repeat(const TemplateElement& source, const Scope& scope, bool inComponent,
                              Elements& out) const {
  const TemplateElement repeat = Resolve(source, scope);
  const std::vector<std::string_view> items = SplitNonEmpty(repeat.Find("each").value_or(""), ';');
  // Asks the source, since Resolve drops each="$list" when the list is empty; that then means no
  // passes rather than a missing count.
  const std::optional<int> count = source.Find("each") ? Count(items) : TryParseInt(repeat.Find("count"));
  const std::optional<int> from = TryParseInt(repeat.Find("from").value_or("0"));
  if (!count || !from || *count > kMaxRepeats) repeat.Fail("<repeat> needs each, or a sensible count and from");
  // A copy, so that i and item end with the repeat, and an inner repeat hides the outer i only for
  // its own children.
  Scope inner = scope;
  for (int i = 0; i < *count; ++i) {
    // `from` only shifts the number: count 3 from 1 gives 1, 2, 3. The wider type keeps the sum
    // from overflowing.
    inner.parameters.Set("i", ToText(int64_t{*from} + i));
    if (!items.empty()) inner.parameters.Set("item", std::string(Trim(items[i])));
    ExpandChildren(source, inner, inComponent, out);
  }
}

TemplateElement TemplateExpander::ExpandNode(const TemplateElement& source, const Scope& scope, bool isRoot) const {
  std::vector<std::string> passedOn;
  TemplateElement use = Resolve(source, scope, &passedOn);
  if (!use.text.empty()) use.Fail(Format("stray text \"{0}\"", use.text));
  const OptionalText base = use.tag == "node" || use.tag == "template" ? use.Take("base") : use.tag;
  TemplateElement node = base ? ExpandBase(*base, use, scope) : TemplateElement();
  // Only a piece's parameters are given empty: the node itself is left without what its piece did not take.
  for (const std::string& name : passedOn) use.Take(name);
  node.tag = "node";
  // Uses the scope of the place of use, so a parameter in these children is the user's, not the
  // piece's.
  ExpandChildren(source, scope, false, use.children);
  Merge(node, use, isRoot);
  return node;
}

// Takes the piece's parameters out of the use's attributes.
TemplateElement TemplateExpander::ExpandBase(const std::string& name, TemplateElement& use, const Scope& scope) const {
  const TemplateElement* definition = definitions.Find(name);
  if (!definition) use.Fail(Format("there is no piece or template \"{0}\"", name));
  if (scope.depth >= kMaxDepth) use.Fail(Format("\"{0}\" contains itself", name));
  Scope inner;
  // Through nested pieces this stays the outermost use, so a message points into the template
  // first.
  inner.usedAt = scope.usedAt.empty() ? use.origin : scope.usedAt;
  inner.depth = scope.depth + 1;
  if (definition->tag == "template") return ExpandNode(*definition, inner, true);

  for (const auto& [parameter, fallback] : definition->attributes) {
    // The name is only read, so it also reaches the node; the others are taken and do not.
    const OptionalText given = parameter == "name" ? OptionalText(use.Find("name")) : use.Take(parameter);
    // A default sees the parameters declared before it, not those after it.
    inner.parameters.Set(parameter, given ? *given : Substitute(*definition, fallback, inner));
    if (given && given->empty()) inner.givenEmpty.Add(parameter);
  }
  const TemplateElement& body = definition->children.front();
  TemplateElement node = ExpandNode(body, inner, true);
  // Overrides a name from a piece nested in the body; the use's own name, merged later, still
  // wins.
  if (!body.Find("name")) node.Set("name", name);
  return node;
}

}  // namespace fern::platform
