#pragma once

#include <string>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "persistence/patch/sentence.h"

namespace fern {
class TableRow;
}

namespace fern::Patch {

enum class CommandTarget { None = -1, Cell, Level, Mail, Bubble };
enum class CommandType { None = -1, Set, Add, Reset, RemoveExcess };
enum class CommandOperand { None = -1, TotalCure, LevelId, Move };
enum class ConditionOperator { Grater, Less, Equal, NotLess, NotGrater, AlwaysTrue };
enum class ConditionOperand { None = -1, CellLocation };

// A row of table_hotfix_condition.
class Condition {
 public:
  explicit Condition(int id);

  // Coordinates have no order, so every comparing operator tests for equality.
  bool Evaluate(Cell location) const;

 private:
  explicit Condition(const TableRow& row);

  ConditionOperator op;
  ConditionOperand targetOperand;
  std::string valueOperand;
};

// A row of table_hotfix: one repair to the archives that were saved before some release.
class Command {
 public:
  explicit Command(const TableRow& row);

  bool HasCondition() const { return !condition.Empty(); }
  bool AppliesTo(Cell location) const;

  int id;
  CommandTarget target;
  CommandType type;
  CommandOperand operand;
  std::string value;

 private:
  Sentence condition;
  OrderedMap<int, Condition> conditions;
};

}  // namespace fern::Patch
