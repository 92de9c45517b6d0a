/*
 * Keeps a shop button in step with the piggy bank: the number it holds, its countdown and whether
 * the button shows at all. Messages drive it between OnPanelOpen, which subscribes and draws the
 * current state, and OnPanelHide, which drops the subscriptions and any unfinished roll. A
 * spending sets the target currentNum, and OnUpdate then moves lastNum, the number on display,
 * towards it frame by frame. The bank is looked up through Bank() on demand rather than kept.
 */
#include "packs/views/ui_piggy_bank_pack_button_control.h"

#include <algorithm>
#include <cmath>

#include "ads_analytics/bi_event_helper.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_table_data.h"
#include "persistence/player.h"
#include "platform/draw/particle_system.h"
#include "platform/motion/clip_player.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int64_t kWorkerStamina = 1015;
constexpr float kRollSeconds = 1.18f;
constexpr float kNoteSeconds = 2;

// Null while there is no player or no shop proxy, so callers test the result before use.
SystemShop_PiggyBankPack* Bank() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->systemShopProxy ? player->systemShopProxy->systemShop_PiggyBankPack.Get() : nullptr;
}

}  // namespace

void UIPiggyBankPackButtonControl::Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) {
  UISystemShopButtonBaseControl::Init(gameobject, buttonBelongsView);
  if (m_gameobject) UIElement(m_gameobject).OnClick("", {this, &UIPiggyBankPackButtonControl::OnClickButton});
}

void UIPiggyBankPackButtonControl::OnClickButton() { UIManager::GetInstance().Open(UIDefine::UIPiggyBankPackView); }

void UIPiggyBankPackButtonControl::OnPanelOpen() {
  // Clearing first keeps a second open without a hide between from subscribing each handler twice.
  whileShown.Clear();
  whileShown.Add(MSG_UI_SYSTEMSHOP_PIGGYBANKPACK_SETDATASHOW, {this, &UIPiggyBankPackButtonControl::SetDataMsg});
  whileShown.Add(MSG_UI_SYSTEMSHOP_PIGGYBANKPACK_TIMER, {this, &UIPiggyBankPackButtonControl::OnTimerRefresh});
  whileShown.Add(MSG_TASK_NOTIFYTASK_USECURRENCY, {this, &UIPiggyBankPackButtonControl::OnUseCurrency});
  whileShown.Add(MSG_UI_SYSTEMSHOP_PIGGYBANKPACK_BUYSUCCESS,
                 {this, &UIPiggyBankPackButtonControl::IsShowParSystemAndMax});
  // Nothing was heard while the panel was hidden, so the whole state is read from the bank again.
  SetDataMsg();
}

void UIPiggyBankPackButtonControl::OnPanelHide() {
  whileShown.Clear();
  if (m_gameobject) UIElement(m_gameobject).Hide("ui_btn_monthlycard03");
  // Dropping the roll here keeps the next open from resuming it towards an old target.
  scroll = false;
  lastNum = -1;
  currentNum = -1;
  timer = 0;
}

void UIPiggyBankPackButtonControl::SetDataMsg() {
  SystemShop_PiggyBankPack* bank = Bank();
  if (!bank || !m_gameobject) return;
  SetActive(m_gameobject, bank->IsInShowTime);
  // Jumps straight to the stored count without a roll. lastNum and maxValue must both be set
  // before IsShowParSystemAndMax, which compares them.
  lastNum = static_cast<float>(bank->Data().PhysicalCount);
  maxValue = bank->PhysicalMaxStorageValue();
  const UIElement button(m_gameobject);
  button.SetText("img_TimerBg/text_Timer", TimeHelper::GetHaveDayTimeFormat(bank->timeCount));
  button.SetText("text_Num", static_cast<int>(lastNum));
  IsShowParSystemAndMax();
  if (bank->IsInShowTime)
    if (const UISystemShopTableData* row = bank->TableData())
      BIEventHelper::SendSystemPurchaseBIEvent(row->appleShopID, BI::StepOfBuySomething::系统入口展示);
}

// Fullness is judged by the number on display, not the bank's count, so the full text waits until
// a roll has arrived. After a purchase IsBuy turns the effect off, though the full text stays.
void UIPiggyBankPackButtonControl::IsShowParSystemAndMax() {
  SystemShop_PiggyBankPack* bank = Bank();
  if (!bank || !m_gameobject) return;
  const UIElement button(m_gameobject);
  const bool full = lastNum >= static_cast<float>(maxValue);
  button.Show("ui_btn_monthlycard03", !bank->Data().IsBuy && full);
  if (full) button.SetText("text_Num", Localize("储存罐到达最大值"));
}

// The logic has counted the spending already; the button rolls up to it.
void UIPiggyBankPackButtonControl::OnUseCurrency(int, int64_t id) {
  SystemShop_PiggyBankPack* bank = Bank();
  // A bank that is bought, out of its show time or already displayed as full does not roll.
  if (id != kWorkerStamina || !bank || !m_gameobject || !bank->IsInShowTime || lastNum >= maxValue ||
      bank->Data().IsBuy)
    return;
  if (const Ref<platform::ClipPlayer> clips = m_gameobject->GetComponent<platform::ClipPlayer>()) clips->Play();
  if (const Ref<platform::Node> sparks = m_gameobject->Find("text_Num/ui_db9"))
    if (const Ref<platform::ParticleSystem> particles = sparks->GetComponent<platform::ParticleSystem>())
      particles->Play();
  scroll = true;
  // A spending in mid-roll just moves the target; timer runs on, so the roll still ends at its
  // first deadline.
  currentNum = bank->Data().PhysicalCount;
}

void UIPiggyBankPackButtonControl::OnUpdate(float deltaTime) {
  if (!scroll || !m_gameobject) return;
  if (lastNum != static_cast<float>(currentNum)) {
    timer += deltaTime;
    // From 90 to 100: at 0.59 s the share is 0.5 and 95 shows; at 0.885 s it is 0.75, and 98.75 is
    // floored to 98. Flooring holds a rising number below the target until the share is capped at
    // 1, which lands on it exactly and lets the equality test below end the roll.
    const float share = std::min(1.0f, timer / kRollSeconds);
    // Each frame takes a growing share of what is left: quick at first, and there when the time is up.
    lastNum = std::floor(lastNum + (static_cast<float>(currentNum) - lastNum) * share);
    UIElement(m_gameobject).SetText("text_Num", static_cast<int>(lastNum));
    UpDateFlexDesc(static_cast<int>(lastNum));
  }
  if (lastNum == static_cast<float>(currentNum)) {
    scroll = false;
    timer = 0;
    IsShowParSystemAndMax();
  }
}

void UIPiggyBankPackButtonControl::UpDateFlexDesc(int count) {
  SystemShop_PiggyBankPack* bank = Bank();
  if (count < 1 || !bank || !m_gameobject) return;
  std::string_view key;
  // The order decides when a count fits several cases: if buying starts at 300, a count of 300
  // gets the buying text and not the one for hundreds. Zero would pass as a hundred too, hence the
  // check for count < 1 above.
  if (count == bank->PhysicalCanBuyNeedValue())
    key = "体力储蓄罐可购买提示文字";
  else if (count == bank->PhysicalMaxStorageValue())
    key = "体力储蓄罐最大值提示文字";
  else if (count % 100 == 0)
    key = "体力储蓄罐储存提示文字";
  else
    return;
  const UIElement button(m_gameobject);
  StartRoutine(this, ShowFlexDesc());
  button.SetText("Mask/Content/text_Desc", Localize(key));
  button.SetText("Mask/Content/text_Count", Format("{0}/{1}", count, maxValue));
}

// The note slides out beside the button for a moment.
Routine UIPiggyBankPackButtonControl::ShowFlexDesc() {
  const Ref<platform::Node> note = m_gameobject ? m_gameobject->Find("Mask") : nullptr;
  if (!note) co_return;
  note->SetActive(true);
  // Each note takes its own number, so an older wait cannot hide a newer note. With notes at 0 s
  // and 1.5 s, the first wakes at 2 s, finds flexShown has moved on and leaves the note up; the
  // second hides it at 3.5 s.
  const int shown = ++flexShown;
  co_await Seconds(kNoteSeconds);
  if (note && shown == flexShown) note->SetActive(false);
}

void UIPiggyBankPackButtonControl::OnTimerRefresh(int, int count) {
  SystemShop_PiggyBankPack* bank = Bank();
  if (!bank || !m_gameobject) return;
  // Visibility is checked again on each tick, so the button goes away once the bank leaves its
  // show time.
  SetActive(m_gameobject, bank->IsInShowTime);
  UIElement(m_gameobject).SetText("img_TimerBg/text_Timer", TimeHelper::GetHaveDayTimeFormat(count));
}

}  // namespace fern
