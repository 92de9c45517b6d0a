/*
 * Turns game events into offer packs. An event handler collects the triggers whose conditions pass
 * and hands each to SendTriggerMsg, which takes the current rank's packs whose expression text
 * contains the trigger's number, evaluates the expression and shows or opens the pack. The other
 * triggers of an expression are answered by the query methods, which look at the present state.
 * While the user's layer has no trigger packs, messages wait in a queue that Update empties one
 * per call. Countdown triggers start from scheduler timers instead of events and then take the
 * same path.
 */
#include "packs/ui_system_shop_trigger_pack_control.h"

#include <algorithm>
#include <string>

#include "activities/activity_config.h"
#include "activities/messages.h"
#include "ads_analytics/messages.h"
#include "ai/energy/messages.h"
#include "ai/energy/worker_control.h"
#include "ai/energy/worker_physical_control.h"
#include "articles/work/messages.h"
#include "base/parse.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "core/time/scheduler.h"
#include "core/time/time_helper.h"
#include "level/level_persistent_controller.h"
#include "map/messages.h"
#include "newhome/messages.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "packs/views/ui_trigger_pack_model.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "shop/messages.h"
#include "shop/worker_physical_shop_control.h"
#include "sprites/sprite_statistics_proxy.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using TriggerType = UISystemShopTriggerTableData::TriggerType;
using SubTrigger = UISystemShopTriggerTableData::SystemShopSubTrigger;

constexpr int64_t kDiamond = 1002;
constexpr int64_t kWorkerStamina = 1015;

Ptr<Player> CurrentPlayer() { return GameServer::GetInstance().player; }

// Missing statistics count as no such building, so the red worker condition can still pass without
// them.
bool NoFastForwardBuilding() {
  const Ptr<SpriteStatisticsProxy>& sprites = GameServer::GetInstance().spriteStatisticsProxy;
  return !sprites || sprites->GetArticleTypeCount(GameConstants::SPRITE_ARTICLE_BUILD_FAST_FORWARD) == 0;
}

}  // namespace

UISystemShop_TriggerPackControl::UISystemShop_TriggerPackControl(UISystemShopControl& control, UISystemShopData& packs,
                                                                 UISystemShopTriggerData& triggers,
                                                                 UISystemShopUserLayerData& layers)
    : SystemShopControl(control),
      SystemShopData(packs),
      SystemShopTriggerData(triggers),
      SystemShopUserLayerData(layers) {
  // The evaluator asks this callback whether an operand holds; userdata is the id of the trigger
  // that fired, as SendTriggerMsg passes it to Calculate. The lambda captures this, so it is valid
  // only while the control stays at its address.
  LRPFunction.Callback = [this](int id, int userdata) { return CheckTriggerCondition(id, userdata); };
  const auto add = [this](TriggerType type, bool (UISystemShop_TriggerPackControl::*query)(int, int, int) const) {
    // Binding this to the member function leaves a callable that takes the trigger id and the
    // condition's two parameters. A kind that is not entered here never holds as an operand,
    // unless its trigger is the one that fired.
    ActiveQueryFunctionDic.Add(type, std::bind_front(query, this));
  };
  add(TriggerType::TaskIDFinishedState, &UISystemShop_TriggerPackControl::QueryTaskFinish);
  add(TriggerType::PhysicalNotEnoughTimes, &UISystemShop_TriggerPackControl::QueryPhysicalNotEnoughTimes);
  add(TriggerType::UnlockPlotGroup, &UISystemShop_TriggerPackControl::QueryUnlockPlotGroup);
  add(TriggerType::RedWorkerDead_And_NotAnotherRedWorker,
      &UISystemShop_TriggerPackControl::QueryRedWorkerDead_And_NotAnotherRedWorker);
  add(TriggerType::DiamondCountLessThan_N, &UISystemShop_TriggerPackControl::QueryDiamondCountLessThan_N);
  add(TriggerType::ChangelessCountDown, &UISystemShop_TriggerPackControl::QueryChangelessCD);
  add(TriggerType::PhysicalTurntableState_CannotEnter,
      &UISystemShop_TriggerPackControl::QueryPhysicalTurntableState_CannotEnter);
  add(TriggerType::BuyPhysicalTimesWithHeroicGold_MoreThan_N,
      &UISystemShop_TriggerPackControl::QueryBuyPhysicalTimesByHeroicGold_MoreThan_N);
  add(TriggerType::CurrentPhysicalValue_LessThan_N,
      &UISystemShop_TriggerPackControl::QueryCurrentPhysicalValue_LessThan_N);
  add(TriggerType::NotPurchase_FormOpeningToClosingOfThePhysicalStore,
      &UISystemShop_TriggerPackControl::QueryNotPurchase_FormOpeningToClosingOfThePhysicalStore);
  add(TriggerType::HeroicLevel_MoreThan_N, &UISystemShop_TriggerPackControl::QueryHeroicLevel_MoreThan_N);
  add(TriggerType::HeroicLevel_LessThan_N, &UISystemShop_TriggerPackControl::QueryHeroicLevel_LessThan_N);
  add(TriggerType::HeroicInstanceActivity, &UISystemShop_TriggerPackControl::QueryHeroicInstanceActivity);
  add(TriggerType::HeroicPhysicalValueChanged, &UISystemShop_TriggerPackControl::QueryHeroicPhysicalValueChanged);
  add(TriggerType::Article_OfThisID_IsMerged_InPetsEden,
      &UISystemShop_TriggerPackControl::QueryArticleOfThisIDIsMerged_InPetsEden);
  add(TriggerType::PetsEdenLevel_MoreThan_N, &UISystemShop_TriggerPackControl::QueryPetsEdenLevel_MoreThan_N);
  add(TriggerType::Article_OfThisID_IsMerged_InLevel9998,
      &UISystemShop_TriggerPackControl::QueryArticleOfThisIDIsMerged_InLevel9998);
  add(TriggerType::ClickFellingButton, &UISystemShop_TriggerPackControl::QueryClickFellingButton);
}

UISystemShop_TriggerPackControl::~UISystemShop_TriggerPackControl() = default;

// The pointer is looked up through the current player on each call and not stored, so it follows a
// change of player. It is null without a player or shop proxy, which callers have to check.
SystemShop_TriggerPack* UISystemShop_TriggerPackControl::TriggerPack() const {
  const Ptr<Player> player = CurrentPlayer();
  if (!player || !player->systemShopProxy) return nullptr;
  return player->systemShopProxy->systemShop_TriggerPack.Get();
}

void UISystemShop_TriggerPackControl::RegisterListeners() {
  // Registering again replaces the old subscriptions; otherwise each event would fire its triggers
  // twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_MAP_NOTIFY_ON_CELL_UNLOCKED, {this, &UISystemShop_TriggerPackControl::OnPlotUnlock});
  subscriptions.Add(MSG_TASK_NOTIFY_COMPLETETASK, {this, &UISystemShop_TriggerPackControl::OnCompleteTask});
  subscriptions.Add(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH,
                    {this, &UISystemShop_TriggerPackControl::OnWorkerPhysicalNotEngouh});
  subscriptions.Add(MSG_FAST_FORWARD_WORKER_COUNT, {this, &UISystemShop_TriggerPackControl::OnRedWorkDead});
  subscriptions.Add(MSG_COIN_EVOLUTION_VALUE, {this, &UISystemShop_TriggerPackControl::OnCoinEvolution});
  subscriptions.Add(MSG_ACTIVITY_CHANGE_STATE, {this, &UISystemShop_TriggerPackControl::OnActivityStart});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_TRIGGERPACK_PhysicalTurntableState,
                    {this, &UISystemShop_TriggerPackControl::PhysicalTurntableStateChange});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_TRIGGERPACK_BuyPhysicalTimesWithHeroicGold,
                    {this, &UISystemShop_TriggerPackControl::BuyPhysicalTimesWithHeroicGold_TimesChanged});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_TRIGGERPACK_NotPurchase_FormOpeningToClosingOfThePhysicalStore,
                    {this, &UISystemShop_TriggerPackControl::NotPurchase_FormOpeningToClosingOfThePhysicalStore});
  // The lambda drops the obtain path, for which the handler has no parameter.
  subscriptions.Add(MSG_BI_EVENT_CURRENCY, {this, [this](int64_t type, int change, BI::ObtainPath, int current) {
                                              OnCurrencyValueChanged_physical(type, change, current);
                                            }});
  // One level change goes to two handlers, because it can satisfy a lower bound in one trigger and
  // an upper bound in another.
  subscriptions.Add(MSG_HEROIC_INSTANCE_LEVEL_CHANGED,
                    {this, &UISystemShop_TriggerPackControl::OnHeroicLevelChanged_lessN});
  subscriptions.Add(MSG_HEROIC_INSTANCE_LEVEL_CHANGED,
                    {this, &UISystemShop_TriggerPackControl::OnHeroicLevelChanged_moreN});
  subscriptions.Add(MSG_UI_SYSTEMSHOP_TRIGGERPAC_MERGEARTICLE,
                    {this, &UISystemShop_TriggerPackControl::OnMergeArticle});
  subscriptions.Add(MSG_PETSEDEN_LEVEL_CHANGED, {this, &UISystemShop_TriggerPackControl::OnPetsEdenLevelChanged_moreN});
  subscriptions.Add(MSG_HUD_START_FELL, {this, &UISystemShop_TriggerPackControl::OnClickFellButton});
  // A diamond trigger may fire on entering the map.
  if (const Ptr<Player> player = CurrentPlayer(); player && player->coin)
    OnCoinEvolution(kDiamond, player->coin->Diamond(), 0);
  // Countdowns go on from their saved start times, so one that ran out while no timer was set is
  // due at once.
  StartChangelessCountDown(-1);
}

void UISystemShop_TriggerPackControl::RemoveListeners() {
  subscriptions.Clear();
  // The timers belong to the scheduler and not to the subscriptions, so they need their own stop,
  // or CountdownOver could still run after the listeners are gone.
  StopChangelessCountDown(-1);
}

void UISystemShop_TriggerPackControl::Update() {
  // While the layer is empty the queue is left alone, since SendTriggerMsg would only put the
  // message back at its end.
  if (m_triggerMsgQueue.empty() || SystemShopUserLayerData.CurrentUserLayer_PackIDs_TriggerPack().empty()) return;
  // Copied and removed before sending: the pop destroys the front element, and SendTriggerMsg may
  // itself add to this queue.
  const TriggerMsg message = m_triggerMsgQueue.front();
  m_triggerMsgQueue.pop_front();
  SendTriggerMsg(message.triggerID, message.triggerType);
}

// The result is a reference to one member list that the next call clears. A caller that sends
// messages while walking it has to take a copy, as SendTriggerMsg and SendTriggerMsg_GM do.
const std::vector<int>& UISystemShop_TriggerPackControl::GetPackIDsByTriggerID(int triggerID) {
  m_packIDsByTriggerID.clear();
  const std::string text = std::to_string(triggerID);
  for (const int pack : SystemShopControl.GetAllTriggerPackIDs_CurrentRank()) {
    const UISystemShopTableData* row = SystemShopData.SystemShopTableDataDic().Find(pack);
    if (row && !row->LogicalExpression.empty() && row->LogicalExpression.find(text) != std::string::npos)
      m_packIDsByTriggerID.push_back(pack);
  }
  return m_packIDsByTriggerID;
}

// The finished flag has to be cleared before the start. With the flag still set,
// StartChangelessCountDown would send the trigger again at once instead of setting a timer.
void UISystemShop_TriggerPackControl::RestartCountdown(int triggerID) {
  if (SystemShop_TriggerPack* packs = TriggerPack()) packs->SetFinishdOnePeriodValue(triggerID, false);
  StartChangelessCountDown(triggerID);
}

// Example: trigger 5 fires and a pack has the expression "5&7". Operand 5 holds because it equals
// the fired id, and the queries decide about 7. If 7 holds as well, the pack is shown and counted,
// then 7 is announced and after it 5. If 7 does not hold, nothing is shown or announced for that
// pack.
void UISystemShop_TriggerPackControl::SendTriggerMsg(int triggerID, TriggerType triggerType) {
  // The message is deferred rather than lost: Update sends it again once the layer has trigger
  // packs.
  if (SystemShopUserLayerData.CurrentUserLayer_PackIDs_TriggerPack().empty()) {
    m_triggerMsgQueue.push_back({triggerID, triggerType});
    return;
  }
  SystemShop_TriggerPack* packs = TriggerPack();
  if (!packs) return;
  const int level = SystemShopControl.CurrentLevelID();
  // A copy, because the notifications and restarts in the loop may lead back into
  // GetPackIDsByTriggerID, which overwrites the shared list.
  const std::vector<int> candidates = GetPackIDsByTriggerID(triggerID);
  for (const int pack : candidates) {
    const UISystemShopTableData* row = SystemShopData.SystemShopTableDataDic().Find(pack);
    if (!row || !packs->CanTriggerPackOrNot(pack)) continue;
    if (!LRPFunction.Calculate(row->LogicalExpression, triggerID)) continue;
    // Packs with a running time or without end are shown through a message, and -2 opens the
    // window directly. Any other value, such as 0, shows nothing, yet the pack is still counted as
    // triggered below.
    if (row->EffectiveTime == -1 || row->EffectiveTime > 0) {
      // Reaching the showing limit ends the whole call: later candidates are not tried, and this
      // pack announces no trigger.
      if (packs->IsLimitByShowingCount_Common(level, pack)) return;
      // Counted before the message goes out, so listeners already find the new count.
      packs->ShowPackOnceTime_Common(pack);
      Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TRIGGERPACK, pack);
    } else if (row->EffectiveTime == -2) {
      const Ptr<UITriggerPackModel> model = Make<UITriggerPackModel>();
      model->packId = pack;
      model->toCache = true;
      UIManager::GetInstance().Open(UIDefine::UITriggerPackView, model);
    }
    packs->TriggerPackOnceTime(pack);
    using Symbol = UISystemShopTableData::eLogicalSymbolType;
    // An expression with only & holds only when all its operands do, so the others are announced
    // along with the trigger that fired; a mixed expression is treated the same way. With only |,
    // or with a single id, just the fired trigger is announced.
    if (row->logicalSymbolType == Symbol::Pure_and || row->logicalSymbolType == Symbol::Combin) {
      for (const std::string& text : row->triggerID_multiple) {
        const std::optional<int> other = TryParseInt(text);
        // The fired trigger is left out here because it is announced after this loop; an operand
        // that is not a number has no trigger row to announce.
        if (!other || *other == triggerID) continue;
        // The message carries the kind of the trigger that fired, not that of the other one. After
        // a stamina shortage, a listener that tests the kind therefore sees the shortage under
        // both ids.
        Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TRIGGER_ONE_PACK, *other, triggerType);
        const UISystemShopTriggerTableData* trigger = SystemShopTriggerData.TriggerTableDatas().Find(*other);
        // Only the first condition is looked at, so a trigger counts as a countdown here when that
        // condition is one.
        if (trigger && !trigger->subTriggerList.empty() &&
            trigger->subTriggerList.front().triggerType == TriggerType::ChangelessCountDown)
          RestartCountdown(*other);
      }
    }
    // Sent once for each pack that got this far. When no pack does, nothing is announced, and
    // after a stamina shortage the stamina offer control goes on to its own offers.
    Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TRIGGER_ONE_PACK, triggerID, triggerType);
    // A countdown begins anew only after a pack has used it. Until then its finished flag stays
    // set, and QueryChangelessCD keeps answering true for other expressions.
    if (triggerType == TriggerType::ChangelessCountDown) RestartCountdown(triggerID);
  }
}

bool UISystemShop_TriggerPackControl::CheckTriggerCondition(int triggerID, int userdata) {
  // The fired trigger holds without a query. Several kinds depend on this, since their queries
  // always answer false and they can hold only at the moment of their event.
  if (triggerID == userdata) return true;
  const UISystemShopTriggerTableData* trigger = SystemShopTriggerData.TriggerTableDatas().Find(triggerID);
  if (!trigger) return false;
  // The conditions of one trigger are alternatives: the first that holds is enough, and a kind
  // without a query is passed over.
  for (const SubTrigger& sub : trigger->subTriggerList) {
    const Query* query = ActiveQueryFunctionDic.Find(sub.triggerType);
    if (query && (*query)(triggerID, sub.triggerParameter1, sub.triggerParameter2)) return true;
  }
  return false;
}

// Countdown triggers.

void UISystemShop_TriggerPackControl::StartChangelessCountDown(int triggerID) {
  // An id of -1 stands for all countdown triggers. Their old timers are cancelled first, so that
  // none runs beside its replacement.
  if (triggerID == -1) StopChangelessCountDown(-1);
  SystemShop_TriggerPack* packs = TriggerPack();
  if (!packs) return;
  const std::vector<int> ids = triggerID == -1
                                   ? SystemShopTriggerData.GetTriggerIDsBy_TriggerType(TriggerType::ChangelessCountDown)
                                   : std::vector<int>{triggerID};
  for (const int id : ids) {
    const UISystemShopTriggerTableData* trigger = SystemShopTriggerData.TriggerTableDatas().Find(id);
    if (!trigger) continue;
    const HeroicInstanceTriggerPackData::ChangelessCDData& record = packs->GetPeriodTriggerData(id);
    // The period ended earlier but no pack has used it yet, so the trigger is offered again right
    // away and needs no timer.
    if (record.FinishdOnePeriod) {
      SendTriggerMsg(id, TriggerType::ChangelessCountDown);
      continue;
    }
    // With a start at 1000, a length of 300 and the time at 1200, 100 seconds remain and the timer
    // gets 100000 milliseconds. At 1500 the result is -200, which is raised to 0 so that the timer
    // is due at once. The lambda copies the id, because it runs after this loop has ended.
    const int64_t seconds = record.StartTime_PeriodTrigger + trigger->ChangelessCD - TimeHelper::GetTimeStamp(false);
    const int timer =
        Scheduler::GetInstance().Schedule(std::max<int64_t>(0, seconds) * 1000,
                                          {this, [this, id] { CountdownOver(id); }}, TimeType::LocalTimeIngorePause);
    // The timer's number is kept so that StopChangelessCountDown can cancel it.
    _schedulerIDList.Set(id, timer);
  }
}

void UISystemShop_TriggerPackControl::StopChangelessCountDown(int triggerID) {
  Scheduler& scheduler = Scheduler::GetInstance();
  if (triggerID == -1) {
    for (const auto& [id, timer] : _schedulerIDList) scheduler.Unschedule(timer);
    _schedulerIDList.Clear();
  } else if (const int* timer = _schedulerIDList.Find(triggerID)) {
    // The timer is read before the entry is removed, because the pointer leads into the list
    // itself.
    scheduler.Unschedule(*timer);
    _schedulerIDList.Remove(triggerID);
  }
}

void UISystemShop_TriggerPackControl::CountdownOver(int triggerID) {
  // The flag is set before sending. If no pack passes now, the finished period is remembered for
  // later expressions and for the next start. If one does pass, SendTriggerMsg clears the flag
  // through RestartCountdown, and setting it afterwards would undo that.
  if (SystemShop_TriggerPack* packs = TriggerPack()) packs->SetFinishdOnePeriodValue(triggerID, true);
  SendTriggerMsg(triggerID, TriggerType::ChangelessCountDown);
}

// Shows the packs of a trigger on demand, and only with both debug switches on. It evaluates no
// expression and does not ask CanTriggerPackOrNot, but it keeps to the showing limit. It neither
// counts the pack as triggered nor announces a trigger, so no countdown restarts.
void UISystemShop_TriggerPackControl::SendTriggerMsg_GM(int triggerID) {
  if (!GameConstants::DEBUG_MODEL || !GameConstants::DEBUG_MODEL_GM) return;
  SystemShop_TriggerPack* packs = TriggerPack();
  if (!packs) return;
  // Copied for the same reason as in SendTriggerMsg: showing a pack runs listeners.
  const std::vector<int> candidates = GetPackIDsByTriggerID(triggerID);
  for (const int pack : candidates) {
    const UISystemShopTableData* row = SystemShopData.SystemShopTableDataDic().Find(pack);
    if (!row) break;
    if (row->EffectiveTime == -1 || row->EffectiveTime > 0) {
      if (packs->IsLimitByShowingCount_Common(SystemShopControl.CurrentLevelID(), pack)) break;
      packs->ShowPackOnceTime_Common(pack);
      Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TRIGGERPACK, pack);
    } else if (row->EffectiveTime == -2) {
      const Ptr<UITriggerPackModel> model = Make<UITriggerPackModel>();
      model->packId = pack;
      UIManager::GetInstance().Open(UIDefine::UITriggerPackView, model);
    }
  }
}

// The events.

void UISystemShop_TriggerPackControl::FireMatching(TriggerType type,
                                                   const std::function<bool(const SubTrigger&)>& test) {
  // The ids are gathered first and sent after the walk, so no listener or window code runs while
  // the table is being iterated.
  std::vector<int> fired;
  for (const auto& [id, trigger] : SystemShopTriggerData.TriggerTableDatas()) {
    for (const SubTrigger& sub : trigger.subTriggerList) {
      if (sub.triggerType == type && test(sub)) {
        fired.push_back(id);
        // One passing condition is enough, so a trigger with two that pass is still sent once.
        break;
      }
    }
  }
  for (const int id : fired) SendTriggerMsg(id, type);
}

// The cloud group is the first parameter and its level the second, in the event and in the query alike.
void UISystemShop_TriggerPackControl::OnPlotUnlock(int levelId, int groupId) {
  FireMatching(TriggerType::UnlockPlotGroup, [&](const SubTrigger& sub) {
    return sub.triggerParameter1 == groupId && sub.triggerParameter2 == levelId;
  });
}

bool UISystemShop_TriggerPackControl::QueryUnlockPlotGroup(int, int groupId, int levelId) const {
  const Ptr<ILevelCacheProxy>& levels = GameServer::GetInstance().levelPersist;
  // Missing level data counts as not unlocked, so the expression does not hold on a guess.
  if (!levels) return false;
  const Ptr<Persistence::Level> level = levels->GetLevel(levelId);
  if (!level || !level->dataController) return false;
  const std::vector<int>& unlocked = level->dataController->unlockedGroupIds();
  return std::ranges::find(unlocked, groupId) != unlocked.end();
}

void UISystemShop_TriggerPackControl::OnCompleteTask(int levelId, int taskId) {
  // Tasks of other maps are ignored, even when their id equals a condition's parameter.
  if (levelId != GameConstants::HeroicInstanceLevelID) return;
  FireMatching(TriggerType::TaskIDFinishedState,
               [&](const SubTrigger& sub) { return sub.triggerParameter1 == taskId; });
}

void UISystemShop_TriggerPackControl::OnWorkerPhysicalNotEngouh(int count) {
  // The parameter is a step: with 3, the counts 3, 6 and 9 fire and 4 does not, while a count of 0
  // passes any step. A step of 0 is ruled out first because the remainder would divide by zero.
  FireMatching(TriggerType::PhysicalNotEnoughTimes,
               [&](const SubTrigger& sub) { return sub.triggerParameter1 != 0 && count % sub.triggerParameter1 == 0; });
}

void UISystemShop_TriggerPackControl::OnRedWorkDead(int count) {
  // Uses the same step test as the stamina shortage, and also needs that no fast forward building
  // stands.
  FireMatching(TriggerType::RedWorkerDead_And_NotAnotherRedWorker, [&](const SubTrigger& sub) {
    return sub.triggerParameter1 != 0 && count % sub.triggerParameter1 == 0 && NoFastForwardBuilding();
  });
}

// As an operand, the condition tests the present number of article workers in place of the event's
// count. No workers at all passes any step but 0.
bool UISystemShop_TriggerPackControl::QueryRedWorkerDead_And_NotAnotherRedWorker(int, int parameter1, int) const {
  if (parameter1 == 0 || !NoFastForwardBuilding()) return false;
  const Ptr<Player> player = CurrentPlayer();
  return player && player->workerControl && player->workerControl->GetArticleWorkerCount() % parameter1 == 0;
}

void UISystemShop_TriggerPackControl::OnCoinEvolution(int64_t valueType, int current, int previous) {
  // The previous amount is not looked at, so a gain fires as well while the total is under the
  // limit, and RegisterListeners can pass 0 for it. The limit itself does not pass: with 100, 99
  // fires and 100 does not.
  if (valueType == kDiamond) {
    FireMatching(TriggerType::DiamondCountLessThan_N,
                 [&](const SubTrigger& sub) { return current < sub.triggerParameter1; });
  } else if (valueType == kWorkerStamina && current < previous) {
    // Reached only when stamina has dropped; a refill or an unchanged value sends nothing.
    FireMatching(TriggerType::HeroicPhysicalValueChanged, [](const SubTrigger&) { return true; });
  }
}

// Every passing condition of a row fires it once more.
void UISystemShop_TriggerPackControl::OnActivityStart(int activityId, ActivityState state) {
  if (state != ActivityState::START) return;
  std::vector<int> fired;
  for (const auto& [id, trigger] : SystemShopTriggerData.TriggerTableDatas())
    for (const SubTrigger& sub : trigger.subTriggerList)
      if (sub.triggerType == TriggerType::HeroicInstanceActivity && sub.triggerParameter1 == activityId)
        fired.push_back(id);
  for (const int id : fired) SendTriggerMsg(id, TriggerType::HeroicInstanceActivity);
}

void UISystemShop_TriggerPackControl::PhysicalTurntableStateChange(bool canEnter) {
  if (canEnter) return;
  FireMatching(TriggerType::PhysicalTurntableState_CannotEnter, [](const SubTrigger&) { return true; });
}

void UISystemShop_TriggerPackControl::BuyPhysicalTimesWithHeroicGold_TimesChanged(int count) {
  // The limit itself does not pass: with 2, the third purchase is the first to fire, and each
  // later one fires again.
  FireMatching(TriggerType::BuyPhysicalTimesWithHeroicGold_MoreThan_N,
               [&](const SubTrigger& sub) { return count > sub.triggerParameter1; });
}

void UISystemShop_TriggerPackControl::NotPurchase_FormOpeningToClosingOfThePhysicalStore(bool bought) {
  // Only a visit without a purchase fires. Its query always answers false, so in an expression
  // this kind can hold only as the trigger that fired.
  if (bought) return;
  FireMatching(TriggerType::NotPurchase_FormOpeningToClosingOfThePhysicalStore, [](const SubTrigger&) { return true; });
}

void UISystemShop_TriggerPackControl::OnCurrencyValueChanged_physical(int64_t valueType, int, int current) {
  if (valueType != kWorkerStamina) return;
  // Here the limit itself passes, unlike the diamond condition: with 10, a value of 10 already
  // fires.
  FireMatching(TriggerType::CurrentPhysicalValue_LessThan_N,
               [&](const SubTrigger& sub) { return current <= sub.triggerParameter1; });
}

void UISystemShop_TriggerPackControl::OnHeroicLevelChanged_lessN(int, int current) {
  // The bound is inclusive: with 5, levels 5 and below fire.
  FireMatching(TriggerType::HeroicLevel_LessThan_N,
               [&](const SubTrigger& sub) { return current <= sub.triggerParameter1; });
}

void UISystemShop_TriggerPackControl::OnHeroicLevelChanged_moreN(int, int current) {
  // Also inclusive, and the old level is ignored: with 5, the change to 5 fires and so does every
  // later change that ends at 5 or above.
  FireMatching(TriggerType::HeroicLevel_MoreThan_N,
               [&](const SubTrigger& sub) { return current >= sub.triggerParameter1; });
}

void UISystemShop_TriggerPackControl::OnPetsEdenLevelChanged_moreN(int, int current) {
  FireMatching(TriggerType::PetsEdenLevel_MoreThan_N,
               [&](const SubTrigger& sub) { return current >= sub.triggerParameter1; });
}

void UISystemShop_TriggerPackControl::OnClickFellButton() {
  FireMatching(TriggerType::ClickFellingButton, [](const SubTrigger&) { return true; });
}

void UISystemShop_TriggerPackControl::OnMergeArticle(int articleId) {
  // The current map chooses the kind of condition; a merge on any other map fires nothing.
  const int level = SystemShopControl.CurrentLevelID();
  if (level == GameConstants::PetsEdenLevelID)
    OnMergeArticle_logic(articleId, TriggerType::Article_OfThisID_IsMerged_InPetsEden);
  else if (level == GameConstants::HeroicInstanceLevelID)
    OnMergeArticle_logic(articleId, TriggerType::Article_OfThisID_IsMerged_InLevel9998);
}

// Skips the map test of OnMergeArticle, so the caller answers for the merge belonging to this
// kind.
void UISystemShop_TriggerPackControl::OnMergeArticle_PetsEden(int articleId) {
  OnMergeArticle_logic(articleId, TriggerType::Article_OfThisID_IsMerged_InPetsEden);
}

void UISystemShop_TriggerPackControl::OnMergeArticle_Level9998(int articleId) {
  OnMergeArticle_logic(articleId, TriggerType::Article_OfThisID_IsMerged_InLevel9998);
}

// A condition's parameters select one of three cases. With -1 and -1 any merge fires; with -1 and
// 3 any article counts, and the trigger fires once its count reaches 3; with 20 and -1 only a
// merge of article 20 fires. A particular article together with a number other than -1 matches
// none of them.
void UISystemShop_TriggerPackControl::OnMergeArticle_logic(int articleId, TriggerType type) {
  SystemShop_TriggerPack* packs = TriggerPack();
  std::vector<int> fired;
  for (const auto& [id, trigger] : SystemShopTriggerData.TriggerTableDatas()) {
    for (const SubTrigger& sub : trigger.subTriggerList) {
      if (sub.triggerType != type) continue;
      if (sub.triggerParameter1 == -1 && sub.triggerParameter2 == -1) {
        fired.push_back(id);
      } else if (sub.triggerParameter1 == -1) {
        // Without the player's pack data there is nowhere to count, so this condition is passed
        // over while the others are still tested.
        if (!packs) continue;
        // The present merge is added before the comparison, so with 3 the third merge fires and
        // not the fourth.
        packs->AddMergeTimesOfAnyArticle(id);
        if (packs->GetMergeTimesOfAnyArticle(id) >= sub.triggerParameter2) {
          packs->TriggerOnceTime_MergeTimesOfAnyArticle(id);
          fired.push_back(id);
        }
      } else if (sub.triggerParameter1 == articleId && sub.triggerParameter2 == -1) {
        fired.push_back(id);
        break;
      }
    }
  }
  // Sent only after the walk, so the counts of all triggers include this merge before any pack
  // reacts to it.
  for (const int id : fired) SendTriggerMsg(id, type);
}

// Whether a trigger of each kind holds now, for the other triggers of an expression. The parameters are the
// condition's two.

bool UISystemShop_TriggerPackControl::QueryTaskFinish(int, int parameter1, int) const {
  const Ptr<Player> player = CurrentPlayer();
  return player && player->newHomeTaskControl && player->newHomeTaskControl->CheckTaskIsFinished(parameter1);
}

// A shortage is a moment and not a lasting state, so it never holds as an operand beside another
// trigger. It can hold only when it is the trigger that fired, which CheckTriggerCondition accepts
// before it asks a query.
bool UISystemShop_TriggerPackControl::QueryPhysicalNotEnoughTimes(int, int, int) const { return false; }

// Keeps the strict comparison of OnCoinEvolution, so that event and operand agree at the limit.
bool UISystemShop_TriggerPackControl::QueryDiamondCountLessThan_N(int, int parameter1, int) const {
  const Ptr<Player> player = CurrentPlayer();
  return player && player->coin && player->coin->Diamond() < parameter1;
}

// The flag stays set until RestartCountdown clears it, so a finished countdown can still complete
// an expression that another trigger fires later.
bool UISystemShop_TriggerPackControl::QueryChangelessCD(int triggerID, int, int) const {
  SystemShop_TriggerPack* packs = TriggerPack();
  return packs && packs->GetPeriodTriggerData(triggerID).FinishdOnePeriod;
}

// The stamina shop's saved day answers, also before it has announced anything since the game started.
bool UISystemShop_TriggerPackControl::QueryPhysicalTurntableState_CannotEnter(int, int, int) const {
  const Ptr<Player> player = CurrentPlayer();
  return player && player->workerPhysicalShopControl && !player->workerPhysicalShopControl->_DialIsCanEntry();
}

// Strict like its event handler: with 2, it holds from the third purchase on.
bool UISystemShop_TriggerPackControl::QueryBuyPhysicalTimesByHeroicGold_MoreThan_N(int, int parameter1, int) const {
  const Ptr<Player> player = CurrentPlayer();
  return player && player->workerPhysicalShopControl && parameter1 < player->workerPhysicalShopControl->_BuyTimes();
}

// Inclusive like its event handler, so a value equal to the parameter holds.
bool UISystemShop_TriggerPackControl::QueryCurrentPhysicalValue_LessThan_N(int, int parameter1, int) const {
  const Ptr<Player> player = CurrentPlayer();
  return player && player->workerPhysicalControl && player->workerPhysicalControl->_WorkerPhysical() <= parameter1;
}

bool UISystemShop_TriggerPackControl::QueryNotPurchase_FormOpeningToClosingOfThePhysicalStore(int, int, int) const {
  return false;
}

// The bound has to stay inclusive, as in OnHeroicLevelChanged_moreN; otherwise a level equal to
// the parameter would pass as event and fail as operand.
bool UISystemShop_TriggerPackControl::QueryHeroicLevel_MoreThan_N(int, int parameter1, int) const {
  const Ptr<Player> player = CurrentPlayer();
  return player && player->scoreSystem && player->scoreSystem->HeroicInstanceLevel() >= parameter1;
}

bool UISystemShop_TriggerPackControl::QueryHeroicLevel_LessThan_N(int, int parameter1, int) const {
  const Ptr<Player> player = CurrentPlayer();
  return player && player->scoreSystem && player->scoreSystem->HeroicInstanceLevel() <= parameter1;
}

// Only the start of an activity counts: one that is already running does not make this operand
// hold.
bool UISystemShop_TriggerPackControl::QueryHeroicInstanceActivity(int, int, int) const { return false; }

bool UISystemShop_TriggerPackControl::QueryHeroicPhysicalValueChanged(int, int, int) const { return false; }

// A merge of any article holds once the trigger's count has reached the second parameter; a merge of one
// particular article never holds afterwards.
bool UISystemShop_TriggerPackControl::QueryArticleOfThisIDIsMerged_InPetsEden(int triggerID, int parameter1,
                                                                              int parameter2) const {
  // With -1 and 3 the answer turns true once three merges are counted. With -1 and -1 it is true
  // even without pack data, because the data is asked only for a count.
  SystemShop_TriggerPack* packs = TriggerPack();
  return parameter1 == -1 && (parameter2 == -1 || (packs && packs->GetMergeTimesOfAnyArticle(triggerID) >= parameter2));
}

bool UISystemShop_TriggerPackControl::QueryPetsEdenLevel_MoreThan_N(int, int parameter1, int) const {
  const Ptr<Player> player = CurrentPlayer();
  return player && player->scoreSystem && player->scoreSystem->PetsEdenLevel() >= parameter1;
}

bool UISystemShop_TriggerPackControl::QueryArticleOfThisIDIsMerged_InLevel9998(int triggerID, int parameter1,
                                                                               int parameter2) const {
  // Merges are counted by trigger id and not by map, so the same test serves both kinds.
  return QueryArticleOfThisIDIsMerged_InPetsEden(triggerID, parameter1, parameter2);
}

// A click leaves no state to ask about, so it holds only as the trigger that fired.
bool UISystemShop_TriggerPackControl::QueryClickFellingButton(int, int, int) const { return false; }

}  // namespace fern
