#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"

namespace fern::platform {

class FieldSource;
class Fields;
class Node;

// What a template says should happen on a click or a toggle, as a field: onClick="hide Tip; call Panel.Open; close".
class AuthoredActions {
 public:
  // Adds a verb that takes no node, as the interface framework adds "close". It is given the node that fired and the
  // rest of the action's text.
  static void RegisterVerb(std::string_view verb, const Action<Node&, std::string_view>& run);

  void Run(Node& sender) const;
  bool Empty() const { return steps.empty(); }
  void Describe(Fields& fields);

  friend void ReadField(const FieldSource& source, AuthoredActions& actions);

 private:
  struct Step {
    void Describe(Fields& fields);
    void Parse(const FieldSource& source, std::string_view text);
    void Run(Node& sender) const;

    std::string verb;
    Ref<Node> target;
    std::string method;
    std::string argument;
  };

  std::vector<Step> steps;
};

}  // namespace fern::platform
