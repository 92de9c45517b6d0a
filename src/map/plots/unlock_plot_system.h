#pragma once

#include "core/singleton.h"
#include "map/plots/unlock_plot_table_data.h"

namespace fern {

class SceneManager;

// Holds the rows of every map's plots, and tells the interface which plots of the open map are still locked.
class UnlockPlotSystem : public SingletonObject<UnlockPlotSystem> {
 public:
  UnlockPlotSystem();

  void SetSceneManager(const Ptr<SceneManager>& scene);
  void ReleaseSceneManager() { m_sceneManager = nullptr; }

  // Null for an id without a row.
  const UnlockPlotTableData* GetTableDataByTableID(std::string_view tableId) const { return rows.Find(tableId); }
  // An id that is no plot of the open map counts as unlocked.
  bool GetGroupHasUnlockOrNot(int groupId) const;
  // How many of the homeland's paid plots are open; -1 while its save is not there.
  int GetUnlockPaymentPlotCount() const;

  void ChangeUser() override { ReleaseSceneManager(); }

 private:
  OrderedMap<std::string, UnlockPlotTableData> rows;
  Ref<SceneManager> m_sceneManager;
};

}  // namespace fern
