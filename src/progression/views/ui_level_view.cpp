/*
 * Runs the heads-up screen of a level in play. Opening the view hands the level's id to the
 * presenter, takes up the kept score, goal count and play time, and then starts the clock; frames
 * after that add to the time and move the shown score towards its target. Score, goal and pause
 * messages arrive at the presenter, which passes the first two on to the view, while button taps
 * go from the view to the presenter. Hiding the view stops the clock.
 */
#include "progression/views/ui_level_view.h"

#include <algorithm>
#include <cmath>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/sound/sound_manager.h"
#include "map/messages.h"
#include "newhome/tasks/views/ui_new_home_task_item_msg_model.h"
#include "outpost/views/level_outpost_task_tips.h"
#include "persistence/player.h"
#include "platform/draw/particle_system.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "progression/level_control.h"
#include "progression/messages.h"
#include "ranking/level_activity_control.h"
#include "shop/messages.h"
#include "shop/shop_tab_type.h"
#include "shop/views/ui_shop_model_new.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr int kLockedSound = 9;
constexpr int kUnlockedSound = 8;
constexpr float kShakeSeconds = 1;
constexpr int kTimeLimited = GameConstants::GAME_LEVEL_TYPE_TIME;

constexpr char kBack[] = "Panel/LeftUp/btn_Close";
constexpr char kScore[] = "Panel/LeftUp/img_bg/text_Num";
constexpr char kShop[] = "Panel/RightDown/btn_Shop";
constexpr char kLock[] = "Panel/RightDown/LockCamera/btn_Lock";
constexpr char kCondition[] = "Panel/UpMiddle/img_Bg";

LevelControl* Levels() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->levelControl.Get() : nullptr;
}

LevelActivityControl* Runs() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->levelActivityControl.Get() : nullptr;
}

// Gives 0 for an empty cell and for text that is no number alike, so a level without a ShopSwitch
// value keeps its shop button hidden.
int LevelInt(int levelId, std::string_view column) {
  return TryParseInt(TableDatas::GetDataLevel(levelId, column).value_or("")).value_or(0);
}

}  // namespace

// The score message carries a new total, which becomes the target, not an amount to add. The goal
// message has no effect while the view is closed, because SetCondition returns early then.
void UILevelPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  subscriptions.Add(MSG_LEVEL_SCOREADDEDSHOW, {this, [this](int score) { View().SetScoreNum(score); }});
  subscriptions.Add(MSG_LEVEL_LEVELCONDIOTION, {this, [this](int count) { View().SetCondition(count); }});
  subscriptions.Add(MSG_GAME_PAUSE, {this, &UILevelPresenter::PauseFunc});
}

// Reads the play time kept for currentLevelID, so the id must be set first. It also puts the run
// counter back to 0, so SetPause(true) has to follow it, or that start would be wiped from the
// counter.
void UILevelPresenter::RequestData() {
  isStartTime = 0;
  const LevelActivityControl* runs = Runs();
  passTimer = runs ? runs->GetLevelCurrUseTime(currentLevelID) : 0;
}

void UILevelPresenter::SetCurrentLevelID(int levelId) {
  currentLevelID = levelId;
  SetShopBtnState();
  SetBtnBackState();
}

void UILevelPresenter::SetShopBtnState() const {
  View().ShowShopBtnOrHide(LevelInt(currentLevelID, "ShopSwitch") == 1);
}

void UILevelPresenter::SetBtnBackState() const {
  const LevelControl* levels = Levels();
  View().ShowOrHideBtnBack(levels && levels->IsActiveSelf(currentLevelID));
}

void UILevelPresenter::SetPause(bool run) {
  isStartTime += run ? 1 : -1;
  IsStart = isStartTime > 0;
}

// The flag has the opposite sense to SetPause: true lowers the counter. From 1 after opening, two
// overlapping pauses take it to -1, and the clock runs again once both are lifted.
void UILevelPresenter::PauseFunc(bool paused) {
  isStartTime += paused ? -1 : 1;
  IsStart = isStartTime > 0;
}

// The new total goes to the activity control on each running frame, which is where RequestData
// reads it at the next opening.
void UILevelPresenter::RefreshTime(float elapsed) {
  if (!IsStart) return;
  passTimer += elapsed;
  if (LevelActivityControl* runs = Runs()) runs->SetLevelCurrUseTime(currentLevelID, passTimer);
}

// Sets both values outright instead of counting down, so it may run twice, from OnHide and again
// from OnDestroy.
void UILevelPresenter::Release() {
  IsStart = false;
  isStartTime = 0;
}

// Does nothing during a tutorial. A time-limited level gets its own leaving panel, and both panels
// receive the level's id.
void UILevelPresenter::OnBackBtnClick() const {
  if (Tutorial::GetInstance().InTutorial()) return;
  const bool timed = LevelInt(currentLevelID, "Type") == kTimeLimited;
  UIManager::GetInstance().Open(timed ? UIDefine::UITimeLevelStumpedView : UIDefine::UIExitLevelView,
                                Make<UILevelModel>(currentLevelID));
}

void UILevelPresenter::OnShopBtnClick() const {
  const Ptr<UIShopModel_new> model = Make<UIShopModel_new>();
  model->ShopTab_FirstShow = ShopTabType::LevelTab;
  Notify(MSG_UI_SHOP_OPEN, model);
}

void UILevelPresenter::OnSettingBtnClick() const { UIManager::GetInstance().Open(UIDefine::UISettingView); }

// Flips the global lock flag first; the icon, sound and tip after it read the flag back, so they
// show the new state.
void UILevelPresenter::OnLockBtnClick() const {
  GameConstants::SetLockMap(!GameConstants::LockMap());
  View().SetLockFlag(GameConstants::LockMap());
  SoundManager::GetInstance().PlayTableSound(GameConstants::LockMap() ? kLockedSound : kUnlockedSound);
  UICommonTools::GetInstance().ShowCameraLockTips(GameConstants::LockMap());
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::LockView);
}

void UILevelPresenter::OnLevelConditionBtnClick() const {
  const Ptr<UINewHomeTaskItemMsgModel> model = Make<UINewHomeTaskItemMsgModel>();
  model->id = currentLevelID;
  const LevelActivityControl* runs = Runs();
  model->num = runs ? runs->GetLevelPassLevelConditionNum(currentLevelID) : 0;
  model->tableName = "table_level";
  UIManager::GetInstance().Open(UIDefine::UINewHomeTaskItemMsgView, model);
}

void UILevelView::OnCtor() { m_presenter = MakePresenter<UILevelPresenter>(); }

void UILevelView::OnLoaded() {
  OnClick(kBack, {m_presenter.Get(), &UILevelPresenter::OnBackBtnClick});
  OnClick(kShop, {m_presenter.Get(), &UILevelPresenter::OnShopBtnClick});
  OnClick(kLock, {m_presenter.Get(), &UILevelPresenter::OnLockBtnClick});
  OnClick("Panel/RightDown/btn_Video", {m_presenter.Get(), &UILevelPresenter::OnVideoBtnClick});
  OnClick("Panel/RightDown/Setting/btn_Setting", {m_presenter.Get(), &UILevelPresenter::OnSettingBtnClick});
  OnClick(kCondition, {m_presenter.Get(), &UILevelPresenter::OnLevelConditionBtnClick});
  m_LockEffect = SetupParticle(Child(Format("{0}/ui_activtymain_01", kLock)));
  outpostTaskTips = Make<LevelOutpostTaskTips>();
  outpostTaskTips->Init(Child("Panel/UpMiddle/OutpostTaskTips"));
}

void UILevelView::OnOpen(const Ptr<IUIModel>& args) {
  // Must be true before SetCondition runs below, which does nothing on a closed view.
  isOpened = true;
  if (const Ptr<UILevelModel> level = args.As<UILevelModel>()) {
    // The id comes first, since SetCondition and RequestData both read it from the presenter.
    m_presenter->SetCurrentLevelID(level->levelId);
    const LevelControl* levels = Levels();
    // Shown score and target start equal, so the kept score appears at once instead of counting up
    // from 0.
    scoreCurNum = scoreTargetNum = levels ? levels->GetLevelOnGoingScoreNum(level->levelId) : 0;
    SetText(kScore, scoreCurNum);
    const LevelActivityControl* runs = Runs();
    SetCondition(runs ? runs->GetLevelPassLevelConditionNum(level->levelId) : 0);
    m_presenter->RequestData();
  }
  SetLockFlag(GameConstants::LockMap());
  Hide("Panel/UpMiddle/OutpostTaskTips");
  if (outpostTaskTips) outpostTaskTips->Listen();
  m_presenter->SetPause(true);
  whileOpen.Add(MSG_LOCK_CAMERA, {this, &UILevelView::LockCameraTips});
}

// Tells the tutorial that the level was entered, with 1 on the first visit and 0 on later ones.
// The mark is read before it is cleared, so the trigger still sees the first visit.
void UILevelView::OnOpenAnimationDone() {
  const int levelId = m_presenter->CurrentLevelID();
  LevelControl* levels = Levels();
  const bool first = levels && levels->GetLevelIsFirstEnterLevel(levelId);
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ENTER_LEVEL, levelId, first ? 1 : 0);
  if (first) levels->SetIsFirstEnterLevel(levelId, false);
}

void UILevelView::Update(float deltaTime) {
  if (!isOpened) return;
  m_presenter->RefreshTime(deltaTime);
  UpdateScore(deltaTime);
}

void UILevelView::OnHide() {
  isOpened = false;
  m_presenter->Release();
  if (outpostTaskTips) outpostTaskTips->Release();
}

void UILevelView::OnDestroy() { m_presenter->Release(); }

void UILevelView::SetScoreNum(int score) { scoreTargetNum = score; }

// A large gap closes by a share of itself each frame, a small one at a hundred points a second.
void UILevelView::UpdateScore(float elapsed) {
  // Equal scores must leave here: k would be 0 below and the division by it would have no meaning.
  if (scoreCurNum == scoreTargetNum) return;
  // k is the gap in hundreds, at most 1. From 100 to 150 in a frame of 0.05 s, k is 0.5 and t is
  // 0.1, so 105 is shown; a gap of 300 has k at 1 and closes by 15 in that frame.
  const float k = std::clamp(std::abs(static_cast<float>(scoreTargetNum - scoreCurNum)) * 0.01f, 0.0f, 1.0f);
  const float t = std::min(elapsed / k, 1.0f);
  const float from = static_cast<float>(scoreCurNum);
  scoreCurNum = static_cast<int>(from + (static_cast<float>(scoreTargetNum) - from) * t);
  SetText(kScore, scoreCurNum);
}

// Shows the goal's article, if it has one, and the progress in two texts, such as "3" and "/10".
// The count is also written back to the activity control, which is where OnOpen and the goal
// button read it.
void UILevelView::SetCondition(int count) {
  if (!isOpened) return;
  const int levelId = m_presenter->CurrentLevelID();
  const TableRow row("table_level", levelId);
  const int article = row.Int("CompletedConditionId");
  const UIElement panel = Part(kCondition);
  panel.Show("img_Show", article > 0);
  if (article > 0) panel.SetItem("img_Show", article);
  panel.SetText("text_TargetNum",
                Format("/{0}", TableDatas::GetDataLevel(levelId, "CompletedConditionNum").value_or("")));
  panel.SetText("text_CompeletedNum", count);
  if (LevelActivityControl* runs = Runs()) runs->SetLevelPassLevelConditionNum(levelId, count);
}

void UILevelView::SetLockFlag(bool locked) const {
  const UIElement lock = Part(kLock);
  lock.Show("img_icon_lock", locked);
  lock.Show("img_icon", !locked);
}

void UILevelView::ShowOrHideBtnBack(bool show) const { Show(kBack, show); }

void UILevelView::ShowShopBtnOrHide(bool show) const { Show(kShop, show); }

// A call during a running shake is dropped, so shakes don't pile up on a button that is already
// displaced. The effect is stopped before it is played so that it starts over.
void UILevelView::LockCameraTips() {
  if (lockShake.IsPlaying()) return;
  lockShake = platform::TweenShakePosition(*Child(kLock), kShakeSeconds, {.strength = {20, 20, 0}});
  if (!m_LockEffect) return;
  if (m_LockEffect->IsPlaying()) m_LockEffect->Stop();
  m_LockEffect->Play();
}

}  // namespace fern
