#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

class NotificationBody;

// Lets creatures sleep in an article.
class NADragonRoomFunction : public IAIFunction {
 public:
  bool CanEnterToSleep() const;
  // Whether the room has taken back the sleepers of the save.
  bool IsArchiveLoadingDone() const;
  // Reminds the player of when the sleepers wake.
  static void SleepDoneTime(NotificationBody& body);
};

}  // namespace fern
