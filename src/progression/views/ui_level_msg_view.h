#pragma once

#include "ui/core/ui_base_view.h"

namespace fern {

class UILevelMsgView;

// The begin button's logic: what the level costs, and going in.
class UILevelMsgPresenter : public UIPresenter<UILevelMsgView> {
 public:
  void RequestData() override;
  // Spends the energy, unless the level is under way, and enters; without enough, opens the stamina shop.
  void OnBtnClickGameBegin();
  void EnterLevel() const;

  int LevelId() const { return levelId; }
  void SetLevelId(int id) { levelId = id; }
  int NeedPhy() const { return needPhy; }

 private:
  int levelId = 0;
  int needPhy = 0;
};

// What a level asks before it is played: its name, goal, best time, the star times of a timed level, and its cost.
class UILevelMsgView : public UIBaseView {
 public:
  void ShowData(const Ptr<IUIModel>& args) override;
  void RefreshLocalization() override;

  void SetMinTime() const;
  void SetNeedPhy() const;
  void SetName() const;
  void SetDesc() const;
  void SetTimtPanel(bool timeLimited) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UILevelMsgPresenter> m_presenter;
};

}  // namespace fern
