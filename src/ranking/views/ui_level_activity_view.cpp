/*
 * Runs the level race's window, which joins a map of level buttons to the star ranking. Loading
 * clones one button into each numbered slot; opening checks the activity, then fills the ranking
 * and the map, and the end of the opening animation sends the newly won stars flying. The race's
 * state is not kept here but read from the player's race control through Race(), which may give
 * null. A level is tied to its button by position: entry i of LevelIds() belongs to btns[i], and
 * either list may be the longer one.
 */
#include "ranking/views/ui_level_activity_view.h"

#include <algorithm>
#include <string>

#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/rect_layout.h"
#include "ranking/level_activity_control.h"
#include "tasks/task_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {
namespace {

using platform::Node;

constexpr char kBtns[] = "Panel/LevelActivitySelectionView/Scroll View/Viewport/Content/BtnsPanel";
constexpr char kUnlockClip[] = "ui_race_unlock";
constexpr char kGlowClip[] = "ui_pulse";
constexpr float kScrollSeconds = 0.15f;
constexpr int kStarsByTime = 2;
constexpr int kOneStarByTime = 4;

// The pointer is borrowed from the player and null without a player or a race control, so callers
// fetch it anew and test it before use.
LevelActivityControl* Race() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->levelActivityControl.Get() : nullptr;
}

bool RaceStarted() {
  const LevelActivityControl* race = Race();
  return race && race->ActivityIsStart();
}

const std::vector<int>& LevelIds() {
  // The result is a reference, so the empty list has to outlive the call; a static one does.
  static const std::vector<int> none;
  const LevelActivityControl* race = Race();
  return race ? race->GetAllLevelIds() : none;
}

Vec3 ScreenOf(const Ref<Node>& node) {
  return UIManager::GetInstance().UICamera()->WorldToScreenPoint(node->Position());
}

// Goes through screen space, so that nodes under different parents can be compared in the one
// frame of `into`, which must carry a RectLayout.
Vec2 LocalIn(const Ref<Node>& node, const Ref<Node>& into) {
  const Ref<platform::RectLayout> rect = into->GetComponent<platform::RectLayout>();
  return rect->ScreenToLocal(Vec2(ScreenOf(node)), UIManager::GetInstance().UICamera().Get());
}

void SetLocal(const Ref<Node>& node, Vec3 position) {
  // A node with a RectLayout is placed by its anchored position, which drops z; others take the
  // whole vector.
  if (const Ref<platform::RectLayout> rect = node->GetComponent<platform::RectLayout>()) {
    rect->SetAnchoredPosition(Vec2(position));
  } else {
    node->SetLocalPosition(position);
  }
}

}  // namespace

// One level's button.

LevelActivitySelectionBtn::LevelActivitySelectionBtn(const Ref<Node>& node, LevelActivitySelectionView& map)
    : m_map(&map), m_go(node) {
  m_btnlevel = node->Find("btn_Level");
  m_objOnGoing = node->Find("img_Current");
  m_objTime = node->Find("img_Time");
  m_objClock = node->Find("img_Clock1");
  m_textTime = node->Find("text_Time");
  m_objStarsPanel = node->Find("StarsPanel");
  for (int i = 0; i < 3; ++i) {
    starsBg.push_back(node->Find(Format("StarsPanel/img_Star{0}_bg", i)));
    // Each star is a child of its own background, so a lit star shows only while that background
    // is on too.
    stars.push_back(node->Find(Format("StarsPanel/img_Star{0}_bg/img_Star{0}", i)));
  }
  m_objLingXingPanel = node->Find("LingXingPanel");
  UIElement(node).OnClick("btn_Level", {this, &LevelActivitySelectionBtn::OnLevelClick});
  // The clip's name is ignored here; m_unlocking tells OnUnlockAnimationEnd whether the end of a
  // clip matters.
  if (const Ref<platform::ClipPlayer> clock = m_objClock->GetComponent<platform::ClipPlayer>())
    clock->onFinished.Add({this, [this](const std::string&) { OnUnlockAnimationEnd(); }});
}

bool LevelActivitySelectionBtn::IsTimeLevel() const { return TableRow("table_level", m_levelId).Int("Type", 0) == 3; }

void LevelActivitySelectionBtn::SetMsg(int index, int levelId, int newUnlockLevelId, int maxUnlockIndex) {
  // These fields are set first because IsTimeLevel and SetStutaMsg, both called below, read them
  // instead of the arguments.
  m_index = index;
  m_levelId = levelId;
  m_maxUnlockIndex = maxUnlockIndex;
  const UIElement button(m_go);
  for (const char* text : {"btn_Level/text_Level", "img_Current/text_Level", "img_Time/text_Level"})
    button.SetText(text, index + 1);
  // Starts from the locked look, so that a newly opened level still shows its clock while the
  // unlock clip runs.
  m_objClock->SetActive(true);
  m_objClock->SetLocalScale(Vec3(1));
  m_objOnGoing->SetActive(false);
  m_objTime->SetActive(false);
  m_objStarsPanel->SetActive(false);
  const Ref<platform::ClipPlayer> clock = m_objClock->GetComponent<platform::ClipPlayer>();
  // True only when the clip really starts. Without a clip player, or when Play refuses, the final
  // look is set at once below, so the button does not wait for an end that never comes. Filling
  // the button again also resets the flag, and an unlock still pending from before is dropped.
  m_unlocking = levelId == newUnlockLevelId && clock && clock->Play(kUnlockClip);
  if (!m_unlocking) SetStutaMsg();

  const LevelActivityControl* race = Race();
  const bool unlocked = race && race->LevelActivityLevelIsUnlocked(levelId);
  m_textTime->SetActive(unlocked);
  if (unlocked) {
    // The cast cuts off any fraction, and a best time of 0 shows as dashes, the same as a level
    // with no time yet.
    const int best = static_cast<int>(race->GetMinUseTime(levelId));
    button.SetText("text_Time", best > 0 ? TimeHelper::GetNotHourTimeFormat(best) : std::string("--:--:--"));
  }
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const int bestStars = race ? race->GetLevelTotalStarNum(levelId) : 0;
  const bool timed = IsTimeLevel();
  // All three are cleared first because the task list may be shorter than three: with two tasks
  // the loop below stops at index 1 and the third star stays hidden.
  for (int i = 0; i < 3; ++i) {
    stars[i]->SetActive(false);
    starsBg[i]->SetActive(false);
  }
  // A level whose stars come from the time of the win, not from tasks, shows all three, as a time-limited one does.
  const int judge = TableRow("table_level", levelId).Int("StarType", -1);
  const bool byTime = judge == kStarsByTime || judge == kOneStarByTime;
  if (byTime) {
    for (int i = 0; i < 3; ++i) {
      // Stars fill from the left: with bestStars 2, indexes 0 and 1 are lit and index 2 shows only
      // its background.
      stars[i]->SetActive(i < bestStars);
      starsBg[i]->SetActive(true);
    }
  } else if (player && player->taskControl) {
    const TaskList& tasks = player->taskControl->GetLevelTaskDatas(levelId);
    for (int i = 0; i < std::min(3, static_cast<int>(tasks.size())); ++i) {
      stars[i]->SetActive(i < bestStars);
      // On a level that is not timed, a slot without a task keeps its background off, which hides
      // its star as well.
      starsBg[i]->SetActive(timed || tasks[i]->HasTask());
    }
  }
}

void LevelActivitySelectionBtn::OnUnlockAnimationEnd() {
  // The exchange lets one unlock finish once; the end of a clip that SetMsg did not start for an
  // unlock changes nothing.
  if (!std::exchange(m_unlocking, false)) return;
  m_objClock->SetLocalScale(Vec3(1));
  SetStutaMsg();
}

// Sets the lasting look from the race's present state. SetMsg calls it directly, or leaves it to
// OnUnlockAnimationEnd while the unlock clip plays. Without a race the level counts as locked: the
// clock stays, and the time badge and stars are hidden.
void LevelActivitySelectionBtn::SetStutaMsg() {
  const LevelActivityControl* race = Race();
  const bool unlocked = race && race->LevelActivityLevelIsUnlocked(m_levelId);
  const bool timed = IsTimeLevel();
  m_objClock->SetActive(!unlocked);
  m_objOnGoing->SetActive(race && race->LevelActivityLevelIsOnGoing(m_levelId));
  m_objTime->SetActive(unlocked && timed);
  m_objStarsPanel->SetActive(unlocked);
  // On a timed level the stars sit 55 units higher than on others; SetLingXingShow likewise lifts
  // the glow from 45 to 100.
  if (unlocked) SetLocal(m_objStarsPanel, timed ? Vec3(0, 55, 0) : Vec3(0));
  SetLingXingShow(m_index == m_maxUnlockIndex, timed);
}

void LevelActivitySelectionBtn::SetLingXingShow(bool IsShow, bool IsTimeLevel) {
  const Ref<Node> glow = m_objLingXingPanel->Find("img_lingxing");
  const Ref<platform::ClipPlayer> clips = glow ? glow->GetComponent<platform::ClipPlayer>() : nullptr;
  // A running clip is stopped before the panel is hidden or the clip played again, since this
  // method runs anew whenever the button is refreshed.
  if (clips && clips->IsPlaying()) clips->Stop();
  m_objLingXingPanel->SetActive(IsShow);
  if (!IsShow) return;
  if (clips) clips->Play(kGlowClip);
  SetLocal(m_objLingXingPanel, IsTimeLevel ? Vec3(0, 100, 0) : Vec3(0, 45, 0));
}

void LevelActivitySelectionBtn::OnLevelClick() {
  const LevelActivityControl* race = Race();
  // RaceStarted is true only when there is a race, so `race` is not null once the second test is
  // reached.
  if (!RaceStarted() || !race->LevelActivityLevelIsUnlocked(m_levelId)) return;
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(m_levelId));
}

void LevelActivitySelectionBtn::RefreshLocalization() {
  UIElement(m_go).SetText("img_Current/text_OnGoing", Localize("关卡选择界面内容"));
}

// The level map.

int LevelActivitySelectionPresenter::MaxUnlockIndex() const {
  const std::vector<int>& levels = LevelIds();
  const LevelActivityControl* race = Race();
  // Searches from the end, so locked levels in between do not matter: with open, open, locked,
  // open the result is 3.
  for (int i = static_cast<int>(levels.size()) - 1; i >= 0 && race; --i) {
    if (race->LevelActivityLevelIsUnlocked(levels[i])) return i;
  }
  // With nothing open, the callers treat the first slot as the highest: it gets the glow and is
  // the one scrolled to.
  return 0;
}

void LevelActivitySelectionView::OnLoaded(const Ref<Node>& root) {
  m_parent = root->Find("Panel/LevelActivitySelectionView/Scroll View/Viewport/Content");
  panel = root->Find("Panel");
  m_middlePoint = root->Find("Panel/LevelActivitySelectionView/MiddlePoint");
  m_objProfab = root->Find("Panel/LevelActivitySelectionView/LevelBtn");
  m_tranBtnsPanel = root->Find(kBtns);
  const int slots = m_tranBtnsPanel->ChildCount();
  for (int i = 0; i < slots; ++i) {
    // Slots are found by number, not by child order. A missing number is skipped, so btns has no
    // gaps, and btns[i] is the i-th slot found, not necessarily the one named btn_i.
    const Ref<Node> slot = m_tranBtnsPanel->Find(Format("btn_{0}", i));
    if (!slot) continue;
    const Ref<Node> copy = m_objProfab->Clone(slot);
    copy->SetName("LevelBtn");
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(1));
    copy->SetActive(true);
    // objs and btns grow together, so one index names the same button in both; OnOpen depends on
    // this.
    objs.push_back(copy);
    btns.push_back(Make<LevelActivitySelectionBtn>(copy, *this));
  }
  UIElement(root).OnClick("Panel/LevelActivitySelectionView/btn_Up", {this, &LevelActivitySelectionView::OnBtnUpClick});
}

void LevelActivitySelectionView::OnOpen() {
  LevelActivityControl* race = Race();
  // Without a race there is no newly opened level, and -1 stands for that.
  const int newUnlock = race ? race->GetNewUnlockLevelId() : -1;
  const std::vector<int>& levels = LevelIds();
  const int highest = m_presenter.MaxUnlockIndex();
  // Only as many buttons are filled as both lists have: with 10 buttons and 8 levels, 0 to 7 are
  // filled and 8 and 9 are hidden below.
  const int shown = std::min(static_cast<int>(btns.size()), static_cast<int>(levels.size()));
  for (int i = 0; i < shown; ++i) btns[i]->SetMsg(i, levels[i], newUnlock, highest);
  for (int i = 0; i < static_cast<int>(objs.size()); ++i) objs[i]->SetActive(i < shown);
  // The arrow brings the highest open level into view, which only a running race has: once it has ended the arrow
  // would do nothing, so it is not shown.
  if (const Ref<Node> up = panel->Find("LevelActivitySelectionView/btn_Up")) up->SetActive(RaceStarted());
  // Comes last, as the scroll is measured from the buttons that were just shown or hidden.
  OnBtnUpClick();
}

// Brings the highest open level to the middle of the map.
void LevelActivitySelectionView::OnBtnUpClick() {
  if (!RaceStarted()) return;
  const int highest = m_presenter.MaxUnlockIndex();
  // The index comes from the level list, which may be longer than the row of buttons.
  if (highest >= static_cast<int>(btns.size())) return;
  // Applies pending layout first; otherwise the positions read below could date from before the
  // buttons changed.
  platform::LayOutNow(*panel);
  const float button = LocalIn(btns[highest]->Go(), panel).y;
  const float middle = LocalIn(m_middlePoint, panel).y;
  // Ends a scroll still under way, so that two tweens do not move the content at once.
  m_scroll.Kill();
  // Moves the content by the gap between button and middle. With the button at 300, the middle at
  // 100 and the content at 0, the target is 0 - (300 - 100) = -200, and the button comes down by
  // 200 onto the middle. The target is not limited to the ends of the content here.
  m_scroll = platform::TweenLocalMoveY(*m_parent, m_parent->LocalPosition().y - (button - middle), kScrollSeconds);
}

void LevelActivitySelectionView::RefreshLocalization() {
  for (const Ptr<LevelActivitySelectionBtn>& button : btns) button->RefreshLocalization();
}

Ref<Node> LevelActivitySelectionView::ButtonOf(int levelId) const {
  const std::vector<int>& levels = LevelIds();
  auto slot = std::ranges::find(levels, levelId);
  // Second try, by the ReplacedId in the level's table row; a row without one gives -1.
  if (slot == levels.end()) slot = std::ranges::find(levels, TableRow("table_level", levelId).Int("ReplacedId", -1));
  const int index = slot == levels.end() ? 0 : static_cast<int>(slot - levels.begin());
  // Null means that the position lies beyond the buttons that were made; FlyStart then skips the
  // flight.
  return index < static_cast<int>(btns.size()) ? btns[index]->Go() : nullptr;
}

// The window.

void UILevelActivityView::OnCtor() {
  m_pauseGame = false;
  presenter = MakePresenter<UILevelActivityPresenter>();
  _levelRankView = Make<LevelRankView>();
  _levelActivitySelectionView = Make<LevelActivitySelectionView>();
}

void UILevelActivityView::OnLoaded() {
  _levelRankView->OnLoaded(root);
  _levelActivitySelectionView->OnLoaded(root);
  _physicalBar.emplace(Child("Panel/UIPhysicalBar"));
  _star = Child("Panel/LevelRankView/Join/RewardParent/StartSlider/Icon");
  _objStarPrefab = Child("Panel/LevelActivitySelectionView/activity_level_fly");
  OnClick("Panel/BasePanel/CloseBtn", {this, &UILevelActivityView::OnCloseBtn});
  OnClick("Panel/Title/ProfileBtn", {this, &UILevelActivityView::OnProfileBtn});
}

void UILevelActivityView::RefreshLocalization() {
  _levelRankView->RefreshLocalization();
  _levelActivitySelectionView->RefreshLocalization();
}

void UILevelActivityView::OnOpen(const Ptr<IUIModel>& args) {
  // Stored before the check below, so that OnHide still has the model to end the popup process
  // with when the window closes itself. A model of another type becomes null and closes the window
  // too.
  _uIActivityModel = args.As<UIActivityModel>();
  const Ptr<ActivityBundle> bundle = _uIActivityModel ? _uIActivityModel->activityBundle : nullptr;
  // A race already over for this player, as one whose window waited in a map's queue while its ended window was seen
  // on another map, has nothing to show: it would ask for stars that no level can bring.
  if (!bundle || (!bundle->ActivityInfo && !bundle->ActivityData) || bundle->ActivityState == ActivityState::CLOSE) {
    UIManager::GetInstance().Close(UIDefine::UILevelActivityView);
    return;
  }
  _levelRankView->OnOpen(_uIActivityModel);
  _levelActivitySelectionView->OnOpen();
  // The check above leaves at least one of the two set, so the second can be read when the first
  // is null.
  const int activityId = bundle->ActivityInfo ? bundle->ActivityInfo->Id : bundle->ActivityData->activityId;
  const std::string title = Localize(TableRow("table_activity", activityId).Text("NameKey"));
  SetText("Panel/Title/TitleText1", title);
  SetText("Panel/Title/TitleText", title);
}

void UILevelActivityView::Update(float deltaTime) {
  _levelRankView->Update(deltaTime);
  if (_physicalBar) _physicalBar->Update();
}

void UILevelActivityView::OnHide() {
  _levelRankView->OnHide();
  // Empties the member while handing the model over, so that a second hide does not end the same
  // popup process twice.
  EndPopupProcess(std::exchange(_uIActivityModel, nullptr));
}

void UILevelActivityView::OnDestroy() { _levelRankView->OnDestroy(); }

// The flight waits for the opening animation because FlyStart reads the screen positions of the
// button and the star only once.
void UILevelActivityView::OnOpenAnimationDone() { FlyStart(); }

// The stars won in the level just left fly from its button to the star track.
void UILevelActivityView::FlyStart() {
  LevelActivityControl* race = Race();
  if (!race) return;
  const int levelId = race->GetLastExitrLevelId();
  const int gained = race->GetNewAddStarNum();
  // Nothing flies without a level just left, marked by -1, or when it brought no new stars.
  if (levelId == -1 || gained <= 0) return;
  const Ref<Node> button = _levelActivitySelectionView->ButtonOf(levelId);
  if (!button) return;
  UIAnimationInput input;
  input.ItemTemplate = _objStarPrefab;
  input.FromScreenPos = ScreenOf(button);
  input.ToScreenPos = ScreenOf(_star);
  input.Count = gained;
  input.TimeScale = 1;
  Notify(MSG_COMMON_FLY_ANIMATION, input, nullptr);
}

void UILevelActivityView::OnCloseBtn() { UIManager::GetInstance().Close(UIDefine::UILevelActivityView); }

void UILevelActivityView::OnProfileBtn() { UIManager::GetInstance().Open(UIDefine::UINewLevelActivityProfileView); }

// The rules.

void UINewLevelActivityProfileView::OnCtor() { m_pauseGame = true; }

void UINewLevelActivityProfileView::RefreshLocalization() {
  SetText("Panel/img_Board/1/text_1", Localize("闯关活动说明1"));
  SetText("Panel/img_Board/2/text_1", Localize("闯关活动说明2"));
  SetText("Panel/img_Board/3/text_1", Localize("闯关活动说明3"));
}

}  // namespace fern
