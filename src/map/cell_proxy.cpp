/*
 * Keeps a cell's live state and pollution in step with its saved record. Loading fills the two
 * monitors from the record before BindListener attaches the handlers; from then on a change is
 * copied into the record and announced. The total has no monitor and goes straight to the record,
 * which must exist by then.
 */
#include "map/cell_proxy.h"

#include "base/format.h"
#include "map/asset/level_configuration.h"
#include "map/cell_model_data.h"
#include "map/messages.h"
#include "platform/app/log.h"

namespace fern {

// The counter moves before the write, and even when the value stays the same, so whatever the
// write sets off already sees a new count.
void CellStateMonitor::SetData(CellState value) {
  ++CellProxy::stateChanges;
  MonitorData::SetData(value);
}

CellProxy::CellProxy(Cell cell, const CellData& cellConfig)
    : coordinate(cell), config(cellConfig), cure(cellConfig.infectedCure) {
  CellsChanged();
}

CellProxy::~CellProxy() { CellsChanged(); }

void CellProxy::FirstCreateData() {
  data = Make<CellModelData>();
  data->coordinate.Value = coordinate;
  data->state = config.state;
  data->cure = data->totalCure = config.infectedCure;
  data->cantBeInfected = config.cantBeInfected;
}

void CellProxy::ParseData(const Ptr<CellModelData>& record) {
  data = record;
  // Becoming Normal here also sends the cell through the next check, which clears its amounts.
  if (data->state == CellState::Curing) data->state = CellState::Normal;
  if (data->state == CellState::Normal || data->state == CellState::Serious) {
    data->cure = data->totalCure = 0;
  } else if (data->state == CellState::Infected && data->cure == 0) {
    // Without an amount IsInfected would answer false for an Infected cell, so the authored one is
    // put back.
    data->cure = data->totalCure = config.infectedCure;
  }
  state.SetData(data->state);
  cure.SetData(data->cure);
  MeasureHealed();
}

void CellProxy::BindListener() {
  state.AddValueEvolutionListenner({this, &CellProxy::OnStateChange});
  cure.AddChangeValueListenner({this, &CellProxy::OnCureChange});
}

void CellProxy::OnLoadLevel() {
  if (State() == CellState::Curing) state.SetData(CellState::Normal);
  MeasureHealed();
}

// The state goes first: SetTotalCure reports a zero total only while the cell still reads Locked.
void CellProxy::OnUnlocked() {
  state.SetData(config.state);
  cure.SetData(config.infectedCure);
  SetTotalCure(config.infectedCure);
}

void CellProxy::SerializeRunTimeData() {
  data->state = State();
  data->cure = cure.Data();
}

// A Serious cell is loaded with a cure of 0 and so does not count here.
bool CellProxy::IsInfected() const {
  return State() != CellState::Locked && State() != CellState::Null && cure.Data() > 0;
}

bool CellProxy::CanNotBeInfected() const { return data->cantBeInfected; }

int CellProxy::TotalCure() const { return data->totalCure; }

void CellProxy::SetTotalCure(int value) {
  data->totalCure = value;
  if (value == 0 && State() == CellState::Locked && config.state == CellState::Infected) {
    platform::Log::Error(Format("The locked, infected cell {0} was given no pollution", coordinate));
  }
}

void CellProxy::OnStateChange(CellState current, CellState previous) {
  data->state = current;
  Notify(MSG_CELL_STATE_NOTIFICTION, coordinate, current, previous);
}

void CellProxy::OnCureChange(int value) {
  data->cure = value;
  Notify(MSG_CELL_CURE_CHANGE, coordinate, value);
}

// With a total of 100 and 40 left, 60 had been healed.
void CellProxy::MeasureHealed() {
  initialCureOfShow = State() == CellState::Normal ? 0 : data->totalCure - cure.Data();
}

}  // namespace fern
