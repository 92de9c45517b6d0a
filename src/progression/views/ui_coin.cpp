/*
 * Drives the currency and energy pills: a count that runs to its new amount, and the versions for
 * workers, worker energy, activity stamina and level energy with their timers. SetTargetCount
 * queues an amount or sets it at once; CountStep, which the energy pills call each frame, plays
 * the queue from the front and hands the values to UpdateText. The timers are worked out anew each
 * frame from the player's controls, so no time is counted here for them, and they are left as they
 * stand while there is no player.
 */
#include "progression/views/ui_coin.h"

#include <algorithm>
#include <cmath>

#include "activitylevel/activity_worker_physical_control.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/worker_control.h"
#include "ai/energy/worker_physical_control.h"
#include "base/numbers.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "pass/messages.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "platform/draw/particle_system.h"
#include "platform/widgets/text.h"
#include "shop/worker_physical_shop_control.h"
#include "ui/widgets/ui_arrow_control.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr Color kOverCapOutline = Color::FromBytes(255, 246, 223);
constexpr Color kOverCapInk = Color::FromBytes(107, 62, 30);

using namespace GameConstants;

Player* CurrentPlayer() { return GameServer::GetInstance().player.Get(); }

// A countdown never shows less than nothing.
std::string Countdown(int64_t secondsLeft) {
  // The upper bound keeps the cast to int from overflowing; the lower one turns -5 into 0.
  return TimeHelper::GetNotHourTimeFormat(static_cast<int>(std::clamp<int64_t>(secondsLeft, 0, INT32_MAX)));
}

}  // namespace

UICoin::UICoin(const Ref<Node>& node, int64_t coinType, const Action<>& onClick)
    : UIElement(node), type(coinType), onClick(onClick) {
  const auto particles = node->GetComponentsInChildren<platform::ParticleSystem>(true);
  // Only the first particle system is used; without one, PlayEffect and StopEffect just keep their
  // flag.
  if (!particles.empty()) particle = particles.front();
  // The click goes through OnButtonClick, so that a disabled pill can answer with a tip instead of
  // the action.
  OnClick("Button", {this, &UICoin::OnButtonClick});
}

void UICoin::SetTargetCount(UIAnimationInfo info, bool directly) {
  if (!directly) {
    animationInfos.push_back(info);
    return;
  }
  // The queue is dropped, or a waiting entry would later pull the count to an older amount.
  animationInfos.clear();
  currentValue = info.target;
  UpdateText(info.target, info.total);
}

void UICoin::UpdateText(int current, int max) const {
  // Only these three types show a cap; the others print the bare count and keep the template's
  // colours.
  const bool capped = type == GAMEOBJECT_FIGURE_PHYSICAL_VALUE || type == GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE ||
                      type == GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_PHYSICAL_VALUE;
  if (!capped) {
    SetText("Text", current);
  } else if (current > max) {
    SetText("Text", Format("<color=#309403>{0}</color>/{1}", current, max));
  } else {
    SetText("Text", Format("{0}/{1}", current, max));
  }
  // Over the cap the pill turns light, as the green count would not read on the dark one: the count green on cream,
  // the cap beside it brown, outlined in cream; back at the cap the dark pill and the template's ink and outline.
  if (!capped) return;
  const Ref<platform::Text> label = Get<platform::Text>("Text");
  if (!label) return;
  // Taken once, before the first recolouring: read later, they could be the over-cap colours, and
  // the way back would be lost.
  if (!authoredOutline) authoredOutline = label->GetUnderlay();
  if (!authoredInk) authoredInk = label->GetColor();
  const bool over = current > max;
  platform::Underlay outline = *authoredOutline;
  if (over) outline.color = kOverCapOutline;
  label->SetUnderlay(outline);
  label->SetColor(over ? kOverCapInk.WithAlpha(authoredInk->a) : *authoredInk);
  // Remembered for ShowOverCapPill, which CountStep calls again each frame.
  overCap = over;
  ShowOverCapPill();
}

// Also every frame, as what builds the bar may set its parts as the template has them after a count was shown.
void UICoin::ShowOverCapPill() const {
  const Ref<platform::Node> pill = TryChild("Button/img_OverCap");
  if (pill && pill->ActiveSelf() != overCap) pill->SetActive(overCap);
}

// An empty key or parameter leaves the earlier one in place, so clicks can be switched without
// repeating the tip.
void UICoin::SetEnableClick(bool enable, std::string_view tipsKey, std::string_view tipsParameter) {
  m_enableClick = enable;
  if (!tipsKey.empty()) m_tipsKey = tipsKey;
  if (!tipsParameter.empty()) m_tipsParameter = tipsParameter;
  SetGrey("Button", !enable);
}

float UICoin::CalcAnimationTime(int diff) {
  // A change of 0 takes 0.3 seconds, one of 5000 takes 0.65, and 10000 or more takes the full
  // second.
  const float blend = std::clamp(static_cast<float>(diff) * 0.0001f, 0.f, 1.f);
  return 0.3f + (1.0f - 0.3f) * blend;
}

void UICoin::CountStep(float deltaTime) {
  ShowOverCapPill();
  if (animationInfos.empty()) {
    StopEffect();
    return;
  }
  // The waits of the whole queue run down together, so a delay counts from when the entry was
  // queued, not from the end of the one before it.
  for (UIAnimationInfo& info : animationInfos) info.waitTime -= deltaTime;
  UIAnimationInfo& info = animationInfos.front();
  // Returns without stopping the effect, so one started by the entry before plays on through this
  // wait.
  if (info.waitTime > 0) return;
  PlayEffect();
  // Fixed on the entry's first playing frame from the distance to go; a positive lifeTime given by
  // the caller stands.
  if (info.lifeTime <= 0) info.lifeTime = CalcAnimationTime(std::abs(info.target - currentValue));
  info.duration += deltaTime;
  if (info.duration >= info.lifeTime) {
    // The exact target is set at the end, and only now does it become the start for the next
    // entry. The effect stops on the next frame, if the queue is then empty.
    currentValue = info.target;
    UpdateText(info.target, info.total);
    animationInfos.pop_front();
    return;
  }
  const float blend = std::clamp(info.duration / info.lifeTime, 0.f, 1.f);
  // currentValue stays at the starting amount throughout the run: from 100 to 200, half the time
  // shows 150.
  const float shown = static_cast<float>(currentValue) + static_cast<float>(info.target - currentValue) * blend;
  UpdateText(ToInt(shown), info.total);
}

void UICoin::PlayEffect() {
  // The flag makes the per-frame calls from CountStep start the effect once per run.
  if (isPlaying) return;
  if (particle && !particle->IsPlaying()) particle->Play();
  isPlaying = true;
}

void UICoin::StopEffect() {
  if (!isPlaying) return;
  if (particle && particle->IsPlaying()) particle->Stop();
  isPlaying = false;
}

void UICoin::OnButtonClick() {
  if (m_enableClick) {
    onClick();
  } else if (!m_tipsKey.empty()) {
    UICommonTools::GetInstance().ShowCommonTips(m_tipsParameter.empty() ? Localize(m_tipsKey)
                                                                        : Localize(m_tipsKey, m_tipsParameter));
  }
}

// Workers.

void UIWorker::RefreshWorkerCount(int cur, int max) const {
  // The count turns red only at 0.
  SetText("Text", Format(cur == 0 ? "<color=#ff0000>{0}</color>/{1}" : "{0}/{1}", cur, max));
}

void UIWorker::RefreshMoreWorker(bool hasExtra) const {
  const Ref<Node> more = Child("MoreWorker");
  const Ref<Node> normal = Child("NormalWorker");
  // Exactly one of the two nodes is to show; each is switched only when it differs, which spares
  // needless changes.
  if (more->ActiveSelf() != hasExtra) more->SetActive(hasExtra);
  if (normal->ActiveSelf() == hasExtra) normal->SetActive(!hasExtra);
}

void UIWorker::RefreshLeftTime() const {
  Player* player = CurrentPlayer();
  if (!player || !player->workerControl || !player->workerControl->HasExtra()) return;
  const int t = player->workerControl->LeftTime();
  constexpr Path kText = "MoreWorker/Time/TimeText";
  // From a full day on, days and hours: 90000 seconds give 1 and 1. From an hour on, hours and
  // minutes: 3700 give 1 and 1. Below that, minutes and seconds: 125 give 2 and 5. Exactly 0 has
  // its own text, so it must be tested before the last case.
  if (t > 86399) {
    SetLocalized(kText, "剩余时间显示文字101", t / 86400, t / 3600 % 24);
  } else if (t >= 3600) {
    SetLocalized(kText, "剩余时间显示文字102", t / 3600, t / 60 % 60);
  } else if (t == 0) {
    SetLocalized(kText, "购买工人过期文字");
  } else {
    SetLocalized(kText, "剩余时间显示文字103", t / 60, t % 60);
  }
}

void UIWorker::Update(float) { RefreshLeftTime(); }

// Worker energy.

UIWorkerPhy::UIWorkerPhy(const Ref<Node>& node, int64_t coinType, const Action<>& onClick)
    : UICoin(node, coinType, onClick) {
  OnClick("Time/btn_Bg", {this, &UIWorkerPhy::OnBtnBgClick});
  OnClick("Time/TipsContent/Panel/btn_Get", {this, &UIWorkerPhy::OnBtnGetClick});
}

void UIWorkerPhy::Update(float deltaTime) {
  CountStep(deltaTime);
  RedpopintShow();
  TimerCountDownShow();
  SetBuffShow();
}

void UIWorkerPhy::RedpopintShow() const {
  Player* player = CurrentPlayer();
  if (!player || !player->workerPhysicalShopControl || !player->workerPhysicalControl) return;
  WorkerPhysicalShopControl& dial = *player->workerPhysicalShopControl;
  dial.UpdateCollingMsgNotStamp();
  Show("Button/img_redPoint", dial._IsOpenDial() && player->workerPhysicalControl->IsCanGetPhysicalByDial() &&
                                  dial._IsCooling() && !dial._IsPlayed());
}

void UIWorkerPhy::TimerCountDownShow() const {
  Player* player = CurrentPlayer();
  if (!player || !player->workerPhysicalControl) return;
  const WorkerPhysicalControl& energy = *player->workerPhysicalControl;
  // The store keeps no period running at the limit.
  const bool recovering = energy._LastTimerKeepingStamp() != 0;
  Show("Time", recovering);
  if (recovering) {
    // Start plus period less now: a period of 300 begun at 1000 leaves 180 at 1120. Countdown
    // holds it at 0 if the store has not yet moved the stamp on.
    SetText("Time/TimeText", Countdown(energy._LastTimerKeepingStamp() + energy._DefaultreplyWorkerPhysicalTimer() -
                                       TimeHelper::GetTimeStamp(false)));
  }
}

void UIWorkerPhy::SetBuffShow() const {
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  const bool hasPass = pass && pass->HasPass();
  Show("Time/img_sandClock", hasPass);
  // The buff is a fraction: 0.25 reads 25%.
  if (hasPass) SetText("Time/img_sandClock/text_Buff", Format("{0}%", ToInt(std::round(pass->PhyBuff() * 100))));
}

void UIWorkerPhy::SetTutorialArrow(int id, bool isShow) const {
  // Other ids are ignored, for hiding as well as for showing.
  if (id != 401) return;
  if (isShow) {
    Get<UIArrowControl>("TutorialArrow")->StartTween();
  } else {
    HideTutorialArrow();
  }
}

void UIWorkerPhy::HideTutorialArrow() const {
  const Ref<UIArrowControl> arrow = Get<UIArrowControl>("TutorialArrow");
  arrow->StopTween();
  arrow->HideArrow();
}

// Closes the tip, so that it is not still open when the pill shows again.
void UIWorkerPhy::OnHide() { Hide("Time/TipsContent"); }

void UIWorkerPhy::RefreshLocalization() { SetLocalized("Time/TipsContent/Panel/btn_Get/text_Get", "购买按钮"); }

void UIWorkerPhy::OnBtnBgClick() const {
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  // The tip opens only for a holder of the pass who is not VIP; for others the click does nothing.
  if (!pass || !pass->HasPass() || pass->IsVip()) return;
  const Ref<Node> tips = Child("Time/TipsContent");
  tips->SetActive(!tips->ActiveSelf());
  // Set at each click, so that a season that ended in the meantime greys the button.
  SetGrey("Time/TipsContent/Panel/btn_Get", pass->SeasonOver());
}

void UIWorkerPhy::OnBtnGetClick() {
  // The tip is not closed here: the message carries the action that closes it, to be run by
  // whoever handles the message.
  Notify(MSG_PASS_CLICK_GET_BUTTON, Action<>{this, [this] { Hide("Time/TipsContent"); }});
}

// Activity stamina.

void UIActivityWorkerPhy::Update(float deltaTime) {
  CountStep(deltaTime);
  TimerCountDownShow();
}

void UIActivityWorkerPhy::TimerCountDownShow() const {
  Player* player = CurrentPlayer();
  if (!player || !player->activityWorkerPhysicalControl) return;
  const ActivityWorkerPhysicalControl& stamina = *player->activityWorkerPhysicalControl;
  // The control itself tells whether a period runs, where worker energy goes by a stamp other than
  // 0.
  const bool recovering = stamina.IsFixesCountDowning();
  Show("Time", recovering);
  if (recovering) {
    SetText("Time/TimeText",
            Countdown(stamina._LastTimerKeepingStamp() + int64_t{stamina._DefaultreplyWorkerPhysicalTimer()} -
                      TimeHelper::GetTimeStamp(false)));
  }
}

// Level energy.

void UIPhysicalKey::Update(float deltaTime) {
  CountStep(deltaTime);
  TimerCountDownShow();
}

void UIPhysicalKey::TimerCountDownShow() const {
  Player* player = CurrentPlayer();
  if (!player || !player->physical) return;
  const PhysicalProxy& energy = *player->physical;
  const int64_t end = energy.TimeStamp() + energy.TimeInterval();
  // Needs a stamp above 0 and an end still ahead: with a start of 1000 and an interval of 600, the
  // timer shows up to 1599 and is hidden from 1600, rather than resting at zero.
  const bool waiting = energy.TimeStamp() > 0 && TimeHelper::GetTimeStamp(false) < end;
  Show("Time", waiting);
  if (waiting) SetText("Time/TimeText", Countdown(end - TimeHelper::GetTimeStamp(false)));
}

}  // namespace fern
