#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ai/tree/behavior_tree_data.h"
#include "base/errors.h"
#include "base/ordered_map.h"

namespace fern::pack {

// A fault on one line of an outline.
class OutlineError : public ParseError {
 public:
  OutlineError(int lineNumber, const std::string& message) : ParseError(message), line(lineNumber) {}

  int line;
};

// What an outline may refer to.
struct TreeVocabulary {
  OrderedMap<std::string, int64_t> numbers;
  std::vector<std::string> trees;
};

// Compiles an indented outline, as docs/trees.md describes it. Throws OutlineError.
Ptr<BehaviorTreeData> CompileOutline(std::string_view name, std::string_view text,
                                     const TreeVocabulary& vocabulary = {});

}  // namespace fern::pack
