/*
 * Runs the count-in and remaining time of a time-limited level, and the begin screen that starts
 * them. The begin button marks the level as under way and calls Start on the clock view, which
 * stores the limit if none is recorded yet, resets the count-in and lets the clock go. Update then
 * passes the frame time to the presenter, which counts down from 3, draws the digits and, once
 * past zero, takes the time off the level's record. When that runs out, the purchase screen opens.
 * The remaining time lives in LevelActivityControl, so time added there by other screens reaches
 * the clock by itself.
 */
#include "progression/views/ui_time_level_count_down_view.h"

#include <algorithm>
#include <cmath>

#include "config/table_row.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/sound/sound_manager.h"
#include "core/util/game_utils.h"
#include "persistence/player.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"
#include "progression/game_time_limit_level.h"
#include "ranking/level_activity_control.h"
#include "tasks/messages.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

// RefreshCountDown has pictures for the digits 1 to 3 only, so a longer count-in would start
// without a digit.
constexpr float kCountIn = 3;
// _countTime goes on falling during the run; below this value the digits are no longer refreshed.
// The calls between 0 and -5 are what take the last picture away.
constexpr float kLastDigitCall = -5;
constexpr int kTickSound = 4;

LevelActivityControl* Runs() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->levelActivityControl.Get() : nullptr;
}

}  // namespace

// The clock.

void UITimeLevelCountDownMsgPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  // Subscribed on attach, not on start, so a pause that begins before the clock starts is already
  // known to Refresh.
  subscriptions.Add(MSG_GAME_PAUSE, {this, &UITimeLevelCountDownMsgPresenter::PauseFunc});
}

void UITimeLevelCountDownMsgPresenter::RequestData() { _countTime = kCountIn; }

// Runs while started and not paused: a start under a pausing popup waits for it to close, and every pause still stops
// it afterwards.
void UITimeLevelCountDownMsgPresenter::Refresh() { _startTime = started && !paused; }

void UITimeLevelCountDownMsgPresenter::StartTime(bool value) {
  started = value;
  Refresh();
}

void UITimeLevelCountDownMsgPresenter::PauseFunc(bool isPause) {
  paused = isPause;
  Refresh();
}

// The count is lowered before both steps use it. With 0.01 left and a frame of 0.02 it falls to
// -0.01, and SetTime charges the whole 0.02 to the level.
void UITimeLevelCountDownMsgPresenter::RefreshTime(float elapsed) {
  if (!_startTime) return;
  _countTime -= elapsed;
  SetCountDown();
  SetTime(elapsed);
}

// Rounding up holds each digit for a full second: 2.98 gives 3, and 2.0 gives 2.
void UITimeLevelCountDownMsgPresenter::SetCountDown() {
  if (_countTime >= kLastDigitCall) View().RefreshCountDown(static_cast<int>(std::ceil(_countTime)));
}

// Only the charge waits for the count-in to end; the time text is refreshed during it too.
void UITimeLevelCountDownMsgPresenter::SetTime(float elapsed) {
  LevelActivityControl* runs = Runs();
  if (!runs) return;
  if (_countTime <= 0) {
    // Sent on the first frame after the count-in and not again until Release clears the flag.
    if (!isGiude) {
      Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ENTER_TIME_LEVEL, LevelId, runs->GetLevelTotalStarNum(LevelId));
      isGiude = true;
    }
    runs->SetAddLevelRemainingTime(LevelId, -elapsed);
  }
  // Rounded up, so 0.4 seconds left still reads as 1 and zero appears only when the time is really
  // up. A negative remainder also shows as zero.
  const int seconds = std::max(0, static_cast<int>(std::ceil(runs->GetLevelRemainingTime(LevelId))));
  View().SetTimeText(GameUtils::SecondToTimer(seconds));
  // The flag keeps the purchase screen from being opened again on each frame spent at zero. Bought
  // time makes the seconds positive and clears it, so the next time-out opens the screen again.
  if (seconds > 0) {
    _callBuyTimePlan = false;
  } else if (!_callBuyTimePlan) {
    _callBuyTimePlan = true;
    UIManager::GetInstance().Open(UIDefine::UITimeLevelIncreaseTimeView, Make<UILevelModel>(LevelId));
  }
}

// Leaves paused alone, since that follows the game and not the run. Clearing the two flags lets
// the next run send its tutorial trigger and open the purchase screen again.
void UITimeLevelCountDownMsgPresenter::Release() {
  started = false;
  Refresh();
  _callBuyTimePlan = false;
  isGiude = false;
}

void UITimeLevelCountDownMsgView::OnCtor() { m_presenter = MakePresenter<UITimeLevelCountDownMsgPresenter>(); }

void UITimeLevelCountDownMsgView::OnLoaded() {
  m_presenter->StartTime(false);
  Hide("Panel/Up");
  SetupParticle(Child("Panel/img_CDBg/UITimeLevelCountDownViewWave"));
}

// Coming back after a screen that hid the main one, a started clock goes on.
void UITimeLevelCountDownMsgView::OnOpen(const Ptr<IUIModel>&) {
  whileOpen.Add(MSG_TASK_NOTIFYTASK_LEVELCOMPLETE, {this, &UITimeLevelCountDownMsgView::LevelComplete});
  Show("Panel/Up", m_presenter->Running());
  SetNumberPicture(-1);
  Hide("BG");
}

void UITimeLevelCountDownMsgView::OnHide() { SetNumberPicture(-1); }

void UITimeLevelCountDownMsgView::Update(float deltaTime) { m_presenter->RefreshTime(deltaTime); }

void UITimeLevelCountDownMsgView::Start(int levelId, int limit) {
  SetTimeText("--:--");
  Show("Panel/Up");
  m_presenter->LevelId = levelId;
  m_presenter->TotalTime = limit;
  // The limit is written only for a level whose time has not started. One resumed with 40 of 60
  // seconds left keeps its 40.
  if (LevelActivityControl* runs = Runs();
      runs && runs->GetLevelRemainingTime(levelId) == LevelActivityControlOnGoingLevelModel::kNotStarted) {
    runs->SetLevelRemainingTime(levelId, static_cast<float>(limit));
  }
  // A resumed level counts in from 3 again as well, and loses no time while it does.
  m_presenter->RequestData();
  m_presenter->StartTime(true);
}

void UITimeLevelCountDownMsgView::Stop() {
  m_presenter->Release();
  // Forgets the last digit, so that the next count-in plays its sound and wave on the first one.
  m_num = -1;
}

void UITimeLevelCountDownMsgView::SetTimeText(const std::string& text) const { SetText("Panel/Up/text_Name", text); }

// Called on every frame, so m_num remembers the last digit that was announced: 3, 3, 2 plays the
// sound and wave twice, not three times. Below 1 it goes back to -1, ready for another count-in.
void UITimeLevelCountDownMsgView::RefreshCountDown(int num) {
  SetNumberPicture(num);
  const bool backdrop = num > 0;
  if (Child("BG")->ActiveSelf() != backdrop) Show("BG", backdrop);
  if (num < 1) {
    m_num = -1;
    return;
  }
  if (num == m_num) return;
  PlaySound();
  PlayPs();
  m_num = num;
}

// For 2 the base and img_2 show; for 0 the base stays without a digit; -1 hides everything.
void UITimeLevelCountDownMsgView::SetNumberPicture(int num) const {
  SetActive(Child("Panel/img_CDBg"), num >= 0);
  for (int digit = 1; digit <= 3; ++digit) SetActive(Child(Format("Panel/img_CDBg/img_{0}", digit)), num == digit);
}

void UITimeLevelCountDownMsgView::PlaySound() { SoundManager::GetInstance().PlayTableSound(kTickSound); }

void UITimeLevelCountDownMsgView::PlayPs() const {
  const Ref<platform::ParticleSystem> wave =
      Child("Panel/img_CDBg/UITimeLevelCountDownViewWave")->GetComponent<platform::ParticleSystem>();
  if (wave) wave->Play();
}

// Completing the level may happen with one of these popups open, and their offers no longer apply
// then.
void UITimeLevelCountDownMsgView::LevelComplete() const {
  UIManager& views = UIManager::GetInstance();
  views.Close(UIDefine::UITimeLevelIncreaseTimeView);
  views.Close(UIDefine::UITimeLevelStumpedView);
}

// The begin screen.

void UITimeLevelBeginMsgPresenter::RequestData() {
  const TableRow row("table_level", LevelId);
  // Kept for OnBtnBeginClick, so the clock starts with the same limit that the screen showed.
  time = GameTimeLimitLevel::GetTime(LevelId);
  View().SetCondition(row.Int("CompletedConditionId"), row.Int("CompletedConditionNum"), time);
}

// The run begins with the press, so that the clock has a record to count down and bought time somewhere to go.
void UITimeLevelBeginMsgPresenter::OnBtnBeginClick() {
  UIManager& views = UIManager::GetInstance();
  // A press that arrives once the screen is no longer open must not start the level a second time.
  if (!views.PanelIsOpen(UIDefine::UITimeLevelBeginView)) return;
  views.Close(UIDefine::UITimeLevelBeginView);
  if (LevelActivityControl* runs = Runs()) runs->SetOnGoingLevel(true, LevelId);
  if (const Ptr<UITimeLevelCountDownMsgView> clock =
          views.GetPanelView<UITimeLevelCountDownMsgView>(UIDefine::UITimeLevelCountDownView)) {
    clock->Start(LevelId, time);
  }
}

void UITimeLevelBeginMsgView::OnCtor() { m_presenter = MakePresenter<UITimeLevelBeginMsgPresenter>(); }

void UITimeLevelBeginMsgView::OnLoaded() {
  OnClick("Panel/btn_GameBegin", {m_presenter.Get(), &UITimeLevelBeginMsgPresenter::OnBtnBeginClick});
  SetupParticle(Child("Panel/Ornament/ui_lightspot_middle"));
}

void UITimeLevelBeginMsgView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UILevelModel> level = args.As<UILevelModel>();
  if (!level) return;
  // The id must be set before RequestData, which reads the level's row by it.
  m_presenter->LevelId = level->levelId;
  m_presenter->RequestData();
  if (const auto light = Child("Panel/Ornament/ui_lightspot_middle")->GetComponent<platform::ParticleSystem>()) {
    light->Play();
  }
}

void UITimeLevelBeginMsgView::OnHide() {
  if (const auto light = Child("Panel/Ornament/ui_lightspot_middle")->GetComponent<platform::ParticleSystem>()) {
    light->Stop();
  }
}

// A goal id of 0 or less hides the item picture, while the count and time are still written. A
// count of 5 reads "X5".
void UITimeLevelBeginMsgView::SetCondition(int goalId, int goalCount, int limit) const {
  Show("Panel/img_Bg/img_Show", goalId > 0);
  if (goalId > 0) SetItem("Panel/img_Bg/img_Show", goalId);
  SetText("Panel/img_Bg/text_Num", Format("X{0}", goalCount));
  SetText("Panel/Time/text_Time", GameUtils::SecondToTimer(limit));
}

}  // namespace fern
