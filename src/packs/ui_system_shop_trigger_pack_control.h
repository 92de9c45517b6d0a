/*
 * Judges triggers in two ways: handlers receive game events as they happen, and queries tell
 * whether a condition holds at the moment of asking. Both sides speak in trigger ids and
 * TriggerType, and that pair is what a message in m_triggerMsgQueue carries. The packs of a
 * trigger are asked for separately by id, and countdowns are also started, stopped and ended by
 * id. The shop control and its data tables are held by reference, so they must outlive this
 * object.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "packs/logical_relationship_processing_function.h"
#include "packs/ui_system_shop_trigger_data.h"

namespace fern {

// Forward declarations are enough here because these types appear only as references, pointers or
// by-value parameters of an enum; code that calls into them needs their full headers.
class UISystemShopControl;
class UISystemShopData;
class UISystemShopUserLayerData;
class SystemShop_TriggerPack;
enum class ActivityState;

// Turns game events into offers of trigger packs: an event fires the triggers whose conditions it meets, and each
// fired trigger offers the packs of the player's layer whose expression then holds.
class UISystemShop_TriggerPackControl : public Object {
 public:
  using TriggerType = UISystemShopTriggerTableData::TriggerType;
  // A message left at its defaults has id 0 and type None, so it names no kind of trigger.
  struct TriggerMsg {
    int triggerID = 0;
    TriggerType triggerType = TriggerType::None;
  };

  UISystemShop_TriggerPackControl(UISystemShopControl& control, UISystemShopData& packs,
                                  UISystemShopTriggerData& triggers, UISystemShopUserLayerData& layers);
  ~UISystemShop_TriggerPackControl() override;

  void RegisterListeners();
  void RemoveListeners();
  void Update();

  void SendTriggerMsg(int triggerID, TriggerType triggerType);
  // Hands out a reference rather than a copy, so a caller that keeps the ids across further calls
  // needs its own copy.
  const std::vector<int>& GetPackIDsByTriggerID(int triggerID);
  bool CheckTriggerCondition(int triggerID, int userdata);

  void StartChangelessCountDown(int triggerID);
  void StopChangelessCountDown(int triggerID);
  void CountdownOver(int triggerID);
  void SendTriggerMsg_GM(int triggerID);

  // Forgets what waits for a layer of players, as an account leaves.
  void ClearQueue() { m_triggerMsgQueue.clear(); }
  // Counts waiting messages, not packs: one message names one trigger, whatever number of packs
  // that trigger may offer.
  size_t QueuedCount() const { return m_triggerMsgQueue.size(); }

  // Direct entries of the merge conditions, which nothing else calls.
  void OnMergeArticle_PetsEden(int articleId);
  void OnMergeArticle_Level9998(int articleId);

 private:
  using Query = std::function<bool(int triggerID, int parameter1, int parameter2)>;

  SystemShop_TriggerPack* TriggerPack() const;
  // Fires, once per event, every trigger one of whose conditions of the type passes the test.
  void FireMatching(TriggerType type,
                    const std::function<bool(const UISystemShopTriggerTableData::SystemShopSubTrigger&)>& test);
  void RestartCountdown(int triggerID);

  // The events.
  void OnPlotUnlock(int levelId, int groupId);
  void OnCompleteTask(int levelId, int taskId);
  void OnWorkerPhysicalNotEngouh(int count);
  void OnRedWorkDead(int count);
  // The new value comes before the old one here, while the level handlers below take previous
  // first. The arguments are plain ints, so swapping them still compiles.
  void OnCoinEvolution(int64_t valueType, int current, int previous);
  void OnActivityStart(int activityId, ActivityState state);
  void PhysicalTurntableStateChange(bool canEnter);
  void BuyPhysicalTimesWithHeroicGold_TimesChanged(int count);
  void NotPurchase_FormOpeningToClosingOfThePhysicalStore(bool bought);
  // The middle argument is the difference and the last is the resulting value, unlike
  // OnCoinEvolution, whose last argument is the previous value.
  void OnCurrencyValueChanged_physical(int64_t valueType, int change, int current);
  void OnHeroicLevelChanged_lessN(int previous, int current);
  void OnHeroicLevelChanged_moreN(int previous, int current);
  void OnMergeArticle(int articleId);
  // Takes the trigger type as an argument, so one body can serve merges that belong to different
  // kinds of trigger.
  void OnMergeArticle_logic(int articleId, TriggerType type);
  void OnPetsEdenLevelChanged_moreN(int previous, int current);
  void OnClickFellButton();

  // Whether a trigger of a kind holds now: (trigger id, parameter 1, parameter 2).
  bool QueryTaskFinish(int triggerID, int parameter1, int parameter2) const;
  bool QueryPhysicalNotEnoughTimes(int triggerID, int parameter1, int parameter2) const;
  bool QueryUnlockPlotGroup(int triggerID, int parameter1, int parameter2) const;
  bool QueryRedWorkerDead_And_NotAnotherRedWorker(int triggerID, int parameter1, int parameter2) const;
  bool QueryDiamondCountLessThan_N(int triggerID, int parameter1, int parameter2) const;
  bool QueryChangelessCD(int triggerID, int parameter1, int parameter2) const;
  bool QueryPhysicalTurntableState_CannotEnter(int triggerID, int parameter1, int parameter2) const;
  bool QueryBuyPhysicalTimesByHeroicGold_MoreThan_N(int triggerID, int parameter1, int parameter2) const;
  bool QueryCurrentPhysicalValue_LessThan_N(int triggerID, int parameter1, int parameter2) const;
  bool QueryNotPurchase_FormOpeningToClosingOfThePhysicalStore(int triggerID, int parameter1, int parameter2) const;
  bool QueryHeroicLevel_MoreThan_N(int triggerID, int parameter1, int parameter2) const;
  bool QueryHeroicLevel_LessThan_N(int triggerID, int parameter1, int parameter2) const;
  bool QueryHeroicInstanceActivity(int triggerID, int parameter1, int parameter2) const;
  bool QueryHeroicPhysicalValueChanged(int triggerID, int parameter1, int parameter2) const;
  bool QueryArticleOfThisIDIsMerged_InPetsEden(int triggerID, int parameter1, int parameter2) const;
  bool QueryPetsEdenLevel_MoreThan_N(int triggerID, int parameter1, int parameter2) const;
  bool QueryArticleOfThisIDIsMerged_InLevel9998(int triggerID, int parameter1, int parameter2) const;
  bool QueryClickFellingButton(int triggerID, int parameter1, int parameter2) const;

  // The four references are bound at construction and cannot be pointed elsewhere later, which
  // also rules out assigning one control to another.
  UISystemShopControl& SystemShopControl;
  UISystemShopData& SystemShopData;
  UISystemShopTriggerData& SystemShopTriggerData;
  UISystemShopUserLayerData& SystemShopUserLayerData;
  LogicalRelationshipProcessingFunction LRPFunction;
  // Keyed by type, so a type has at most one query, and triggers of the same type differ only in
  // the id and parameters passed to it.
  OrderedMap<TriggerType, Query> ActiveQueryFunctionDic;
  std::deque<TriggerMsg> m_triggerMsgQueue;
  std::vector<int> m_packIDsByTriggerID;
  OrderedMap<int, int> _schedulerIDList;
  // Members are destroyed in reverse order, so being last this goes first, while the queue and
  // maps the handlers may touch still exist. Add new members above it.
  Subscriptions subscriptions;
};

}  // namespace fern
