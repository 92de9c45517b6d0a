#pragma once

#include "base/ordered_map.h"
#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "core/singleton.h"
#include "map/clouds/check_show_or_hide_function.h"
#include "map/clouds/cloud_show_table_data.h"
#include "ui/core/ui_model.h"

namespace fern {

// What the view of a tapped cloud show is opened with.
class UIModel_CloudShowSystem : public UIModel {
 public:
  explicit UIModel_CloudShowSystem(CloudShowTableData tapped) : row(std::move(tapped)) {}

  CloudShowTableData row;
};

// Decides which cloud shows are visible whenever a map has loaded or the population has changed, and answers their
// taps.
class CloudShowSystem : public SingletonObject<CloudShowSystem> {
 public:
  // The entrance of the new homeland, before and after that has opened.
  static constexpr int HeroicInstanceEntranceID_NotOpened = 1;
  static constexpr int HeroicInstanceEntranceID_Opened = 2;

  // Only the first call does anything.
  void Init();
  void CheckAll();

  // Null for an id without a row.
  const CloudShowTableData* GetCloudShowTableData(int id) const { return rows.Find(id); }
  // False for a show that is unknown, or whose journey does not start here.
  bool OnClickCloudShow(int id);

  // The cloud shows live for the whole run, whoever signs in.
  void ChangeUser() override {}

 private:
  void OnLevelLoadedFunc(int levelId);
  void CoinModifyFunc(int64_t figure, int value);
  Routine CheckAtEndOfFrame();
  Routine TravelToNewHomeland();

  OrderedMap<int, CloudShowTableData> rows;
  CheckShowOrHideFunction checkShowOrHideFunction;
  bool m_alreadyInit = false;
  Ref<RunningRoutine> pendingCheck;
  Subscriptions subscriptions;
};

}  // namespace fern
