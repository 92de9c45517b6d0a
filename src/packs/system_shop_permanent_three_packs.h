#pragma once

#include <cstdint>
#include <vector>

#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

class SystemShopProxy;
class UIPermanentThreePacksData;

// The saved state of the permanent three packs: the 24-hour period and the packs still on offer in it, the running
// replacement, and the days on which the window last opened by itself.
class PermanentThreePacksData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int64_t CD_StartTime = 0;  // 0 or less: no period has begun
  StorageList<int> ShowingPackIDs;
  int64_t CD_StartTime_ReplacePack = -1;  // 0 or less: no replacement runs
  int64_t LastAutoPopUpTime = 0;
  int64_t LastCauseOfPhysicalPopUpTime = 0;
  int LastUserRankID = -1;
};

// The packs that are always on offer to the player's layer on some maps: rebuilt every 24 hours, a bought pack taken
// off when its row asks, and another set offered for a while after a pack that triggers a replacement was bought.
class SystemShop_PermanentThreePacks : public Object {
 public:
  static constexpr int PermanentSystemID = 217;

  explicit SystemShop_PermanentThreePacks(SystemShopProxy& proxy) : proxy(proxy) {}
  ~SystemShop_PermanentThreePacks() override;

  void RegisterEvent();
  void UnregisterEvent();
  void OnReceiveUserRankMsg();
  void OnSystemOpen(int systemId, int64_t timeStamp);
  // Starts or resumes the offer; false until the player's layer is known.
  bool SystemStart(bool& alreadyNotifyUIRefresh);
  // The packs on offer on that map, in the group's order. Read it at once: the next call refills it.
  const std::vector<int>& GetShowingPackIDs(int levelID);
  // Whether its button shows on that map.
  bool IsShowEntryButton(int levelID, bool alreadyKnowSystemOpened) const;
  static bool PermanentThreePacksSystemOpened();
  bool ReceivedUserRankMsg() const;
  bool CheckContainsGiftPackID(int packID) const;
  void BuyPackOnceTime(int packID);
  // Once a local day the window may open by itself, and once because the worker stamina ran out.
  bool IsCouldAutoPopUp() const;
  void AutoPopUpOnceTime();
  bool IsCouldCauseOfPhysicalPopUp() const;
  void CauseOfPhysicalPopUpOnceTime();

  PermanentThreePacksData& Data() const;
  static UIPermanentThreePacksData& TableData();

 private:
  void ReloadAllPacks();
  void ResetCDStartTime();
  void StartSchedule();
  void OnScheduler(int count);
  void StartSchedule_Replace();
  void ReplaceSchedulerCB();
  void ReplacePack_logic(int packID);
  void CancelTimers();
  std::vector<int> ShowingOn(int levelID) const;

  SystemShopProxy& proxy;
  std::vector<int> m_showingPackIDs;
  int m_schedulerID = -1;
  int m_replacePackSchedulerID = -1;
  Subscriptions subscriptions;
};

}  // namespace fern
