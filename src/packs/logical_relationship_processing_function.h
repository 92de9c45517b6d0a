#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fern {

// Evaluates a trigger expression such as 12&(13|14): '&' and '|' of equal rank from left to right, one level of
// parentheses. Each number is answered by the callback, with the user value of the evaluation.
class LogicalRelationshipProcessingFunction {
 public:
  using HandleFunction = std::function<bool(int id, int userdata)>;

  void SetHandleFunction(HandleFunction function) { Callback = std::move(function); }
  bool Calculate(std::string_view logicalRelationStr, int userdata);

  HandleFunction Callback;

 private:
  bool Handle(std::string_view text);
  std::string Handle_logic(const std::string& run);
  static std::string ToStr(const std::vector<std::string>& entries);

  int m_userData = 0;
};

}  // namespace fern
