#pragma once

namespace fern {

class NotificationBody;

// Lets creatures sleep in an article.
class NADragonRoomFunction {
 public:
  // Reminds the player of when the sleepers wake.
  static void SleepDoneTime(NotificationBody& body);
};

}  // namespace fern
