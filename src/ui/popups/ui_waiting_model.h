#pragma once

#include <string>

#include "base/delegate.h"
#include "ui/core/ui_model.h"

namespace fern {

// What the waiting mask waits for, and what happens if it takes too long.
class UIWaitingModel : public UIModel {
 public:
  enum class WaitingType { LOGIN, PAY, NET };

  explicit UIWaitingModel(WaitingType type = WaitingType::LOGIN, std::string text = {}, float seconds = -1,
                          Action<> onTimeout = nullptr)
      : waitingType(type), waitingDesc(std::move(text)), timeLimit(seconds), timeoutCallback(std::move(onTimeout)) {}

  WaitingType waitingType;
  std::string waitingDesc;
  float timeLimit;           // seconds; 0 or less takes the configured limit
  Action<> timeoutCallback;  // replaces the failure popup
};

}  // namespace fern
