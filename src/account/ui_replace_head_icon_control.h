#pragma once

#include "core/singleton.h"

namespace fern {

// Unlocks and chooses the player's head icon and frame.
class UIReplaceHeadIconControl : public SingletonObject<UIReplaceHeadIconControl> {
 public:
  void NotifyServer_HeadIconID();
  void Init();
  void ChangeUser() override;
};

}  // namespace fern
