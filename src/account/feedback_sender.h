#pragma once

#include <string>

#include "base/delegate.h"

namespace fern {

// Sends a player's words to the game's web service ("feedback/send"), for the rating prompt's form and the contact
// form alike. The answer is true only when the service says that it took them.
class FeedbackSender {
 public:
  static constexpr int kTimeout = 5000;

  // Nothing is sent while the text is empty: the player is told, and the answer is false at once.
  static void Send(const std::string& type, const std::string& content, const Action<bool>& answer);

  // Whether a reply's envelope says that the service took the words: its "code" is 200, read as the number it is.
  static bool Accepted(const std::string& reply);
};

}  // namespace fern
