/*
 * Works out a trigger expression in two passes. Handle first cuts the text into a list of truth
 * words and operators: Handle_logic turns each number into a word through the callback, and a
 * group in parentheses goes through Handle again and comes back as a single word. The second pass
 * folds the list from left to right. For 12&(13|14) the list is the answer for 12, then &, then
 * the word for the group.
 */
#include "packs/logical_relationship_processing_function.h"

#include <algorithm>
#include <optional>

#include "base/parse.h"
#include "core/logger.h"

namespace fern {
namespace {

std::optional<bool> BoolWord(std::string_view text) { return TryParseBool(text); }

const char* Word(bool value) { return value ? "True" : "False"; }

}  // namespace

bool LogicalRelationshipProcessingFunction::Calculate(std::string_view logicalRelationStr, int userdata) {
  Logger::Log(Logger::StrFormat("@LRPfunction.Calculate() logicStr = {0}, userdata = {1}-------------",
                                logicalRelationStr, userdata));
  // Kept in a member because the callback is reached through nested calls of Handle that do not
  // pass it on.
  m_userData = userdata;
  return Handle(logicalRelationStr);
}

bool LogicalRelationshipProcessingFunction::Handle(std::string_view text) {
  std::vector<char> stack;
  std::vector<std::string> entries;
  const auto takeAll = [&] {
    std::string run(stack.begin(), stack.end());
    stack.clear();
    return run;
  };
  for (const char c : text) {
    if (c == '&' || c == '|') {
      // Inside an open parenthesis an operator is stored as plain text, so that the group reaches
      // the inner Handle whole.
      if (std::ranges::find(stack, '(') != stack.end()) {
        stack.push_back(c);
        continue;
      }
      const std::string run = takeAll();
      if (!run.empty()) entries.push_back(Handle_logic(run));
      entries.emplace_back(1, c);
    } else if (c == ')') {
      std::string inner;
      while (!stack.empty()) {
        const char top = stack.back();
        stack.pop_back();
        if (top == '(') break;
        // Characters come off the stack last first; putting each in front restores the order.
        inner.insert(inner.begin(), top);
      }
      entries.emplace_back(Word(Handle(inner)));
    } else {
      stack.push_back(c);
    }
  }
  if (!stack.empty()) entries.push_back(Handle_logic(takeAll()));
  Logger::Log(Logger::StrConcat("@LRPfunction.Handle() logicStr = ", text, ", List = ", ToStr(entries)));

  // An expression that yields no truth word stays false.
  bool result = false;
  std::string pending;
  for (const std::string& entry : entries) {
    // Every number was already asked in the first pass, so nothing is cut short here. With 1 true
    // and 2 and 3 false, 1|2&3 becomes (true | false) & false = false; an & that binds tighter
    // would give true.
    if (const std::optional<bool> value = BoolWord(entry)) {
      if (pending.empty())
        result = *value;
      else if (pending == "&")
        result = result && *value;
      else if (pending == "|")
        result = result || *value;
      pending.clear();
    } else {
      pending = entry;
    }
  }
  Logger::Log(Logger::StrFormat("@LRPfunction.Handle() logicStr = {0}, finalResult = {1}--------------", text, result));
  return result;
}

std::string LogicalRelationshipProcessingFunction::Handle_logic(const std::string& run) {
  // Numbers are tried before truth words, so a run of digits is always taken as an id for the
  // callback.
  if (const std::optional<int> id = TryParseInt(run)) {
    if (Callback) {
      const bool result = Callback(*id, m_userData);
      Logger::Log(
          Logger::StrFormat("@LRPfunction.Handle_logic() -- Callback -- logicStr= {0}, result = {1}", run, result));
      return Word(result);
    }
    Logger::Log(Logger::StrFormat("@LRPfunction.Handle_logic() -- Callback is null -- logicStr= {0}, result = {1}", run,
                                  false));
    return Word(false);
  }
  if (const std::optional<bool> value = BoolWord(run)) {
    Logger::Log(Logger::StrFormat(
        "@LRPfunction.Handle_logic() -- logicStr is bool value -- logicStr= {0}, result = {1}", run, *value));
    return Word(*value);
  }
  Logger::Log(Logger::StrConcat("@LRPfunction.Handle_logic() -- Other -- logicStr= ", run, ", result = ", run));
  return run;
}

std::string LogicalRelationshipProcessingFunction::ToStr(const std::vector<std::string>& entries) {
  std::string joined;
  for (const std::string& entry : entries) joined += entry;
  return joined;
}

}  // namespace fern
