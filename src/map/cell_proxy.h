#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "core/util/monitor_data.h"
#include "map/cell_state.h"

namespace fern {

struct CellData;
class CellModelData;

// A cell's live state: every write moves CellProxy::StateChanges.
class CellStateMonitor : public MonitorData<CellState> {
 public:
  using MonitorData::MonitorData;
  void SetData(CellState value);
};

// One cell's live state and pollution, over its saved record. The map's save owns it.
class CellProxy : public Object {
 public:
  CellProxy(Cell cell, const CellData& cellConfig);
  ~CellProxy() override;

  // Moves with every write of any cell's state, and whenever cells are made, go, or are found anew; it never repeats,
  // so that what was read of the cells holds for as long as it stays.
  static uint64_t StateChanges() { return stateChanges; }
  static void CellsChanged() { ++stateChanges; }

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
  CellStateMonitor state{CellState::Uninit};
  MonitorData<int> cure;
  // How much pollution had been healed when the map loaded; the progress bar starts there.
  int initialCureOfShow = 0;

 private:
  friend class CellStateMonitor;

  void OnStateChange(CellState current, CellState previous);
  void OnCureChange(int value);
  void MeasureHealed();

  Ptr<CellModelData> data;
  inline static uint64_t stateChanges = 1;
};

}  // namespace fern
