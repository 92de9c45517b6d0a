#pragma once

#include "base/delegate.h"
#include "ui/overlays/little_tips_content.h"

namespace fern {

// The little tip that tells why a level is locked: another level must be cleared first, or the outpost's progress is
// not far enough yet, with a button that leads to the outpost's tasks.
class UILittleTips_LevelBtn : public LittleTipsContent {
 public:
  using LittleTipsContent::LittleTipsContent;
  void Init(const Ref<Node>& item) override;
  void Refresh(const UILittleTipsModel& model) override;
  void RefreshLocalization() override;

  int LevelId() const { return m_levelID; }

 private:
  void SwitchType(int levelId) const;
  void SetDesc_1(int levelId) const;
  void SetDesc_2(int levelId) const;
  void SetPosition(const Ref<Node>& anchor) const;
  void OnCheckBtnClick();

  int m_levelID = -1;
  Action<> m_OnBtnClickCB;
};

}  // namespace fern
