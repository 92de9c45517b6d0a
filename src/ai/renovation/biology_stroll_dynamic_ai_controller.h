#pragma once

#include <string>

#include "core/singleton.h"

namespace fern {

// Which stroll each decoration character takes at the present step of the decoration schedule.
class BiologyStrollDynamicAIController : public SingletonObject<BiologyStrollDynamicAIController> {
 public:
  // The stroll tree of a character, or empty.
  std::string AIConfig(int creatureTableID);
  void ChangeUser() override;
};

}  // namespace fern
