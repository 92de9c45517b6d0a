/*
 * Turns a table row into a postfix expression and its slots of conditions, then evaluates that
 * expression on demand. Check refreshes the conditions from the game state first, while OnMsg
 * feeds them an event and evaluates only if one of them was newly reached.
 */
#include "core/features/system_csv.h"

#include <vector>

#include "base/format.h"
#include "config/table_row.h"
#include "platform/app/log.h"

namespace fern {
namespace {

bool IsSlot(char symbol) { return symbol >= '0' && symbol <= '9'; }

}  // namespace

SystemCsv::SystemCsv(const TableRow& row)
    : systemId(row.Id()), openExpression(ConvertInfixToSuffix(row.Text("OpenExpression"))) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const auto type = row.Enum<SystemConditionType>(Format("ConditionOpen{0}", slot));
    openConditions[slot] = SystemCondition::Create(type, row.Text(Format("OpenPara{0}", slot)));
  }
}

bool SystemCsv::Check() {
  for (const Ptr<SystemCondition>& condition : openConditions) {
    if (condition) condition->Check();
  }
  return Calculate();
}

bool SystemCsv::OnMsg(SystemConditionType type, SMValue param) {
  bool anyReached = false;
  for (const Ptr<SystemCondition>& condition : openConditions) {
    // The loop does not stop at the first hit, since one event may reach several conditions and
    // each must record it.
    if (condition && condition->OnMsg(type, param)) anyReached = true;
  }
  return anyReached && Calculate();
}

// Empty when the parentheses do not match.
std::string SystemCsv::ConvertInfixToSuffix(std::string_view infix) {
  // Operators wait on a stack until a closing parenthesis or the end. "0&(1|2)" becomes "012|&",
  // and so does "0&1|2", because nothing is popped for precedence.
  std::string output;
  std::string operators;
  for (char symbol : infix) {
    if (IsSlot(symbol)) {
      output += symbol;
    } else if (symbol == '&' || symbol == '|' || symbol == '(') {
      operators += symbol;
    } else if (symbol == ')') {
      for (; !operators.empty() && operators.back() != '('; operators.pop_back()) output += operators.back();
      if (operators.empty()) return {};
      operators.pop_back();
    } else {
      platform::Log::Error(Format("存在不合法的字符 : {0}", symbol));
    }
  }
  // A parenthesis still waiting here was never closed.
  if (operators.find('(') != operators.npos) return {};
  return output.append(operators.rbegin(), operators.rend());
}

bool SystemCsv::Calculate() const {
  std::vector<bool> stack;
  for (char symbol : openExpression) {
    if (IsSlot(symbol)) {
      stack.push_back(GetReach(symbol - '0'));
      continue;
    }
    // An operator needs two operands; with fewer, as for "0&", the feature stays shut.
    if (stack.size() < 2) return false;
    const bool right = stack.back();
    stack.pop_back();
    stack.back() = symbol == '&' ? stack.back() && right : stack.back() || right;
  }
  return !stack.empty() && stack.back();
}

bool SystemCsv::GetReach(int index) const {
  // Digits from 5 to 9 name no slot and count as reached, which also keeps the array access in
  // range.
  return index >= kSlotCount || !openConditions[index] || openConditions[index]->IsReach();
}

}  // namespace fern
