/*
 * Runs a prize wheel whose result is fixed before it turns. On opening, the view has the presenter
 * read the current activity's prizes, price and advert, which the view then draws. A press on
 * start pays, draws a prize by weight, records it as pending and saves; the view then turns the
 * wheel and calls back when it stops, and only then is the prize granted and the pending record
 * cleared. A record still there at the next opening is paid by RequestData. The view reads cooling
 * and limits straight from the player's dial control, and price and discount from the presenter.
 */
#include "activitylevel/views/ui_activity_dial_view.h"

#include <algorithm>
#include <cmath>

#include "activities/activity_config.h"
#include "activities/operational_activities.h"
#include "activitylevel/messages.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ads_analytics/ui_video_button.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/player_data_helper.h"
#include "platform/app/random.h"
#include "platform/draw/camera.h"
#include "platform/draw/particle_system.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "shop/messages.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "shop/shop_bubble_data.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

// The wallet and the turntable in one write: a spin paid for keeps its prize owed, and a prize given is no longer
// owed, even after a kill.
void SaveNow() { SaveTablesNow({GameConstants::STORAGE_TABLE_COIN, GameConstants::STORAGE_TABLE_PLAYER_ACTIVITYDIAL}); }

using platform::Node;

constexpr int kSlots = 10;
constexpr int kSmallBulbs = 8;
constexpr int kBigBulbs = 7;
constexpr float kSpinSeconds = 5;
constexpr float kTwinkleSeconds = 0.1f;
// The price cut for each advert watched when the advert has no table row.
constexpr float kAwardWithoutRow = 10;
constexpr char kWheel[] = "Panel/DialPanel/Dial/RewardPanel/Bg";
constexpr char kBubble[] = "Panel/DialPanel/img_bubble/text_desc";
constexpr char kStart[] = "Panel/DialPanel/btn_start";
constexpr char kAdPanel[] = "Panel/DialPanel/AdPanel";

// Slot(3, "/text_Num") gives the wheel's path followed by "/item_3/text_Num".
std::string Slot(int i, std::string_view part = {}) { return Format("{0}/item_{1}{2}", kWheel, i, part); }

ActivityDialControl* Dial() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->activityDialControl.Get() : nullptr;
}

// Returns -1 when no activity is running.
int CurrentActivity() {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  const Ptr<ActivityInfo> info = activities ? activities->_CurActivityInfo() : nullptr;
  return info ? info->Id : -1;
}

// A random number of a ring's bulbs light up, the rest go dark.
void TwinkleRing(const UIBaseView& view, std::string_view panel, std::string_view bulb, int bulbs, int least,
                 int most) {
  std::vector<WeightObj> list;
  // Equal weights give each bulb the same chance.
  for (int i = 0; i < bulbs; ++i) list.push_back({.ID = i, .Weight = 10});
  // The + 1 lets the count reach most if Range leaves out its upper end, and the clamp holds it
  // there if Range does not.
  const int lit = std::clamp(platform::Random::Range(least, most + 1), least, most);
  std::vector<bool> on(bulbs, false);
  for (const WeightObj& pick : RandomHelper::GetRandomList(list, lit)) on[pick.ID] = true;
  for (int i = 0; i < bulbs; ++i)
    view.Show(Format("Panel/DialPanel/Dial/{0}/{1}_{2}/img_bright", panel, bulb, i), on[i]);
}

}  // namespace

// The presenter.

void UIActivityDialPresenter::RequestData() {
  // Clearing first keeps a second request without a Release between from registering the handlers
  // twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_ACTIVITYDIAL_REFRESHVIEW, {this, &UIActivityDialPresenter::RefreshStartBtn});
  subscriptions.Add(MSG_AD_READY, {this, &UIActivityDialPresenter::IsShowBtnVideo});
  if (!tableData) tableData = std::make_unique<ActivityGoleTurntable>();
  activityId = CurrentActivity();
  const TableRow row("table_activity", activityId);
  // A missing or unreadable cell counts as 0, for the price as for the advert.
  adId = TryParseInt(row.Get("GoldTurntableAD")).value_or(0);
  price = TryParseInt(row.Get("GoldTurntable")).value_or(0);
  ActivityDialControl* dial = Dial();
  minusTimes = dial ? dial->GetActivityMiunsTimes(activityId) : 0;
  const AdTableData* advert = AdSystem::GetInstance().GetAdTableData(adId);
  awardNum = advert ? advert->EffectNum_1 : kAwardWithoutRow;
  ids = tableData->GetIds(activityId);
  weightObj.clear();
  for (int id : ids) {
    // An id without a prize row cannot be drawn, yet it stays in ids, so it keeps its place when
    // the slots are counted.
    if (const auto prize = tableData->GetTableData(activityId, id))
      weightObj.push_back({.ID = id, .Weight = prize->weight});
  }
  // The fields above must be set before these calls: Discount multiplies minusTimes by awardNum,
  // and CalculateAdVideoPanel reads the advert id, price and discount back from this presenter.
  View().SetAwardInfo(activityId, ids, *tableData);
  View().RefrshBtnMsg(price, Discount());
  View().CalculateAdVideoPanel();
  // A prize drawn by a spin that the game did not see to its end is paid now, once, and the wheel's bubble says what
  // it was, as it would have when the wheel stopped.
  if (dial) {
    if (const auto pending = dial->Pending()) {
      dial->ClearPending();
      // Looked up under the activity it was drawn in, which need not be the current one.
      if (const auto prize = tableData->GetTableData(pending->first, pending->second)) {
        const int slot = ActivityGoleTurntable::SlotOf(prize->id);
        View().StopAt(slot, static_cast<int>(ids.size()));
        Grant(*prize, slot);
        View().ShowPrizeWon(*prize);
      }
      // Saves the cleared record together with what Grant added to the wallet.
      SaveNow();
    }
  }
}

void UIActivityDialPresenter::RefreshStartBtn() {
  View().RefrshBtnMsg(price, Discount());
  View().CalculateAdVideoPanel();
}

void UIActivityDialPresenter::IsShowBtnVideo(int readyId) {
  // Other adverts becoming ready do not concern this panel.
  if (readyId == adId) View().CalculateAdVideoPanel();
}

void UIActivityDialPresenter::OnBtnVideoClick() {
  ActivityDialControl* dial = Dial();
  if (!dial) return;
  dial->PlayAd(activityId, adId, {this, [this](bool watched) {
                                    if (!watched) return;
                                    // The answer comes later, so the control is fetched again
                                    // rather than captured; the player may be gone by then.
                                    if (ActivityDialControl* control = Dial())
                                      minusTimes = control->GetActivityMiunsTimes(activityId);
                                    RefreshStartBtn();
                                  }});
}

// Paid, counted and cooling before the wheel turns; the prize is owed in the save until the wheel stops.
void UIActivityDialPresenter::OnBtnStartClick() {
  ActivityDialControl* dial = Dial();
  // The check for an empty weightObj also protects the front() call on the draw below.
  if (!dial || View().IsSpinning() || dial->IsPassMaxTimes() || dial->_IsCooling() || weightObj.empty()) return;
  const int discount = Discount();
  // Never below zero: a price of 50 with a discount of 20 costs 30, and with a discount of 60 it
  // costs 0.
  const int cost = price > discount ? price - discount : 0;
  // A refused payment returns before anything is changed, so the discount, the cooling and the
  // pending record stay as they were.
  if (!PayProxy::PayCoin(static_cast<int64_t>(PayType::DIAMOND), static_cast<float>(cost), "", BI::ObtainPath{0})) {
    return;
  }
  // The discount is used up by this one spin. minusTimes is read again so that the button below
  // shows the next spin's price.
  dial->ClearActivityMinusPrice(activityId);
  minusTimes = dial->GetActivityMiunsTimes(activityId);
  dial->OnActivityDialCooling(activityId);
  const int drawn = RandomHelper::GetRandomList(weightObj, 1).front().ID;
  data = tableData->GetTableData(activityId, drawn);
  if (!data) return;
  // The record goes into the same save as the payment. If the game ends during the five seconds of
  // turning, the next RequestData finds the prize and pays it.
  dial->SetPending(activityId, drawn);
  SaveNow();
  const int slot = ActivityGoleTurntable::SlotOf(drawn);
  // Must come before StartRotate: the refresh may enable the start button, which StartRotate then
  // disables for the turn.
  View().RefrshBtnMsg(price, Discount());
  View().CalculateAdVideoPanel();
  View().StartRotate(slot, static_cast<int>(ids.size()), {this, [this, slot] {
                                                            ActivityDialControl* control = Dial();
                                                            // Without a pending record the prize has already
                                                            // been paid, so it is not given twice. If Release
                                                            // has emptied data meanwhile, the record is left for
                                                            // the next opening.
                                                            if (!data || !control || !control->Pending()) return;
                                                            control->ClearPending();
                                                            Grant(*data, slot);
                                                            SaveNow();
                                                            View().ShowPrizeWon(*data);
                                                            View().RefrshBtnMsg(price, Discount());
                                                          }});
  // Changes the bulbs at once, as Update waits a tenth of a second before its first change.
  View().Twinkle();
}

// Tokens go to the wallet here, with an animation from the slot's screen position; other prizes
// are handed on as a shop bubble with world positions. It does not save, so both callers call
// SaveNow afterwards.
void UIActivityDialPresenter::Grant(const ActivityGoldTurntableTableData& prize, int slot) {
  if (TableDatas::HasTokenID(prize.type)) {
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, prize.type, prize.num, View().SlotPosition(slot, true), Action<float>());
    CoinHelper::OperationNumber(prize.type, prize.num, MonitorOperation::Plus, BI::ObtainPath{0}, false);
    return;
  }
  Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, prize.awardID, int64_t{-1}, prize.num, prize.target,
         View().EndPosition(), View().SlotPosition(slot, false));
}

// Leaves ids, weightObj and tableData in place: RequestData refills the first two and reuses the
// third.
void UIActivityDialPresenter::Release() {
  activityId = -1;
  adId = -1;
  price = 0;
  minusTimes = 0;
  awardNum = 0;
  data.reset();
  subscriptions.Clear();
  Notify(MSG_SHOP_BUBBLE_END);
}

// The window.

void UIActivityDialView::OnCtor() {
  m_pauseGame = true;
  presenter = MakePresenter<UIActivityDialPresenter>();
}

void UIActivityDialView::OnLoaded() {
  OnClick(kStart, {presenter.Get(), &UIActivityDialPresenter::OnBtnStartClick});
  OnClick("Panel/btn_Close", {this, [] { UIManager::GetInstance().Close(UIDefine::UIActivityDialView); }});
  OnClick(Format("{0}/UIVideoButton", kAdPanel), {presenter.Get(), &UIActivityDialPresenter::OnBtnVideoClick});
  SetText("Panel/DialPanel/text_Tittle", Localize("黄金转盘标题文字"));
}

void UIActivityDialView::OnOpen(const Ptr<IUIModel>&) {
  // The bubble text and SetDefault must come before RequestData, which may replace the text with a
  // prize won earlier and disable the start button that SetDefault enables.
  SetText(kBubble, Localize("黄金转盘气泡文字"));
  KeepPrizesUpright();
  SetDefault();
  Twinkle();
  presenter->RequestData();
}

void UIActivityDialView::OnHide() {
  // Clears the spinning state so that the next opening does not start with twinkling bulbs and
  // locked buttons.
  SetDefault();
  if (const Ref<Node> fireworks = TryChild("Panel/ui_fireworks_01")) {
    if (const Ref<platform::ParticleSystem> effect = fireworks->GetComponent<platform::ParticleSystem>())
      effect->Stop();
  }
  presenter->Release();
}

void UIActivityDialView::Update(float deltaTime) {
  // Repeated each frame because the tween keeps changing the wheel's angle.
  KeepPrizesUpright();
  if (isStartRotate) {
    timerCount += deltaTime;
    if (timerCount >= kTwinkleSeconds) {
      Twinkle();
      // The excess is dropped, not carried over: with frames of 0.04 s the bulbs change on every
      // third frame, after 0.12 s.
      timerCount = 0;
    }
  }
  if (IsCooling) UpDateTime();
}

// The start button counts down to the end of the cooling.
void UIActivityDialView::UpDateTime() {
  const ActivityDialControl* dial = Dial();
  if (!dial) return;
  // Held at 0 once the stamp has passed. The count-down does not end the cooling itself: IsCooling
  // stays set until RefrshBtnMsg runs again.
  const int64_t left = std::max<int64_t>(dial->_CoolingStamp() - TimeHelper::GetTimeStamp(false), 0);
  SetText(Format("{0}/text_Tittle", kStart), TimeHelper::GetHaveHourTimeFormat(static_cast<int>(left)));
}

// Slot k shows ids[k]: with eight ids, slots 8 and 9 are hidden, and ids past the tenth are not
// drawn.
void UIActivityDialView::SetAwardInfo(int activityId, const std::vector<int>& ids, const ActivityGoleTurntable& table) {
  for (int k = 0; k < kSlots; ++k) {
    const bool shown = k < static_cast<int>(ids.size());
    Show(Slot(k), shown);
    if (!shown) continue;
    const auto prize = table.GetTableData(activityId, ids[k]);
    if (!prize) continue;
    int icon = prize->iconId;
    // An iconId of -1 means that the row names no picture; a prize that is not a token then uses
    // its awardID.
    if (icon == -1) {
      icon = TableDatas::HasTokenID(prize->type)
                 ? TryParseInt(TableRow("table_token", prize->type).Get("TokenIcon")).value_or(0)
                 : prize->awardID;
    }
    SetItem(Slot(k, "/IconPanel"), TableDatas::HasTokenID(prize->type) ? static_cast<int>(prize->type) : icon,
            TableDatas::HasTokenID(prize->type) ? prize->type : 0);
    SetText(Slot(k, "/text_Num"), Format("x{0}", prize->num));
  }
}

// Shows either the price or the reason why no spin can be made. The limit outranks cooling, and a
// discount that reaches the price shows the free text: 50 less 20 shows 30, 50 less 50 shows free.
void UIActivityDialView::RefrshBtnMsg(int price, int discount) {
  const ActivityDialControl* dial = Dial();
  const bool limit = dial && dial->IsPassMaxTimes();
  const bool cooling = dial && dial->_IsCooling();
  const bool blocked = limit || cooling;
  const UIElement button = Part(kStart);
  button.Show("img_Icon", !blocked);
  button.Show("text_Num", !blocked);
  button.Show("text_Tittle", blocked);
  SetInteractable(kStart, !blocked);
  // A waiting or used-up wheel shows its button grey, so that the count-down does not read as a Spin.
  SetGrey(kStart, blocked);
  button.SetText("text_Num", discount < price ? ToText(price - discount) : Localize("按钮免费"));
  if (limit) {
    button.SetText("text_Tittle", Localize("按钮已达上限101"));
  } else if (cooling) {
    const int64_t left = std::max<int64_t>(dial->_CoolingStamp() - TimeHelper::GetTimeStamp(false), 0);
    button.SetText("text_Tittle", TimeHelper::GetHaveHourTimeFormat(static_cast<int>(left)));
  } else {
    button.SetText("text_Tittle", "");
  }
  // Left false at the limit, or Update would write the count-down over the limit text.
  IsCooling = cooling && !limit;
}

void UIActivityDialView::CalculateAdVideoPanel() {
  const ActivityDialControl* dial = Dial();
  AdSystem& adverts = AdSystem::GetInstance();
  const int adId = presenter->AdId();
  // The advert is offered only while it can still lower the price and a spin is possible; once the
  // discount reaches the price the panel goes.
  const bool show = dial && adverts.AdIsReady(adId) && !dial->IsPassMaxTimes() && !dial->_IsCooling() &&
                    !adverts.AdIsReachUpperLimit(adId) && presenter->Discount() < presenter->Price() &&
                    adverts.GetAdTableData(adId);
  Show(kAdPanel, show);
  if (!show) return;
  if (const Ref<UIVideoButton> video = Child(Format("{0}/UIVideoButton", kAdPanel))->GetComponent<UIVideoButton>()) {
    video->SetTips(UIVideoButton::eVideoButtonTipsType::NONE, "", adId,
                   Format("-{0}", static_cast<int>(presenter->AwardNum())));
  }
  // Reported on each call that leaves the panel shown, not only when it first appears.
  adverts.NotifyBI(adId, eBI_AD_STEP::入口展示);
}

namespace {

// 3960 degrees is eleven turns, less the slot's share of a circle. Slot 3 of 10 gives -(3960 -
// 108) = -3852, which is ten turns and 252 degrees; even slot 9 gives -3636, still over ten turns.
// A count of 0 is taken as 1 to avoid dividing by zero.
float StoppedAngle(int slot, int count) {
  return -(3960.f - 360.f * static_cast<float>(slot) / static_cast<float>(std::max(count, 1)));
}

}  // namespace

// Ten turns and more towards negative angles, easing out, to stop with the slot under the pointer.
void UIActivityDialView::StartRotate(int slot, int count, const Action<>& done) {
  if (const Ref<Node> fireworks = TryChild("Panel/ui_fireworks_01")) {
    if (const Ref<platform::ParticleSystem> effect = fireworks->GetComponent<platform::ParticleSystem>())
      effect->Stop();
  }
  // With these three disabled, the window's own buttons cannot start a second spin or close it
  // while the wheel turns.
  SetInteractable(kStart, false);
  SetInteractable("Panel/btn_Close", false);
  SetInteractable("BG", false);
  isStartRotate = true;
  SetText(kBubble, Localize("黄金转盘气泡文字"));
  const float angle = StoppedAngle(slot, count);
  // Unwrapped keeps the whole turns in the angle; folded into one circle, -3852 would be a mere
  // 108 degrees.
  rotation =
      platform::TweenLocalRotate(*Child(kWheel), Vec3(0, 0, angle), kSpinSeconds, platform::RotateMode::Unwrapped)
          .SetEase(platform::Ease::OutQuart)
          .OnComplete({this, [this, slot, done] {
                         SetDefault();
                         for (const char* path : {"Panel/ui_fireworks_01"}) {
                           if (const Ref<Node> node = TryChild(path)) {
                             if (const auto effect = node->GetComponent<platform::ParticleSystem>()) effect->Play();
                           }
                         }
                         if (const Ref<Node> node = TryChild(Slot(slot, "/IconPanel/vfx_UIDialView01"))) {
                           if (const auto effect = node->GetComponent<platform::ParticleSystem>()) effect->Play();
                         }
                         KeepPrizesUpright();
                         // Last, because SetDefault has just enabled the start button and the
                         // presenter's callback refreshes it, disabling it again if the dial is
                         // cooling or used up.
                         if (done) done();
                       }});
}

// The wheel stands where a spin to the slot would have stopped it, so that the pointer shows the prize paid.
void UIActivityDialView::StopAt(int slot, int count) {
  // Stops a turn still running, which would otherwise move the wheel off the angle set here. The
  // angle is reduced to its part of a circle: -3852 becomes -252, the same position.
  rotation.Kill();
  if (const Ref<Node> wheel = TryChild(kWheel))
    wheel->SetLocalEulerAngles(Vec3(0, 0, std::fmod(StoppedAngle(slot, count), 360.f)));
  KeepPrizesUpright();
}

void UIActivityDialView::ShowPrizeWon(const ActivityGoldTurntableTableData& prize) {
  // The quality system gives name keys, not names, so the key is localized before it is put into
  // the sentence.
  QualitySystem& quality = QualitySystem::GetInstance();
  const std::string name = TableDatas::HasTokenID(prize.type) ? OrEmpty(quality.GetTokenNameKey(prize.type))
                                                              : quality.GetSpriteNameKey(prize.awardID);
  SetText(kBubble, Localize("黄金转盘中奖文字", prize.num, Localize(name)));
}

// The prizes ride round with the wheel but stay upright, so that their pictures and amounts read the right way up
// wherever the wheel stops.
void UIActivityDialView::KeepPrizesUpright() {
  const Ref<Node> wheel = TryChild(kWheel);
  if (!wheel) return;
  // The prizes are children of the wheel, so the opposite angle cancels its turn: with the wheel
  // at 108, a prize at -108 stands at 0 on screen.
  const Vec3 upright(0, 0, -wheel->LocalEulerAngles().z);
  for (int k = 0; k < kSlots; ++k) {
    if (const Ref<Node> prize = TryChild(Slot(k))) prize->SetLocalEulerAngles(upright);
  }
}

void UIActivityDialView::SetDefault() {
  isStartRotate = false;
  timerCount = 0;
  SetInteractable(kStart, true);
  SetInteractable("Panel/btn_Close", true);
  SetInteractable("BG", true);
}

void UIActivityDialView::Twinkle() {
  // Asks for 3 to 6 of the 7 big bulbs and 2 to 5 of the 8 small ones.
  TwinkleRing(*this, "BigBulbPanel", "BigBulb", kBigBulbs, 3, 6);
  TwinkleRing(*this, "SmallBulbPanel", "SmallBulb", kSmallBulbs, 2, 5);
}

// For currency the slot's place is projected to screen coordinates with z at 0, as the coin
// animation gets it; otherwise it stays in world space. Without a camera the world x and y are
// passed on unprojected.
Vec3 UIActivityDialView::SlotPosition(int slot, bool currency) const {
  const Vec3 world = Child(Slot(slot, "/IconPanel"))->Position();
  if (!currency) return world;
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  const Vec3 screen = camera ? camera->WorldToScreenPoint(world) : world;
  return Vec3(screen.x, screen.y, 0);
}

Vec3 UIActivityDialView::EndPosition() const { return Child("Panel/endPos")->Position(); }

}  // namespace fern
