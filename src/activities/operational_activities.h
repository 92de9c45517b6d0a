#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

class NVSNode;

// Runs the timed events that the web service schedules.
class OperationalActivities : public Object {
 public:
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot);
  void LoadArchive();
};

}  // namespace fern
