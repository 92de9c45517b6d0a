#pragma once

#include <string_view>

#include "core/singleton.h"

namespace fern {

namespace platform {
class Node;
}

// The small notices that any screen may raise.
class UICommonTools : public SingletonObject<UICommonTools> {
 public:
  // Skips a node that is absent or has been destroyed.
  static void SetActive(const Ref<platform::Node>& go, bool isActive);

  // A toast. The text is localised already; an empty one shows nothing.
  void ShowCommonTips(std::string_view content);
  void ShowNeedConnectNetTips();
  // Says, as the map's Lock button is tapped, whether the map now stays still or moves again under a drag.
  void ShowCameraLockTips(bool locked);
  // Offers the shop's diamond page.
  void ShowLackOfDustView(bool inProcess = false);
  void ShowInsufficientCoinsView(int price);

  void ChangeUser() override {}
};

}  // namespace fern
