#include <gtest/gtest.h>

#include <vector>

#include "packs/logical_relationship_processing_function.h"
#include "packs/ui_system_shop_table_data.h"

namespace fern {
namespace {

// Triggers 1 and 3 hold; every other does not. Each asking is recorded.
struct Evaluator {
  Evaluator() {
    function.Callback = [this](int id, int) {
      asked.push_back(id);
      return id == 1 || id == 3;
    };
  }
  bool operator()(std::string_view text) { return function.Calculate(text, 0); }

  LogicalRelationshipProcessingFunction function;
  std::vector<int> asked;
};

// And and or rank alike and go from left to right; brackets group; words stand for themselves; other text is skipped.
TEST(TriggerExpressions, EvaluateFromLeftToRightWithBrackets) {
  const struct {
    const char* text;
    bool result;
  } cases[] = {
      {"1", true},        {"2", false},      {"1&2", false},     {"1|2", true},     {"2|3", true},     {"1&2|3", true},
      {"1|2&2", false},   {"3|(1&2)", true}, {"(1|2)&2", false}, {"(2|3)&1", true}, {" 1 & 3 ", true}, {"True&1", true},
      {"false|2", false}, {"&5", false},     {"|1", true},       {"", false},       {"3&x&1", true},   {"x&1", false},
  };
  for (const auto& [text, result] : cases) {
    Evaluator evaluate;
    EXPECT_EQ(evaluate(text), result) << text;
  }
}

// There is no short cut: every id is asked for, repeats too, in the order of the text.
TEST(TriggerExpressions, AskForEveryIdInOrder) {
  Evaluator evaluate;
  evaluate("1&1&1");
  EXPECT_EQ(evaluate.asked, (std::vector<int>{1, 1, 1}));
  Evaluator grouped;
  grouped("1&(2|3)");
  EXPECT_EQ(grouped.asked, (std::vector<int>{1, 2, 3}));
  LogicalRelationshipProcessingFunction none;
  EXPECT_FALSE(none.Calculate("1", 0)) << "without a callback a trigger does not hold";
}

// A pack's trigger expression is classified once, with its operands each once in the order of first appearance.
TEST(TriggerExpressions, PackRowsKnowTheirOperands) {
  using Symbol = UISystemShopTableData::eLogicalSymbolType;
  const struct {
    const char* text;
    Symbol symbol;
    std::vector<std::string> operands;
    bool single;
  } cases[] = {
      {"7", Symbol::None, {"7"}, true},
      {"7&8", Symbol::Pure_and, {"7", "8"}, false},
      {"7|8", Symbol::Pure_or, {"7", "8"}, false},
      {"(7&8)|9", Symbol::Combin, {"7", "8", "9"}, false},
      {"12&(13|12)", Symbol::Combin, {"12", "13"}, false},
  };
  for (const auto& [text, symbol, operands, single] : cases) {
    UISystemShopTableData row;
    row.SetTriggerExpression(text);
    EXPECT_EQ(row.logicalSymbolType, symbol) << text;
    EXPECT_EQ(row.triggerID_multiple, operands) << text;
    EXPECT_EQ(row.triggerID_single.has_value(), single) << text;
  }
}

}  // namespace
}  // namespace fern
