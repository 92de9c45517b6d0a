#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace fern {

// Starts the social network's app events, and reports each time that the game comes to the front.
class FacebookInit : public platform::Component {
 public:
  static void LogAppEvent(std::string_view name);
  static void LogPurchase(float amount, std::string_view currency, std::string_view packagename);

 private:
  static constexpr double kSecondsBetweenStarts = 5;

  void Awake() override { Init(); }
  void OnApplicationPause(bool paused) override;
  void Init();
  void Activity();

  double lastInitTime = -kSecondsBetweenStarts;
  bool initialized = false;
};

}  // namespace fern
