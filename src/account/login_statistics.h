#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

class NVSNode;

// Counts how often, and on which days, the player comes back.
class LoginStatistics : public Object {
 public:
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot);
  void LoadArchive();
  // In milliseconds; 0 when no day has been recorded.
  int64_t FirstLoginGameTimeStamp() const;
  // How many local calendar dates the player has played on.
  int LoginDayCount() const;
};

}  // namespace fern
