#pragma once

#include <array>

#include "base/delegate.h"
#include "ui/overlays/little_tips_content.h"

namespace fern {

namespace platform {
class RectLayout;
}

// The little tip that offers the levels in which an outpost task can be done: up to three, each by its name, greyed
// and closed while it is locked.
class UILittleTips_OutpostSelectLevelBtn : public LittleTipsContent {
 public:
  using LittleTipsContent::LittleTipsContent;
  void Init(const Ref<Node>& item) override;
  void Refresh(const UILittleTipsModel& model) override;
  void OnLevelBtnClick(int index) const;

  const std::array<int, 3>& LevelIds() const { return levelIds; }

 private:
  void OpenAboveOrBelow(const Ref<Node>& button) const;
  void KeepInsideTheFrameOf(const Node& button, platform::RectLayout& place, platform::RectLayout& tailPlace) const;

  std::array<int, 3> levelIds{-1, -1, -1};
  Action<int> m_callBack;
};

}  // namespace fern
