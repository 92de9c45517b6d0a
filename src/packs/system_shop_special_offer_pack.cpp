/*
 * Runs a timed chain of packs in which one step at a time can be taken. The opening of the feature
 * with SystemID starts the countdown, a purchase only marks its step as bought, and collecting
 * moves CurrentID on to the next step or closes the feature after the last. The state lives in the
 * proxy's saved record, and windows learn of changes through messages. Changes of step are saved
 * before they are announced, so listeners read the new state.
 */
#include "packs/system_shop_special_offer_pack.h"

#include <algorithm>

#include "config/localization.h"
#include "core/messages.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_special_offer_data.h"
#include "packs/ui_system_shop_control.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

bool Has(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

}  // namespace

void SpecialOfferPackData::ListFields(FieldList& fields) {
  fields.Add("CurrentID", CurrentID);
  fields.Add("IDs_AlreadyBought", IDs_AlreadyBought);
  fields.Add("IDs_AlreadyCollect", IDs_AlreadyCollect);
  fields.Add("CD_StartTime", CD_StartTime);
}

// The scheduled callback points at this object, so the timer must not outlive it.
SystemShop_SpecialOfferPack::~SystemShop_SpecialOfferPack() { StopTimer(); }

SpecialOfferPackData& SystemShop_SpecialOfferPack::Data() const { return *proxy.Data().SpecialOfferPackData; }

UISpecialOfferData& SystemShop_SpecialOfferPack::TableData() {
  return UISystemShopControl::GetInstance().UISpecialOfferData();
}

void SystemShop_SpecialOfferPack::RegisterEvent() {
  // Clearing first keeps a repeated registration from handling each opening twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &SystemShop_SpecialOfferPack::OnSystemOpen});
}

void SystemShop_SpecialOfferPack::UnregisterEvent() {
  subscriptions.Clear();
  StopTimer();
}

void SystemShop_SpecialOfferPack::StopTimer() {
  if (m_schedulerID > 0) Scheduler::GetInstance().Unschedule(m_schedulerID);
  // -1 means that no timer runs, which makes a second stop harmless.
  m_schedulerID = -1;
}

void SystemShop_SpecialOfferPack::OnSystemOpen(int systemId, int64_t) {
  if (systemId == SystemID) StartSchedule();
}

// The offer's time begins at the feature's first opening and runs on, also while the game is closed.
void SystemShop_SpecialOfferPack::StartSchedule() {
  // A repeated opening replaces the countdown instead of running two side by side.
  StopTimer();
  SpecialOfferPackData& data = Data();
  const int64_t now = TimeHelper::GetTimeStamp(false);
  // Only the first opening sets the start; later ones find it set and count on from there.
  if (data.CD_StartTime <= 0) {
    data.CD_StartTime = now;
    proxy.SaveData();
  }
  // The clock reads earlier than the saved start, so no countdown begins on this opening.
  if (now < data.CD_StartTime) return;
  const UISystemShopTableData* row = UISystemShopControl::GetInstance().GetUISystemShopTableData(SystemID);
  if (!row) return;
  // For example, a start of 1000 and an EffectiveTime of 500 leave 200 seconds at 1300; from 1500
  // on the offer is over.
  const int64_t remaining = data.CD_StartTime + row->EffectiveTime - now;
  if (remaining <= 0) {
    // This runs while the opening message is being handled, so the closing one waits a frame and
    // arrives after that handling has ended.
    StartRoutine(this, CloseNextFrame());
    return;
  }
  m_schedulerID = Scheduler::GetInstance().Schedule(0, 1000, static_cast<int>(remaining),
                                                    {this, &SystemShop_SpecialOfferPack::OnScheduler},
                                                    TimeType::LocalTimeIngorePause);
}

Routine SystemShop_SpecialOfferPack::CloseNextFrame() {
  co_await NextFrame();
  Notify(MSG_SYSTEM_CLOSE, SystemID);
}

void SystemShop_SpecialOfferPack::OnScheduler(int count) {
  // The count of 0 is sent as well, so a clock on screen reaches zero before the timeout message
  // follows.
  Notify(MSG_UI_SYSTEMSHOP_SPECIALOFFER_TIMER, count);
  if (count != 0) return;
  // The countdown has run out by itself, so its ID is forgotten and StopTimer will not unschedule
  // it later.
  m_schedulerID = -1;
  Notify(MSG_UI_SYSTEMSHOP_SPECIALOFFER_TIMEOUT);
}

// A bought step's goods come when it is collected, which its window does at once. The purchase is saved at once, so
// that a step paid for and not yet collected when the game ends can still be collected after.
void SystemShop_SpecialOfferPack::BuySpecialOfferOnePack(int systemShopId) {
  const int step = TableData().GetSequenceIDByPackID(systemShopId);
  // A pack that has no step in the table is not part of this offer.
  if (step <= 0) return;
  SpecialOfferPackData& data = Data();
  // A purchase reported twice leaves a single entry. CurrentID stays where it is until the step is
  // collected.
  if (!Has(data.IDs_AlreadyBought, step)) data.IDs_AlreadyBought.push_back(step);
  proxy.SaveData();
  Notify(MSG_UI_SYSTEMSHOP_SPECIALOFFER_BOUGHT_ONE_PACK, step);
}

void SystemShop_SpecialOfferPack::CollectSpecialOfferOnePack(int sequenceID) {
  SpecialOfferPackData& data = Data();
  // Drops a repeated click on a step already passed as well as an attempt to skip ahead.
  if (sequenceID != data.CurrentID) return;
  if (!Has(data.IDs_AlreadyCollect, sequenceID)) data.IDs_AlreadyCollect.push_back(sequenceID);
  // Must be read before CurrentID changes, since the list is built from it. With steps 1, 2, 3 and
  // step 1 current, the list is 1, 2, 3; erasing 1 leaves 2 in front, which becomes the current
  // step.
  std::vector<int>& left = GetEffectivePackSequenceIDs();
  std::erase(left, sequenceID);
  if (!left.empty()) {
    data.CurrentID = left.front();
    proxy.SaveData();
    Notify(MSG_UI_SYSTEMSHOP_SPECIALOFFER_COLLECT_ONE_PACK, sequenceID);
    return;
  }
  proxy.SaveData();
  Notify(MSG_SYSTEM_CLOSE, SystemID);
  UICommonTools::GetInstance().ShowCommonTips(Localize("新三段礼包领取后提示文字"));
}

// CurrentID alone decides what is left, and the current step is included. The result refers to a
// member, so a caller that needs it beyond the next call has to copy it.
std::vector<int>& SystemShop_SpecialOfferPack::GetEffectivePackSequenceIDs() {
  m_effectiveSequenceIDs.clear();
  for (const int id : TableData().SequenceIDs())
    if (id >= Data().CurrentID) m_effectiveSequenceIDs.push_back(id);
  return m_effectiveSequenceIDs;
}

// Two questions decide: is the step current, and is there still something to pay? A bought step
// counts as free. With step 2 current and paid, it gives BuyStatus before the purchase and
// FreeStatus after it, while a paid step 3 gives BuyWithLockStatus. An unknown step counts as
// locked.
SystemShop_SpecialOfferPack::ButtonStatus SystemShop_SpecialOfferPack::CheckOnePacnButtonStatus(int sequenceID) const {
  const UISpecialOfferTableData* row = TableData().TableDatasDic().Find(sequenceID);
  if (!row) return ButtonStatus::FreeWithLockStatus;
  const bool current = sequenceID == Data().CurrentID;
  if (row->Free || Has(Data().IDs_AlreadyBought, sequenceID))
    return current ? ButtonStatus::FreeStatus : ButtonStatus::FreeWithLockStatus;
  return current ? ButtonStatus::BuyStatus : ButtonStatus::BuyWithLockStatus;
}

bool SystemShop_SpecialOfferPack::CheckSomeOneIsSpecialOfferPack(int systemShopId) const {
  return TableData().CheckSomeOneIsSpecialOfferPack(systemShopId);
}

}  // namespace fern
