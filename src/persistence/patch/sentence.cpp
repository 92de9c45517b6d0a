/*
 * Turns a condition formula into postfix order once, then evaluates it backwards from its last
 * word. Parse cuts the text into words, ToPostfix reorders them, and Evaluate asks the caller's
 * test about single conditions. Both conjunctions bind equally, from left to right, so "1 or 2 and
 * 3" means "(1 or 2) and 3" and becomes 1 2 or 3 and.
 */
#include "persistence/patch/sentence.h"

#include <algorithm>

#include "base/errors.h"
#include "base/parse.h"

namespace fern::Patch {
namespace {

bool IsNumber(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Cuts the leading characters of one kind off the text.
std::string_view TakeRun(std::string_view& text, bool (*isOfKind)(char)) {
  const std::string_view run(text.begin(), std::ranges::find_if_not(text, isOfKind));
  text.remove_prefix(run.size());
  return run;
}

}  // namespace

Sentence::Sentence(std::string_view text) : postfix(ToPostfix(Parse(text))) {}

std::vector<Sentence::Word> Sentence::Parse(std::string_view text) {
  std::vector<Word> words;
  while (!text.empty()) {
    const char first = text.front();
    if (IsNumber(first)) {
      words.push_back({.type = WordType::Cond, .conditionId = ParseInt(TakeRun(text, IsNumber))});
    } else if (IsLetter(first)) {
      TakeRun(text, IsLetter);
      // The first letter alone decides: a word starting with a or A is And, any other is Or.
      const bool isAnd = first == 'a' || first == 'A';
      words.push_back({.type = WordType::Conj, .conjunction = isAnd ? ConjunctionType::And : ConjunctionType::Or});
    } else {
      if (first == '(') words.push_back({WordType::Left});
      if (first == ')') words.push_back({WordType::Right});
      // Characters that are no digit, letter or bracket are skipped and merely separate words.
      text.remove_prefix(1);
    }
  }
  return words;
}

std::vector<Sentence::Word> Sentence::ToPostfix(const std::vector<Word>& words) {
  std::vector<Word> output;
  std::vector<Word> stack;
  const auto flushToBracket = [&] {
    for (; !stack.empty() && stack.back().type != WordType::Left; stack.pop_back()) output.push_back(stack.back());
  };

  for (const Word& word : words) {
    switch (word.type) {
      case WordType::Cond: output.push_back(word); break;
      case WordType::Left: stack.push_back(word); break;
      case WordType::Conj:
        // Emptying the stack down to the bracket first is what makes equal conjunctions group from
        // the left.
        flushToBracket();
        stack.push_back(word);
        break;
      case WordType::Right:
        flushToBracket();
        if (stack.empty()) throw ParseError("A condition sentence closes a bracket that is not open");
        stack.pop_back();
    }
  }
  // A bracket that was never closed is still on the stack and lands in the output, where Evaluate
  // rejects it.
  output.insert(output.end(), stack.rbegin(), stack.rend());
  return output;
}

// An id that the sentence names twice appears twice.
std::vector<int> Sentence::ConditionIds() const {
  std::vector<int> ids;
  for (const Word& word : postfix) {
    if (word.type == WordType::Cond) ids.push_back(word.conditionId);
  }
  return ids;
}

bool Sentence::Evaluate(const Test& test) const {
  if (std::ranges::count(postfix, WordType::Left, &Word::type) > 0) throw ParseError("Error Word Type");
  // Needed because ValueOf may skip a right side and so would miss its gap.
  StartOf(postfix.size());  // finds a missing operand before anything is tested
  return ValueOf(postfix.size(), test);
}

// Finds where the expression ending before end begins. A conjunction asks for one operand more, a
// condition supplies one: for 1 2 or 3 and, wanted runs 2, 1, 2, 1, 0 and the start is 0.
size_t Sentence::StartOf(size_t end) const {
  for (int wanted = 1; wanted > 0;) {
    if (end == 0) throw ParseError("A condition sentence lacks a condition");
    wanted += postfix[--end].type == WordType::Conj ? 1 : -1;
  }
  return end;
}

bool Sentence::ValueOf(size_t end, const Test& test) const {
  const Word& word = postfix[end - 1];
  if (word.type == WordType::Cond) return test(word.conditionId);

  // The right operand ends just before the conjunction, and the left one ends where the right
  // begins. The right is tested only if the left has not settled the result.
  const bool left = ValueOf(StartOf(end - 1), test);
  if (word.conjunction == ConjunctionType::And) return left && ValueOf(end - 1, test);
  return left || ValueOf(end - 1, test);
}

}  // namespace fern::Patch
