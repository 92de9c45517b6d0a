/*
 * Action text is split at semicolons into steps when the field is read, and the steps run in order
 * when the node fires. Nodes, and methods on a named node, are checked while parsing, so a mistake
 * there shows at once; a method without a node is looked up only when it runs. Other verbs must be
 * registered before text that uses them is parsed.
 */
#include "platform/scene/authored_actions.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/ordered_map.h"
#include "platform/scene/fields.h"

namespace fern::platform {
namespace {

OrderedMap<std::string, Action<Node&, std::string_view>>& Verbs() {
  static auto* verbs = new OrderedMap<std::string, Action<Node&, std::string_view>>;
  return *verbs;
}

// Takes the first word off the text.
std::string_view TakeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find(' '));
  text = Trim(text.substr(word.size()));
  return word;
}

Action<std::string_view> MethodOf(const Node& node, std::string_view name) {
  for (const Ptr<Component>& component : node.Components()) {
    Fields fields;
    component->Describe(fields);
    if (Action<std::string_view> method = fields.FindMethod(name)) return method;
  }
  return nullptr;
}

// Climbs from the sender towards the root, so the nearest node with the method wins.
Action<std::string_view> NearestMethod(Node& sender, std::string_view name) {
  for (Ref<Node> node = &sender; node; node = node->Parent()) {
    if (Action<std::string_view> method = MethodOf(*node, name)) return method;
  }
  throw KeyError(Format("nothing at or above {0} has the method {1}", sender.Path(), name));
}

}  // namespace

void AuthoredActions::RegisterVerb(std::string_view verb, const Action<Node&, std::string_view>& run) {
  Verbs().Set(std::string(verb), run);
}

void AuthoredActions::Run(Node& sender) const {
  const Ref<Node> stillThere = &sender;
  // A step may destroy the sender, and this object with it, so the loop goes over a copy of the
  // steps and runs no more of them once the sender is gone.
  for (const Step& step : std::vector(steps)) {
    if (stillThere) step.Run(sender);
  }
}

void AuthoredActions::Describe(Fields& fields) { fields("steps", steps); }

void ReadField(const FieldSource& source, AuthoredActions& actions) {
  actions.steps.clear();
  for (std::string_view text : Split(source.Text(), ';')) {
    if (!Trim(text).empty()) actions.steps.emplace_back().Parse(source, Trim(text));
  }
}

void AuthoredActions::Step::Describe(Fields& fields) { fields("target", target); }

void AuthoredActions::Step::Parse(const FieldSource& source, std::string_view text) {
  verb = TakeWord(text);
  if (verb == "show" || verb == "hide" || verb == "toggle") {
    target = &source.FindNode(text);
    return;
  }
  if (verb == "call") {
    const std::string_view callee = TakeWord(text);
    // The last dot splits node from method: "Panel.Tip.Open" is Open on "Panel.Tip". "Open" and
    // ".Open" name no node, and "Panel." is refused for its empty method.
    const size_t dot = callee.rfind('.');
    method = dot == callee.npos ? callee : callee.substr(dot + 1);
    if (dot != callee.npos && dot > 0) target = &source.FindNode(callee.substr(0, dot));
    if (method.empty() || (target && !MethodOf(*target, method))) {
      throw ParseError(Format("there is no method \"{0}\"", callee));
    }
  } else if (!Verbs().Contains(verb)) {
    throw ParseError(Format("\"{0}\" is no action", verb));
  }
  argument = text;
}

void AuthoredActions::Step::Run(Node& sender) const {
  if (const auto* run = Verbs().Find(verb)) return (*run)(sender, argument);
  // Tells a step that never named a node from one whose node has since gone: the first searches
  // upwards from the sender, the second does nothing.
  const bool namesNode = target.Identity() != nullptr;
  if (verb == "call" && !namesNode) return NearestMethod(sender, method)(argument);
  if (!target) return;
  if (verb == "call") return MethodOf(*target, method)(argument);
  target->SetActive(verb == "toggle" ? !target->ActiveSelf() : verb == "show");
}

}  // namespace fern::platform
