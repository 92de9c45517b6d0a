#pragma once

#include <string_view>
#include <vector>

#include "base/delegate.h"

namespace fern::Patch {

// Numbered conditions joined by "and" and "or" and grouped by brackets, such as "12 and (13 or 14)". Both conjunctions
// bind equally and group from the left. A word that starts with an a is "and"; any other word is "or".
class Sentence {
 public:
  using Test = Delegate<bool(int conditionId)>;

  // Throws ParseError for a closing bracket that has no opening one.
  explicit Sentence(std::string_view text);

  bool Empty() const { return postfix.empty(); }
  std::vector<int> ConditionIds() const;
  // Tests only the conditions that matter. Throws ParseError when the sentence is empty or malformed.
  bool Evaluate(const Test& test) const;

 private:
  enum class WordType { Left, Right, Cond, Conj };
  enum class ConjunctionType { And, Or };
  struct Word {
    WordType type;
    int conditionId = 0;
    ConjunctionType conjunction = ConjunctionType::And;
  };

  static std::vector<Word> Parse(std::string_view text);
  static std::vector<Word> ToPostfix(const std::vector<Word>& words);
  // An operand is named by the position just past its last word.
  size_t StartOf(size_t end) const;
  bool ValueOf(size_t end, const Test& test) const;

  std::vector<Word> postfix;
};

}  // namespace fern::Patch
