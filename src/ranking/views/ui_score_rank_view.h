#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "merge/drops/drop_entity_data.h"
#include "net/network_connect.h"
#include "ranking/rank_reward_tools.h"
#include "ranking/score_rank_server_data.h"
#include "ranking/views/rank_track.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/pools/pool.h"

namespace fern {

class ActivityBundle;
class UIActivityModel;
class UIScoreRankView;
class ScoreRankEntityData;
class ScoreRankJoinPresenter;

// The pages of both ranking windows.
enum class RankState { None = 0, UnJoin = 1, WaitServer = 2, Join = 3 };
// The zone of a place: it moves the grading up, keeps it, or moves it down.
enum class RankChangeType { up = 0, no = 1, down = 2 };
enum class RankItemPosType { None = -1, Top = 0, Middle = 1, Bottom = 2 };

// One row to show.
struct RankItemData {
  bool isSelf = false;
  ScoreRank scoreRank;
  std::string gradingIcon;
  std::string rewardIcon;
  RankChangeType changeType = RankChangeType::no;
  int rewardDropId = -1;
};

// The pictures of the rankings' atlas: a badge per grading, a gift box per reward level.
namespace RankingArt {
inline constexpr char kAtlas[] = "Ranking_new";
std::string GradingBadge(int grading);
std::string GiftBox(int rewardLevel);
}  // namespace RankingArt

// The contents of a place's gift, in a bubble by its button.
class ScoreRankItemRewardPreview : public Object {
 public:
  explicit ScoreRankItemRewardPreview(const Ref<platform::Node>& pageNode);

  void RewardPreview(int dropId, const Ref<platform::Node>& anchor);
  void RewardDataCallBack(const std::vector<DropEntityData>& drops);
  void HidePreview();
  void OnGestureDown(Vec2 screen);

 private:
  Ref<platform::Node> _parentRect;
  Ref<platform::Node> _rewardPreviewRect;
  Ref<platform::Node> _itemParentRect;
  Ref<platform::Node> _previewItem;
};

// The base of the three pages, each over the window's "Panel/BG".
class UIScoreRankStateBase : public Object {
 public:
  explicit UIScoreRankStateBase(const Ref<platform::Node>& target) : _target(target) {}

  // Runs the page's own Init once, after its members exist.
  void Create();
  virtual void SetData() {}
  virtual void Init();
  virtual void OnEnter() { _toState = RankState::None; }
  virtual void OnExecute() {}
  virtual void OnExit() {
    OnHide();
    _toState = RankState::None;
  }
  RankState ChangeToState() const { return _toState; }
  virtual void RequestRankScore();
  virtual void RequestScoreCallBack() { _requestScoreCallBack = true; }
  virtual void OnHide() {}
  virtual void OnDestroy() {}

  bool GetRequestScore() const { return _requestScoreCallBack; }
  void SetRequestScore(bool value) { _requestScoreCallBack = value; }
  void SetToState(RankState state) { _toState = state; }

 protected:
  // Only one of the three is shown.
  void ShowOnly(const Ref<platform::Node>& shown) const;

  Ref<platform::Node> _target;
  Ref<platform::Node> _unJoinTr;
  Ref<platform::Node> _joinTr;
  Ref<platform::Node> _waitServerTr;
  bool _requestScoreCallBack = false;
  bool _init = false;
  RankState _toState = RankState::None;
};

class ScoreRankUnJoinPresenter : public Object {
 public:
  int CurrentScore() const;
  int TotalScore() const;
  float SliderValue() const;
  std::string CountMsg() const;
  std::string JoinMsg() const;
};

class ScoreRankUnJoinView : public UIScoreRankStateBase {
 public:
  using UIScoreRankStateBase::UIScoreRankStateBase;

  void Init() override;
  void SetData() override {}
  void OnEnter() override;
  void RefreshUI();
  void RequestScoreCallBack() override;

 private:
  ScoreRankUnJoinPresenter _scoreRankUnJoinPresenter;
  Ref<platform::Node> _scoreSlider;
  Ref<platform::Node> _countText;
  Ref<platform::Node> _joinText;
};

class ScoreRankWaitView;

class ScoreRankWaitPresenter : public Object {
 public:
  explicit ScoreRankWaitPresenter(ScoreRankWaitView& view) : _scoreRankWaitView(&view) {}

  void RequestServer();
  void ReceiveServer(ConnectStage stage, const std::string& response, int64_t code);

 private:
  ScoreRankWaitView* _scoreRankWaitView;
};

class ScoreRankWaitView : public UIScoreRankStateBase {
 public:
  using UIScoreRankStateBase::UIScoreRankStateBase;

  void Init() override;
  void OnEnter() override;
  void OnExecute() override;
  void RefreshUI();

 private:
  Ptr<ScoreRankWaitPresenter> _presenter;
  Ref<platform::Node> _waitText;
  Ref<platform::Node> _waitIcon;
  float _degreesPerFrame = -2;  // about z
};

// One row of the list, pooled.
class ScoreRankItemView : public Object, public ReUsePool::IReUse {
 public:
  void Spawn() override {}
  void UnSpawn() override;
  void ReUseOverflowRelease() override;

  void Create(const Ref<platform::Node>& itemTemplate);
  void SetTr(const Ref<platform::Node>& node);
  void Refresh(const RankItemData& data, bool enableClick);
  void SetParent(const Ref<platform::Node>& parent, bool shown);
  void ShowEffect(bool shown);
  void RewardOnClick();
  bool Valid() const { return static_cast<bool>(_tr); }
  bool IsSelf() const { return _data.isSelf; }
  const Ref<platform::Node>& Tr() const { return _tr; }
  void SetTempParent(const Ref<platform::Node>& parent) { _tempParent = parent; }
  void Set(const Ref<ScoreRankItemRewardPreview>& preview) { _scrollRankItemRewardPreview = preview; }

 private:
  Ref<platform::Node> _tr;
  std::vector<Ref<platform::Node>> _topThree;
  Ref<platform::Node> _tempParent;
  RankItemData _data;
  bool _enableClick = false;
  Ref<ScoreRankItemRewardPreview> _scrollRankItemRewardPreview;
};

class ScoreRankAutomaticSelfPresenter : public Object {
 public:
  static constexpr float _jumpSpeed = 0.2f;

  void SetPresenter(ScoreRankJoinPresenter& presenter) { _presenter = &presenter; }
  void Calculate();
  const RankItemData* GetSelfData() const;
  int SelfRank() const;
  int TotalCount() const;
  int ExtraCount() const;
  float RankToScrollViewPos(int rank) const;
  int ScrollViewPosToRank(float position) const;

  float _jumpFrom = 1;
  float _jumpTo = 1;

 private:
  ScoreRankJoinPresenter* _presenter = nullptr;
  int _rankUp = 0;
  int _rankKeep = 0;
};

// Keeps a copy of the player's own row at the top or bottom edge while the row itself is scrolled away, and scrolls
// to it when the list is shown.
class ScoreRankAutomaticSelf : public Object {
 public:
  using ScrollEvent = Action<float, bool>;

  void SetPresenter(ScoreRankJoinPresenter& presenter) { _presenter.SetPresenter(presenter); }
  void Refresh(const Ref<platform::Node>& target);
  void Set(const Ref<ScoreRankItemView>& selfView, const ScrollEvent& scrollEvent);
  void JumpToSelf();
  void Jump(float deltaTime);
  void ResetSelfView(float position);
  void Follow(const Ref<platform::Node>& anchor, Vec2 offset);
  ScoreRankAutomaticSelfPresenter& Presenter() { return _presenter; }

 private:
  ScoreRankAutomaticSelfPresenter _presenter;
  Ref<platform::Node> _target;
  Ref<platform::Node> _top;
  Ref<platform::Node> _bottom;
  Ref<ScoreRankItemView> _selfView;
  RankItemPosType rankItemPosType = RankItemPosType::None;
  ScrollEvent _scrollEvent;
};

// One stage of the stage rewards.
struct ScroeRewardItemData {
  int activityId = 0;
  int index = 0;
  Vec3 anchorPos{0};
  int stageMinScore = 0;
  int stageMaxScore = 0;
  bool isCurrent = false;
  RankNumberRewardData rewardData;
};

class ScoreRewardItem : public Object {
 public:
  ScoreRewardItem(const Ref<platform::Node>& node, const Action<>& clickCallBack);
  void Refresh(const ScroeRewardItemData& stage);
  void Destroy();
  const Ref<platform::Node>& Tr() const { return _tr; }

 private:
  ScroeRewardItemData _data;
  Ref<platform::Node> _tr;
  Action<> _clickCallBack;
};

class ScoreRewardView;

class ScoreRewardPresenter : public Object {
 public:
  void Calculate(float width);
  void ReceiveReward(ScoreRewardView& view);
  void Hide();
  std::string ToNextStage() const;
  ScoreRankEntityData* GetEntityData() const;
  int CurrentScore() const;
  bool EnableReceiveReward() const;
  const std::vector<ScroeRewardItemData>& DataList() const { return _dataList; }
  float SliderValue() const { return _sliderValue; }

 private:
  std::vector<ScroeRewardItemData> _dataList;
  float _sliderValue = 0;
  bool _receiveReward = false;
};

// The stage rewards' bar above the list.
class ScoreRewardView : public Object {
 public:
  explicit ScoreRewardView(const Ref<platform::Node>& pageNode);

  void Refresh();
  void SetItem();
  void OnClickReceive();
  void Update() {}
  void Hide() { _scoreRewardPresenter.Hide(); }
  Vec3 BubblePos() const;
  const std::vector<Ptr<ScoreRewardItem>>& ItemList() const { return _itemList; }
  const Ref<platform::Node>& RankRewardFrom() const { return _rankRewardFrom; }

 private:
  void CreateItem(int index);

  ScoreRewardPresenter _scoreRewardPresenter;
  Ref<platform::Node> _itemLayoutTr;
  Ref<platform::Node> _itemTr;
  Ref<platform::Node> _scoreSlider;
  Ref<platform::Node> _sliderText;
  Ref<platform::Node> _sliderNextText;
  Ref<platform::Node> _bubble;
  Ref<platform::Node> _rankRewardFrom;
  std::vector<Ptr<ScoreRewardItem>> _itemList;
};

class ScoreRankJoinView;

class ScoreRankJoinPresenter : public Object {
 public:
  void SetData() {
    GetRankData();
    _countDown.ShowAgain();
  }
  void GetRankData();
  void Update(ScoreRankJoinView& view, float deltaTime);
  void Clear();
  const std::vector<RankItemData>& DataList() const { return _dataList; }
  int SelfRank() const { return _selfRank; }

  int _selfIndex = 0;

 private:
  std::vector<RankItemData> _dataList;
  int _selfRank = 0;
  const ScoreRankServerData* _scoreRankServerData = nullptr;
  RefreshCountDown _countDown;
};

// The joined page: the group's list in its three zones, the time to the next refresh and the stage rewards.
class ScoreRankJoinView : public UIScoreRankStateBase {
 public:
  explicit ScoreRankJoinView(const Ref<platform::Node>& target);

  void Init() override;
  void SetData() override;
  void OnEnter() override;
  void OnExecute() override;
  void OnHide() override;
  void OnDestroy() override;

  void RefreshUI();
  void RefreshRank();
  void RefreshText();
  void ScrollEvent(float position, bool end);
  void ScrollValueChange(Vec2 position);
  void OnGestureDown(Vec2 screen);
  void RefreshTime(const std::string& text);

  ScoreRankJoinPresenter& Presenter() { return _presenter; }
  const std::vector<Ptr<ScoreRankItemView>>& ItemList() const { return _itemList; }

 private:
  Ptr<ScoreRankItemView> RefreshItem(const RankItemData& data, const Ref<platform::Node>& parent, bool enableClick);
  void Listen(bool on);

  ScoreRankJoinPresenter _presenter;
  Ptr<ScoreRewardView> _scoreRewardView;
  Ptr<ScoreRankItemRewardPreview> _scoreRankItemRewardPreview;
  Ptr<ScoreRankAutomaticSelf> _scoreRankAutomaticSelf;
  Ref<platform::Node> _refreshTitleText;
  Ref<platform::Node> _refreshTimeText;
  Ref<platform::Node> _itemTr;
  Ref<platform::Node> _scrollRect;
  std::vector<Ref<platform::Node>> _itemParentArr;
  std::vector<Ref<platform::Node>> _itemParentTitle;
  std::vector<std::string> _itemParentTitleKey;
  Ref<platform::Node> _selfParent;
  Ref<platform::Node> _itemParent;
  std::vector<Ptr<ScoreRankItemView>> _itemList;
  Ptr<ScoreRankItemView> _selfView;
  bool listening = false;
};

// The three pages of a ranking (not joined, waiting for the list, the list), one shown at a time: each frame the shown
// page runs, and then the page that it asks for takes its place. The score ranking's window and the race's star
// ranking each make theirs.
template <class Page>
class RankPageMachine : public Object {
 public:
  // The page shown leaves, and the one of this state is given its data and shown.
  void ChangeState(RankState state) {
    if (_currentState) _currentState->OnExit();
    const Ptr<Page>* page = _stateDic.Find(state);
    _currentState = page ? page->Get() : nullptr;
    if (!_currentState) return;
    _currentState->SetData();
    _currentState->OnEnter();
  }
  void OnExecute() {
    if (!_currentState) return;
    _currentState->OnExecute();
    if (const RankState next = _currentState->ChangeToState(); next != RankState::None) ChangeState(next);
  }
  void OnHide() {
    if (_currentState) _currentState->OnHide();
  }
  void OnDestory() {
    for (const auto& [state, page] : _stateDic) page->OnDestroy();
  }
  Page* Current() const { return _currentState; }
  RankState CurrentState() const {
    for (const auto& [state, page] : _stateDic) {
      if (page.Get() == _currentState) return state;
    }
    return RankState::None;
  }

 protected:
  // The pages, made and set up in the order of their states.
  void SetPages(const Ptr<Page> (&pages)[3]) {
    const RankState states[] = {RankState::UnJoin, RankState::WaitServer, RankState::Join};
    for (int i = 0; i < 3; ++i) {
      pages[i]->Create();
      _stateDic.Set(states[i], pages[i]);
    }
  }

 private:
  OrderedMap<RankState, Ptr<Page>> _stateDic;
  Page* _currentState = nullptr;
};

// Switches the pages of the window.
class ScoreRankStateMachine : public RankPageMachine<UIScoreRankStateBase> {
 public:
  explicit ScoreRankStateMachine(const Ref<platform::Node>& windowNode);
};

class UIScoreRankPresenter : public UIPresenter<UIScoreRankView> {
 public:
  void SetData() { RequestData(); }
  void RequestData() override;
  void RefreshGrading();
  void RefreshTime();
  void Update() { RefreshTime(); }

 private:
  double lastTime = 0;
};

// A ranking activity: its name, the time left, the player's grading, and the page that fits the player.
class UIScoreRankView : public UIBaseView {
 public:
  void SetTime(const std::string& text);
  void SetGrading(int grading);
  const Ptr<UIActivityModel>& Model() const { return _uIActivityModel; }
  ScoreRankStateMachine* StateMachine() const { return _scoreRankStateMachine.Get(); }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void OnDestroy() override;
  void Update(float deltaTime) override;

 private:
  void OnCloseBtn();
  void GradingOnClick();

  Ptr<UIScoreRankPresenter> presenter;
  Ptr<ScoreRankStateMachine> _scoreRankStateMachine;
  Ptr<UIActivityModel> _uIActivityModel;
};

}  // namespace fern
