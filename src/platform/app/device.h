#pragma once

#include <string>
#include <string_view>

#include "base/event.h"

namespace fern::platform {

// What the game can learn of, and ask of, the device that it runs on.
class Device {
 public:
  // Made once and kept in the preferences.
  static std::string UniqueIdentifier();
  static std::string Model();
  // Such as "en" or "zh", and "US" or "CN"; the country is empty when it is not known.
  static std::string Language();
  static std::string Country();
  static void SetLocale(std::string_view language, std::string_view country);

  // False when the game was started offline.
  static bool NetworkReachable();
  static void SetNetworkReachable(bool reachable);

  static std::string Clipboard();
  static void SetClipboard(std::string_view text);

  // Opens a web or mail address; any other kind is refused. Without a window only the listeners hear of it.
  static void OpenUrl(std::string_view url);
  static Event<void(std::string_view)>& OnOpenUrl();

  // Tells the player of something that they must know before playing on, such as why the game cannot start, in a box
  // of the system's own that waits for them. Without a display only the listeners hear of it.
  static void Alert(std::string_view text);
  static Event<void(std::string_view)>& OnAlert();
};

}  // namespace fern::platform
