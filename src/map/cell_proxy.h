#pragma once

#include "base/geometry.h"
#include "core/util/monitor_data.h"
#include "map/cell_state.h"

namespace fern {

struct CellData;
class CellModelData;

// One cell's live state and pollution, over its saved record. The map's save owns it.
class CellProxy : public Object {
 public:
  CellProxy(Cell cell, const CellData& cellConfig);

  // Loading, in this order: a record is made or given, parsed, and then kept up to date.
  void FirstCreateData();
  void SetModelData(const Ptr<CellModelData>& record) { data = record; }
  void ParseData(const Ptr<CellModelData>& record);
  void BindListener();
  // A healing that was cut short counts as finished.
  void OnLoadLevel();

  // The cell takes its authored state.
  void OnUnlocked();
  void SerializeRunTimeData();

  CellState State() const { return state.Data(); }
  bool IsInfected() const;
  bool CanNotBeInfected() const;
  int TotalCure() const;
  void SetTotalCure(int value);
  const Ptr<CellModelData>& GetData() const { return data; }

  const Cell coordinate;
  const CellData& config;
  // Once bound, every write is saved and announced on the bus.
  MonitorData<CellState> state{CellState::Uninit};
  MonitorData<int> cure;
  // How much pollution had been healed when the map loaded; the progress bar starts there.
  int initialCureOfShow = 0;

 private:
  void OnStateChange(CellState current, CellState previous);
  void OnCureChange(int value);
  void MeasureHealed();

  Ptr<CellModelData> data;
};

}  // namespace fern
