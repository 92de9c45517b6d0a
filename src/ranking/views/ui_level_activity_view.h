#pragma once

#include <optional>
#include <vector>

#include "ai/energy/views/ui_physical_bar.h"
#include "base/object.h"
#include "platform/motion/tween.h"
#include "ranking/views/level_rank_view.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIActivityModel;
class UILevelActivityView;
class UINewLevelActivityProfileView;
class LevelActivitySelectionView;

// One level of the race's map: its number, the lock's clock, the level under way, the best time and stars, and the
// glow on the highest level open.
class LevelActivitySelectionBtn : public Object {
 public:
  LevelActivitySelectionBtn(const Ref<platform::Node>& node, LevelActivitySelectionView& map);

  void SetMsg(int index, int levelId, int newUnlockLevelId, int maxUnlockIndex);
  void SetStutaMsg();
  void SetLingXingShow(bool IsShow, bool IsTimeLevel);
  void OnLevelClick();
  void OnUnlockAnimationEnd();
  void RefreshLocalization();

  const Ref<platform::Node>& Go() const { return m_go; }
  int LevelId() const { return m_levelId; }

 private:
  bool IsTimeLevel() const;

  LevelActivitySelectionView* m_map;
  int m_levelId = -1;
  int m_index = 0;
  int m_maxUnlockIndex = 0;
  Ref<platform::Node> m_go;
  Ref<platform::Node> m_btnlevel;
  Ref<platform::Node> m_objOnGoing;
  Ref<platform::Node> m_objTime;
  Ref<platform::Node> m_objClock;
  Ref<platform::Node> m_textTime;
  Ref<platform::Node> m_objStarsPanel;
  std::vector<Ref<platform::Node>> stars;
  std::vector<Ref<platform::Node>> starsBg;
  Ref<platform::Node> m_objLingXingPanel;
  bool m_unlocking = false;
};

class LevelActivitySelectionPresenter : public Object {
 public:
  explicit LevelActivitySelectionPresenter(LevelActivitySelectionView& view) : m_view(&view) {}
  // The last slot whose level is open; 0 when none is.
  int MaxUnlockIndex() const;

 private:
  LevelActivitySelectionView* m_view;
};

// The race's levels as a path of buttons, scrolled so that the highest open one stands in the middle.
class LevelActivitySelectionView : public Object {
 public:
  LevelActivitySelectionView() : m_presenter(*this) {}

  void OnLoaded(const Ref<platform::Node>& root);
  void OnOpen();
  void OnBtnUpClick();
  void RefreshLocalization();
  // The button of a level, or of the level that replaced it; slot 0 when neither is on the map.
  Ref<platform::Node> ButtonOf(int levelId) const;

  const std::vector<Ptr<LevelActivitySelectionBtn>>& Buttons() const { return btns; }
  const Ref<platform::Node>& Panel() const { return panel; }

 private:
  LevelActivitySelectionPresenter m_presenter;
  Ref<platform::Node> m_parent;
  Ref<platform::Node> panel;
  Ref<platform::Node> m_middlePoint;
  Ref<platform::Node> m_objProfab;
  Ref<platform::Node> m_tranBtnsPanel;
  std::vector<Ptr<LevelActivitySelectionBtn>> btns;
  std::vector<Ref<platform::Node>> objs;
  platform::Tween m_scroll;
};

class UILevelActivityPresenter : public UIPresenter<UILevelActivityView> {
 public:
  void RequestData() override {}
};

// The level race: its name and rules, the energy, the level map and the star ranking.
class UILevelActivityView : public UIBaseView {
 public:
  LevelRankView& RankView() { return *_levelRankView; }
  LevelActivitySelectionView& Map() { return *_levelActivitySelectionView; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void OnDestroy() override;
  void Update(float deltaTime) override;
  void OnOpenAnimationDone() override;

 private:
  void FlyStart();
  void OnCloseBtn();
  void OnProfileBtn();

  Ptr<LevelRankView> _levelRankView;
  Ptr<LevelActivitySelectionView> _levelActivitySelectionView;
  std::optional<UIPhysicalBar> _physicalBar;
  Ptr<UILevelActivityPresenter> presenter;
  Ref<platform::Node> _star;
  Ptr<UIActivityModel> _uIActivityModel;
  Ref<platform::Node> _objStarPrefab;
};

// The race's three rules.
class UINewLevelActivityProfileView : public UIBaseView {
 protected:
  void OnCtor() override;
  void RefreshLocalization() override;
};

}  // namespace fern
