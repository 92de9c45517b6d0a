/*
 * Shows the star ranking half of a race window, and the popup that hands over its final reward.
 * LevelRankView holds the controller and a state machine whose pages derive from
 * LevelRankStateBase; a page asks for a change through _toState, which ChangeToState exposes. The
 * waiting and joined pages leave their data to presenters, which keep raw pointers to a view or
 * the controller, so those objects must outlive them. The joined page combines a recycled row
 * list, the player's pinned row and the star track. The popup stands apart and takes its input
 * from UILevelRankModel.
 */
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "merge/drops/drop_entity_data.h"
#include "net/network_connect.h"
#include "ranking/level_rank_data.h"
#include "ranking/rank_reward_tools.h"
#include "ranking/views/rank_track.h"
#include "ranking/views/ui_score_rank_view.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"
#include "ui/widgets/recycle_scroll_view.h"

namespace fern {

class ActivityBundle;
class UIActivityModel;
class UILevelRankRewardView;
class LevelRankWaitServerView;
class LevelRankJoinStateView;

// The race window's star ranking shares the score ranking's pages: not joined, waiting for the list, the list.
class LevelRankStateBase : public Object {
 public:
  // Stores the controller's address and the page node only; the other node members stay empty
  // until Init has run. The controller must outlive the page.
  LevelRankStateBase(LevelRankController& controller, const Ref<platform::Node>& target)
      : _levelRankController(&controller), _target(target) {}

  // Runs the page's own Init once, after its members exist.
  void Create();
  virtual void SetData() {}
  virtual void Init();
  // Drops a request left from an earlier visit. An override that neither calls this nor resets
  // _toState itself could carry an old request into the new visit.
  virtual void OnEnter() { _toState = RankState::None; }
  virtual void OnExecute() {}
  // Calls the virtual OnHide first, so cleanup that a page puts there runs on a page change as
  // well as on a plain hide. An override of OnExit has to keep both steps.
  virtual void OnExit() {
    OnHide();
    _toState = RankState::None;
  }
  // Reading does not clear the request: it stands until OnEnter, OnExit or another SetToState
  // changes it. None means stay on this page.
  RankState ChangeToState() const { return _toState; }
  virtual void OnHide() {}
  virtual void OnDestroy() {}

  void SetToState(RankState state) { _toState = state; }
  LevelRankController& Controller() const { return *_levelRankController; }

 protected:
  void ShowOnly(const Ref<platform::Node>& shown) const;

  LevelRankController* _levelRankController;
  Ref<platform::Node> _target;
  Ref<platform::Node> _unJoinTr;
  Ref<platform::Node> _joinTr;
  Ref<platform::Node> _waitServerTr;
  bool _init = false;
  RankState _toState = RankState::None;
};

// Below the joining stars: how far the player still has to go.
class LevelRankUnJoinView : public LevelRankStateBase {
 public:
  using LevelRankStateBase::LevelRankStateBase;

  void Init() override;
  void OnEnter() override;

 private:
  Ref<platform::Node> _starSlider;
  Ref<platform::Node> _countText;
  Ref<platform::Node> _joinText;
};

// Asks the web service for the group's star list.
class LevelRankWaitServerPresenter : public Object {
 public:
  // The view holds this presenter and the presenter points back with a raw pointer, so it must not
  // be used once the view is gone.
  explicit LevelRankWaitServerPresenter(LevelRankWaitServerView& view) : _view(&view) {}

  void RequestServer();
  void ReceiveServer(ConnectStage stage, const std::string& response, int64_t code);

 private:
  LevelRankWaitServerView* _view;
};

class LevelRankWaitServerView : public LevelRankStateBase {
 public:
  using LevelRankStateBase::LevelRankStateBase;

  void Init() override;
  void OnEnter() override;
  void OnExecute() override;

 private:
  Ptr<LevelRankWaitServerPresenter> _presenter;
  Ref<platform::Node> _waitText;
  Ref<platform::Node> _waitIcon;
  // A step per frame, not per second, as OnExecute gets no delta time: a full turn takes 360 / 2 =
  // 180 frames, about 3 seconds at 60 frames per second and 6 at 30.
  float _degreesPerFrame = -2;  // about z
};

// One row of the star list.
struct LevelRankItemData {
  bool isSelf = false;
  LevelRank levelRank;
  std::string roleName;
  std::string rewardIcon;
  int star = 0;
  int time = 0;  // seconds
  int rewardDropId = -1;
};

// Serves both the rows of the scrolling list and the player's pinned row, so a change to its
// layout or Refresh affects both.
class LevelRankItemView : public Object {
 public:
  LevelRankItemView(const Ref<platform::Node>& node, const Ref<ScoreRankItemRewardPreview>& preview);

  void Refresh(const LevelRankItemData& data);
  const Ref<platform::Node>& Tr() const { return _tr; }

  // List position the row currently shows. It starts at -1, which no position can equal, so an
  // unbound row is not mistaken for row 0.
  int Index = -1;

 private:
  void RewardOnClick();

  Ref<platform::Node> _tr;
  std::vector<Ref<platform::Node>> _topThree;
  // Held by value because RewardOnClick takes no arguments and may run long after Refresh; a
  // reference into the presenter's list would dangle once that list is rebuilt.
  LevelRankItemData _data;
  Ref<ScoreRankItemRewardPreview> _scrollRankItemRewardPreview;
};

// The player's own row, pinned to the top or the bottom edge while the list has scrolled it out of sight.
class LevelRankAutomaticSelfView : public Object {
 public:
  void Refresh(const Ref<platform::Node>& joinPanel);
  void SetSelfView(const Ptr<LevelRankItemView>& selfView) { _selfView = selfView; }
  void ResetSelfView(OutsideType outsideType);
  void Follow(OutsideType outsideType);
  void Hide();
  OutsideType Outside() const { return _outsideType; }
  // Only records the edge; it moves no node.
  void SetOutside(OutsideType outsideType) { _outsideType = outsideType; }

 private:
  Ref<platform::Node> _target;
  Ref<platform::Node> _selfRect;
  Ptr<LevelRankItemView> _selfView;
  OutsideType _outsideType = OutsideType::InView;
};

// One marker of the star track.
struct LevelRankRewardItemData {
  // Markers are spaced evenly, the first one a full step from the origin. With an offset of 120,
  // stage 0 lands at x = 120 and stage 4 at x = 600, so an offset of width / count puts the last
  // marker exactly at the track's end.
  LevelRankRewardItemData(int stage, float posXoffset)
      : index(stage), anchorPos(static_cast<float>(stage + 1) * posXoffset, 0, 0) {}

  int activityId = 0;
  int index = 0;
  Vec3 anchorPos{0};
  float stageMinStart = 0;
  float stageMaxStart = 0;
  bool isCurrent = false;
  RankNumberRewardData rewardData;
};

class LevelRankRewardItemView : public Object {
 public:
  // The callback carries no arguments, so its receiver is not told which marker was tapped.
  LevelRankRewardItemView(const Ref<platform::Node>& node, const Action<>& clickCallBack);

  void Refresh(const LevelRankRewardItemData& data);
  void Update() {}
  void OnClick();
  void Destroy();
  const Ref<platform::Node>& Tr() const { return _tr; }

 private:
  // The data type has no default constructor, so a placeholder for stage 0 at the origin stands
  // here until Refresh.
  LevelRankRewardItemData _data{0, 0};
  Ref<platform::Node> _tr;
  Action<> _clickCallBack;
};

// Declared ahead because the presenter names the view in ReceiveReward, while the view holds the
// presenter by value and so needs its full definition first.
class StarRewardView;

class StarRewardPresenter : public Object {
 public:
  explicit StarRewardPresenter(LevelRankController& controller) : _levelRankController(&controller) {}

  // DataList and SliderValue just return stored results, so call this before reading them and
  // again when the track's width or the stars change. Until then the list is empty and the slider
  // is 0.
  void Calculate(float width);
  LevelRankEntityData* GetEntityData() const;
  int CurrentStart() const;
  bool EnableReceiveReward() const;
  // The view comes in with the call, as this presenter keeps no pointer to it.
  void ReceiveReward(StarRewardView& view);
  void Hide();
  const std::vector<LevelRankRewardItemData>& DataList() const { return _dataList; }
  float SliderValue() const { return _sliderValue; }

 private:
  LevelRankController* _levelRankController;
  std::vector<LevelRankRewardItemData> _dataList;
  float _sliderValue = 0;
  bool _receiveReward = false;
};

// The star stages of the player's group, above the list: a reached stage is claimed by a tap on the track.
class StarRewardView : public Object {
 public:
  StarRewardView(LevelRankController& controller, const Ref<platform::Node>& target);

  void Refresh();
  void Update();
  void Hide() { _starRewardPresenter.Hide(); }
  Vec3 BubblePos() const;
  const std::vector<Ptr<LevelRankRewardItemView>>& ItemList() const { return _itemList; }
  void OnClickReceive();
  StarRewardPresenter& Presenter() { return _starRewardPresenter; }

 private:
  void SetItem();
  void CreateItem(int index);

  StarRewardPresenter _starRewardPresenter;
  Ref<platform::Node> _itemLayoutTr;
  Ref<platform::Node> _itemTr;
  Ref<platform::Node> _startSlider;
  Ref<platform::Node> _starText;
  Ref<platform::Node> _bubble;
  Ref<platform::Node> _rankRewardFrom;
  std::vector<Ptr<LevelRankRewardItemView>> _itemList;
};

class LevelRankJoinStatePresenter : public Object {
 public:
  explicit LevelRankJoinStatePresenter(LevelRankController& controller) : _levelRankController(&controller) {}

  // The rows are fetched before the countdown is told to show again.
  void SetData() {
    GetRankData();
    _countDown.ShowAgain();
  }
  void GetRankData();
  void Update(LevelRankJoinStateView& view, float deltaTime);
  void Clear();
  const std::vector<LevelRankItemData>& DataList() const { return _dataList; }
  int SelfRank() const { return _selfRank; }

  // Starts at 0, which is also the first row's position, so it cannot signal a missing player;
  // check that DataList is not empty before indexing with it.
  int _selfIndex = 0;

 private:
  LevelRankController* _levelRankController;
  std::vector<LevelRankItemData> _dataList;
  int _selfRank = 0;
  // Borrowed, never owned, and null until a list has been fetched.
  const LevelRankServerData* _levelRankServerData = nullptr;
  RefreshCountDown _countDown;
};

// The group's star list with the player's pinned row, the time to its next refresh, and the star track.
class LevelRankJoinStateView : public LevelRankStateBase {
 public:
  LevelRankJoinStateView(LevelRankController& controller, const Ref<platform::Node>& target);

  void Init() override;
  void SetData() override;
  void OnEnter() override;
  void OnExecute() override;
  void OnHide() override;

  void RefreshRank();
  void RefreshTime(const std::string& text);
  LevelRankJoinStatePresenter& Presenter() { return _presenter; }

 private:
  void RefreshItem(Ref<platform::Node> item, int index);
  // Does nothing, so a row that scrolls away keeps its view in _itemDic for the node's next use.
  void HideItem(int) {}
  void OnGestureDown(Vec2 screen);
  void Listen(bool on);

  LevelRankJoinStatePresenter _presenter;
  Ptr<StarRewardView> _starRewardView;
  Ptr<ScoreRankItemRewardPreview> _scoreRankItemRewardPreview;
  Ptr<LevelRankAutomaticSelfView> _levelRankAutomaticSelfView;
  Ref<platform::Node> _refreshTitleText;
  Ref<platform::Node> _refreshTimeText;
  Ref<platform::Node> _scrollRect;
  Ref<RecycleScrollView> recycleScrollView;
  Ref<platform::Node> _selfParent;
  Ptr<LevelRankItemView> _selfView;
  // Keyed by the node's address rather than the list index, because the scroll view reuses a few
  // nodes for many positions. RefreshItem can thus find the view that belongs to a node and rebind
  // it.
  OrderedMap<const platform::Node*, Ptr<LevelRankItemView>> _itemDic;
  // Remembers whether the gesture listener is on, so that a repeated Listen call can be told from
  // a real change.
  bool listening = false;
};

class LevelRankStateMachine : public RankPageMachine<LevelRankStateBase> {
 public:
  LevelRankStateMachine(LevelRankController& controller, const Ref<platform::Node>& root);
};

class LevelRankView;

class LevelRankPresenter : public Object {
 public:
  LevelRankPresenter(LevelRankView& view, LevelRankController& controller)
      : _levelRankView(&view), _levelRankController(&controller) {}

  // At most once a second of real time, unless forced.
  void RefreshTime(bool force);

 private:
  LevelRankView* _levelRankView;
  LevelRankController* _levelRankController;
  // Starts well below zero so that the first unforced call passes the one-second limit even right
  // after startup: at 0.3 seconds the gap is 10.3, where a start at 0 would give 0.3 and leave the
  // text blank.
  double lastTime = -10;
};

// The race window's ranking half: the time the race still runs, and the page that fits the player.
class LevelRankView : public Object {
 public:
  LevelRankView();

  void OnLoaded(const Ref<platform::Node>& root);
  void OnOpen(const Ptr<UIActivityModel>& model);
  void Update(float deltaTime);
  void OnHide();
  void RefreshLocalization();
  void OnDestroy();

  void SetTime(const std::string& text);
  LevelRankController& Controller() { return _levelRankController; }
  // Null until the machine is built, which needs the root node that first arrives in OnLoaded.
  LevelRankStateMachine* StateMachine() const { return _levelRankStateMachine.Get(); }
  const Ptr<UIActivityModel>& Model() const { return _model; }

 private:
  // Held by value while presenters and pages keep its address, so this view must not be copied or
  // moved. Declared before them, it is destroyed after them, since members go in reverse order.
  LevelRankController _levelRankController;
  Ptr<LevelRankPresenter> presenter;
  Ptr<LevelRankStateMachine> _levelRankStateMachine;
  Ref<platform::Node> _timeTitleText;
  Ref<platform::Node> _timeText;
  Ref<platform::Node> _uiClock;
  Ptr<UIActivityModel> _model;
};

// What the final-reward popup opens with.
class UILevelRankModel : public UIModel {
 public:
  int groupId = -1;
  LevelRankEntityData* entityData = nullptr;  // lives in the level race's record
  Ptr<ActivityBundle> activityBundle;
};

// One of the final place's goods.
class LevelRankRewardItem : public Object {
 public:
  explicit LevelRankRewardItem(const Ref<platform::Node>& node) : _tr(node) {}
  void Refresh(const DropEntityData& drop);
  void Destroy();

 private:
  Ref<platform::Node> _tr;
};

class UILevelRankRewardPresenter : public UIPresenter<UILevelRankRewardView> {
 public:
  // Must come before RequestData, which takes no arguments and has only this stored model to work
  // from.
  void SetData(const Ptr<UILevelRankModel>& model) { _uiLevelRankModel = model; }
  void RequestData() override;

 private:
  Ptr<UILevelRankModel> _uiLevelRankModel;
};

// The goods of the final place in the star ranking, handed over as the popup shows; closing it ends the race's reward
// phase.
class UILevelRankRewardView : public UIBaseView {
 public:
  void RefreshReward(const std::vector<DropEntityData>& drops);
  int RowCount() const { return static_cast<int>(_itemList.size()); }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void CreateItem(const DropEntityData& drop);
  // Rows have to be cleared between openings, or old goods would stay beside the new ones and
  // RowCount would include them.
  void DestroyItem();

  Ptr<UILevelRankRewardPresenter> presenter;
  Ref<platform::Node> _itemTr;
  std::vector<Ptr<LevelRankRewardItem>> _itemList;
  Ptr<UILevelRankModel> _uiLevelRankModel;
};

}  // namespace fern
