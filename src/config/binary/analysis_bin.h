#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"

namespace fern {

// The container of the packed configuration files: a chunk count, an offset and a length for each, then the chunks.
class AnalysisBin {
 public:
  // Hands each chunk to the callback, in index order. Throws ParseError at an entry that lies outside the file.
  static void AnalysisData(std::string_view byteData, const Action<std::string_view>& callBack);
  // The container that holds these chunks.
  static std::string Pack(const std::vector<std::string>& chunks);
};

}  // namespace fern
