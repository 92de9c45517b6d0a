/*
 * Stores a tree's parameters in two parallel lists, keys and values, and tests configured
 * comparisons against them. Compare returns the relations it finds as a set of bits, and Condition
 * passes when the requested bits share one with that set. Adding a name raises the change number,
 * which ends a tree's rest.
 */
#include "ai/tree/condition_check.h"

#include "base/lists.h"
#include "core/logger.h"

namespace fern {
namespace {

using namespace ParameterCompare;

int CompareLong(int64_t a, int64_t b) {
  if (a == b) return EQUALS | GREATER_EQUALS | LESS_EQUAL;
  // Stored 5 against configured 3 gives GREATER, NOT_EQUAL and GREATER_EQUALS, so a request for
  // any of the three passes.
  return a > b ? GREATER | NOT_EQUAL | GREATER_EQUALS : LESS | NOT_EQUAL | LESS_EQUAL;
}

int CompareFloat(float a, float b) { return a > b ? GREATER : a < b ? LESS : INVALID; }

}  // namespace

int ParameterCompareTool::Compare(const ParameterValue& stored, const NodeParameter& configured) {
  if (stored.parameterType != configured.parameterType) {
    Logger::LogError(Format("parameter Type not Equal:{0}    {1}    {2}", configured.parameterName,
                            configured.parameterType, stored.parameterType));
    return NOT_EQUAL;
  }
  switch (stored.parameterType) {
    case ParameterType::Float: return CompareFloat(stored.floatValue, configured.floatValue);
    case ParameterType::Int: return CompareLong(stored.intValue, configured.intValue);
    case ParameterType::Long: return CompareLong(stored.longValue, configured.longValue);
    case ParameterType::Bool: return stored.boolValue == configured.boolValue ? EQUALS : NOT_EQUAL;
    case ParameterType::String: return stored.stringValue == configured.stringValue ? EQUALS : NOT_EQUAL;
  }
  return NOT_EQUAL;
}

void ConditionCheck::AddParameter(const NodeParameter& parameter) {
  // A known name keeps its present value, even one written before the declaration.
  if (SlotOf(parameter.key) != kNoSlot) return;
  keys.push_back(parameter.key);
  values.push_back(parameter);
  Changed();
}

ParameterValue& ConditionCheck::Demand(const ParameterName& name) {
  if (const int slot = SlotOf(name.key); slot != kNoSlot) return values[slot];
  keys.push_back(name.key);
  Changed();
  return values.emplace_back(ParameterValue{name.type});
}

const ParameterValue* ConditionCheck::Find(uint64_t key) const {
  const int slot = SlotOf(key);
  return slot == kNoSlot ? nullptr : &values[slot];
}

bool ConditionCheck::Condition(const NodeParameter& comparison, int& slot) const {
  // A missing name leaves the slot at kNoSlot and is searched for again next time, so it is found
  // once it has been added.
  if (slot == kNoSlot) slot = SlotOf(comparison.key);
  if (slot == kNoSlot) return false;
  const ParameterValue& stored = values[slot];
  // The types are tested first, since Compare answers NOT_EQUAL for differing ones, which would
  // let a NOT_EQUAL comparison pass.
  return stored.parameterType == comparison.parameterType &&
         (ParameterCompareTool::Compare(stored, comparison) & comparison.compare) != 0;
}

int ConditionCheck::SlotOf(uint64_t key) const { return IndexOf(keys, key); }

}  // namespace fern
