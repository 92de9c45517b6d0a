#pragma once

namespace fern {

class NotificationBody;

// Reminds the player of work on the maps that finishes while the game is away.
class AISystemNotification {
 public:
  static void MiracleReap(NotificationBody& body);
  static void BuildNoBindDone(NotificationBody& body);
};

}  // namespace fern
