#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/delegate.h"
#include "base/routine.h"
#include "platform/motion/tween.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class OutpostRewardContent;
class UISelectionLevelView;

// One level's button on an outpost's page: its picture, name and stars, its lock, and a pulse while it is the level
// that the page points at.
class UISelectionLevelBtn : public UIElement {
 public:
  using Continue = Action<int, Action<>>;  // the level, and what to do once the balloon has reached it

  UISelectionLevelBtn(const Ref<Node>& go, const Ref<Node>& objPath, const Action<>& callBack, const Continue& onLevel,
                      const Action<int>& onFinal);

  void SetData(int levelId);
  void IsCurrentSelectedLevel();
  void RefreshLocalization() const;
  void Hide();
  int LevelId() const { return m_levelId; }
  bool IsCanClick() const { return isCanClick; }

  void OnLevelClick();
  void OnUnlockLevelCLick() const;

 private:
  void SetMsg();
  void SetComponentShow(bool shown, int stars);
  void SetBtnIcon() const;
  bool IsHaveTask() const;
  void OpenLevel() const;

  Ref<Node> m_objPath;
  bool isCanClick = false;
  int m_levelId = -1;
  int m_outpostId = -1;
  platform::Tween m_tween;
  Action<> m_callBack;
  Continue m_callBack_01;
  Action<int> m_callBack_finalLevel;
};

// One outpost's page of the level selection: the levels in their slots along the main line, the branch and the hidden
// line, and the balloon that marks the level last gone to.
class UISelectionLevelOutpostItem : public UIElement {
 public:
  // `panel` is the space in which the page compares positions, and `middlePoint` the world point that the up request
  // brings the furthest open level to.
  UISelectionLevelOutpostItem(const Ref<Node>& page, int outpostId, const Ref<Node>& normalPrefab,
                              const Ref<Node>& branchPrefab, const Ref<Node>& hiddedPrefab, const Ref<Node>& panel,
                              Vec3 middlePoint);

  void Refresh(const std::vector<int>& levelIds);
  void RefreshCurrentLevel();
  void UpLevelPos(bool up);
  void Follow(bool move);
  void Replease();
  void RefreshLocalization() const;
  Ref<platform::Node> GetLevelTranform(int levelId) const;
  UISelectionLevelBtn* ButtonOf(int levelId);
  // Every frame: the balloon stays on the button it follows.
  void Update(float deltaTime);

  bool IsFollow = false;         // the balloon follows a button each frame
  bool IsMove = false;           // the balloon is on its way to `TargetFollowObj`
  bool IsFollowCurrent = false;  // the balloon stays on `CurrentFollowObj`
  Ref<Node> TargetFollowObj;
  Ref<Node> CurrentFollowObj;

 private:
  void OnLevelBtnClick(int levelId, Action<> next);
  void ShowAllClear(int levelId) const;
  int FurthestMainLevel() const;
  bool OnPage(int levelId) const;
  Routine ElasticAgain();
  Routine MoveToFurthest();

  int m_outpostID;
  std::vector<std::unique_ptr<UISelectionLevelBtn>> m_mainLineBtn;
  std::vector<std::unique_ptr<UISelectionLevelBtn>> m_branchLineBtn;
  std::vector<std::unique_ptr<UISelectionLevelBtn>> m_hiddedLineBtn;
  std::vector<int> m_mainLineLevelIds;
  std::vector<int> m_branchLineLevelIds;
  std::vector<int> m_hiddedLineLevelIds;
  Ref<Node> m_panel;
  Vec3 m_middlePoint{0};
  Ref<Node> m_hotAirBalloon;
  platform::Tween balloonMove;
  platform::Tween contentMove;
};

class UISelectionLevelPresenter : public UIPresenter<UISelectionLevelView> {
 public:
  void RequestData() override;

  bool IsUp = false;
  int OutpostId = 0;
};

// The levels of an outpost, one page each, that lead into the levels' start screens.
class UISelectionLevelView : public UIBaseView {
 public:
  void Refresh(int outpostId, const std::vector<int>& levelIds);
  void OnBtnUpCLick();
  void RefreshLocalization() override;
  void Close() override;
  UISelectionLevelOutpostItem* Page(int outpostId) const;
  OutpostRewardContent* RewardContent() const { return rewardContent.get(); }
  UISelectionLevelView();
  ~UISelectionLevelView() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  Routine SetRewardShow();
  // The shown page's marker turns slowly while the screen is open.
  void UpdateTranRotate(float deltaTime) const;

  Ptr<UISelectionLevelPresenter> m_presenter;
  std::unique_ptr<OutpostRewardContent> rewardContent;
  std::array<std::unique_ptr<UISelectionLevelOutpostItem>, 4> pages;
  int m_outpostId = 0;
  Ref<platform::Node> m_currentArrowsTran;  // the marker of the shown page, or none
  static constexpr float rotateSpeed = 30;  // degrees a second
};

}  // namespace fern
