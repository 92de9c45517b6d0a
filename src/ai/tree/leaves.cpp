/*
 * Looks up a leaf's settings and evaluates its authored comparisons, whose names are resolved on
 * first use.
 */
#include "ai/tree/leaves.h"

#include <algorithm>

#include "ai/tree/behavior_tree_data.h"

namespace fern {

const ParameterValue* NodeLeaf::FindSetting(const ParameterName& name) const {
  for (const NodeParameter& setting : Record().parameterList) {
    // Keys are compared, and the first match wins.
    if (setting.key == name.key) return &setting;
  }
  return nullptr;
}

bool ConditionBase::ComparisonsPass() {
  if (groupList.empty()) ResolveGroups();
  const ConditionCheck& store = Tree().Parameters();
  // With groups {A, B} and {C}, a false B ends the first group, but a true C still passes the
  // node.
  for (std::vector<Comparison>& group : groupList) {
    const auto passes = [&](Comparison& comparison) { return store.Condition(*comparison.parameter, comparison.slot); };
    if (std::all_of(group.begin(), group.end(), passes)) return true;
  }
  return groupList.empty();
}

void ConditionBase::ResolveGroups() {
  for (const ConditionGroup& names : Record().conditionGroupList) {
    // The comparisons point into the record's parameterList, which must stay in place while the
    // node lives.
    std::vector<Comparison>& group = groupList.emplace_back();
    for (const std::string& name : names.parameterList) {
      for (const NodeParameter& parameter : Record().parameterList) {
        if (parameter.parameterName == name) group.push_back({&parameter});
      }
    }
  }
}

}  // namespace fern
