/*
 * Builds commands and their conditions from table rows and decides whether a command applies to a
 * cell. The conditions that a sentence names are read when the command is built, so testing a cell
 * needs no table.
 */
#include "persistence/patch/command.h"

#include "config/table_row.h"
#include "persistence/patch/patch_utils.h"

namespace fern::Patch {

Condition::Condition(int id) : Condition(TableRow("table_hotfix_condition", id)) {}

Condition::Condition(const TableRow& row)
    : op(row.Enum<ConditionOperator>("Operators")),
      targetOperand(row.Enum<ConditionOperand>("Parameter1")),
      valueOperand(row.Text("Parameter2")) {}

bool Condition::Evaluate(Cell location) const {
  // Answered before the text is parsed, because ParseVector2Int throws on a text without exactly
  // two numbers.
  if (op == ConditionOperator::AlwaysTrue) return true;
  return targetOperand == ConditionOperand::CellLocation && location == Utils::ParseVector2Int(valueOperand);
}

Command::Command(const TableRow& row)
    : id(row.Id()),
      target(row.Enum<CommandTarget>("TargetType")),
      type(row.Enum<CommandType>("Method")),
      operand(row.Enum<CommandOperand>("Parameter1")),
      value(row.Text("Value")),
      condition(row.Text("ConditionID")) {
  for (int conditionId : condition.ConditionIds()) conditions.TryAdd(conditionId, Condition(conditionId));
}

bool Command::AppliesTo(Cell location) const {
  // At finds every id, as the constructor stored a condition for each one in the sentence.
  return condition.Evaluate(
      Sentence::Test::Unowned([&](int conditionId) { return conditions.At(conditionId).Evaluate(location); }));
}

}  // namespace fern::Patch
