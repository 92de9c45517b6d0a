#pragma once

#include <memory>
#include <vector>

#include "base/delegate.h"
#include "base/event.h"
#include "base/geometry.h"
#include "base/object.h"
#include "core/bi_parameters.h"
#include "merge/drops/drop_input_drop_data.h"

namespace fern {

class MergeCloudPathHelper;

// Lets the rain of some merges come up: merge clouds appear over the merged cells at once, and along the paths drawn
// for the merged shape one cell after another. Nothing of it is saved: leaving the map drops the rain still to come.
class MergeCloudGenerateController : public Object {
 public:
  MergeCloudGenerateController();
  ~MergeCloudGenerateController() override;

  // The cloud of that row of the rain table rises from a merge of these cells; each cell rains the drop.
  void GenerateMergeCloud(int cloudId, bool is1x1, const std::vector<Cell>& cells, Cell mergeCell, int dropId);
  void Update(float detalTime);
  void Release() {}

  // Drop requests of a merge (merge id, combo number, request) that come by way of the weather. The level's hub
  // listens; the rain itself reaches the drops through the bus.
  using DropGroupListener = Action<int, int, DropInputDropData>;
  void AddDropGroupEvent(const DropGroupListener& listener) { _onDropGroupEvent.Add(listener); }
  void RemoveDropGroupEvent(const DropGroupListener& listener) { _onDropGroupEvent.Remove(listener); }
  void SendDropGroupEvent(int mergeID, const DropInputDropData& dropInputData, int comboNumber) {
    _onDropGroupEvent(mergeID, comboNumber, dropInputData);
  }

  // Seconds between two cells of one path.
  static constexpr float intervalTime = 0.4f;

 private:
  struct MergeCloudGenerateData {
    int DropID = 0;
    Cell Pos{0};
    float NeedTime = 0;  // until it rains
  };

  std::vector<MergeCloudGenerateData> toGenerates;
  std::unique_ptr<MergeCloudPathHelper> pathHelper;
  Event<void(int, int, DropInputDropData)> _onDropGroupEvent;
  BIParameters biParas;
};

}  // namespace fern
