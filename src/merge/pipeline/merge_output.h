#pragma once

#include <limits>
#include <vector>

#include "base/event.h"
#include "base/geometry.h"
#include "merge/pipeline/merge_table_row_data.h"

namespace fern {

class FixedRandom;
struct DropEntityData;
struct DropInputDropData;

// Decides what a finished merge yields, on one map, and hands it to its listeners to be placed.
class MergeOutput : public Object {
 public:
  // Merge id, combo number, and one article or one drop group.
  using DropArticleListener = Action<int, int, DropEntityData>;
  using DropGroupListener = Action<int, int, DropInputDropData>;
  // The cloud's drop id, whether the merged articles cover one cell each, their cells, the merge's cell.
  using MergeCloudListener = Action<int, bool, std::vector<Cell>, Cell>;

  struct MergeCount {
    int mergeTimes = 0;
    int returnCount = 0;
  };

  explicit MergeOutput(const Ptr<FixedRandom>& random);
  // Lets go of the map's generator when the map is left; nothing may be output after it.
  void Destroy() { fixedRandom = nullptr; }

  // The count rule: three make one and five make two.
  static MergeCount GetMergeCount(int originCount);
  static int GetReturnCount(int total) { return GetMergeCount(total).returnCount; }
  // Whether every row that the output would read can be parsed. The search refuses a group for which it cannot, so that
  // nothing is consumed for nothing.
  static bool CanOutput(int tableId);

  // For articles. The combo number is 1 for the player's own merge; the treasure costs are in the group's order.
  void Output(int mergeID, Cell cell, int articleCount, int infectedCount, int seriousCount, int articleID,
              int comboNumber, const std::vector<int>& treasureList, bool is1x1, const std::vector<Cell>& mergeCells);
  // For creatures.
  void Output(Cell cell, int creatureCount, int creatureID, int comboNumber);
  void OutputCloud(int cloudID, bool is1x1, const std::vector<Cell>& mergeCells, Cell cell) {
    onMergeCloudEvent(cloudID, is1x1, mergeCells, cell);
  }

  void AddDropArticleEvent(const DropArticleListener& listener) { onDropArticleEvent.Add(listener); }
  void AddDropGroupEvent(const DropGroupListener& listener) { onDropGroupEvent.Add(listener); }
  void AddMergeCloudEvent(const MergeCloudListener& listener) { onMergeCloudEvent.Add(listener); }
  void RemoveDropArticleEvent(const DropArticleListener& listener) { onDropArticleEvent.Remove(listener); }
  void RemoveDropGroupEvent(const DropGroupListener& listener) { onDropGroupEvent.Remove(listener); }
  void RemoveMergeCloudEvent(const MergeCloudListener& listener) { onMergeCloudEvent.Remove(listener); }

 private:
  // In real seconds since start-up.
  struct MergeOutputCDItem {
    bool IsInCD(float now) const { return now < timeStamp + cd; }

    float cd = 0;
    float timeStamp = std::numeric_limits<float>::lowest();
  };
  // The merge that is being paid out.
  struct Merged {
    MergeTableRowData row;
    int mergeID = -1;
    Cell cell;
    int rawCount = 0;
    int comboNumber = 1;
    const std::vector<int>* treasures = nullptr;
  };

  void OutputLogic(const Merged& merged);
  void TryOutputStandard(const Merged& merged);
  bool TryOutputDropGroup(const Merged& merged, MergeTableRowData::Roll roll);
  bool TryOutputAdvert(const Merged& merged, float now);
  void OutputCombo(const Merged& merged);
  int RandomTreasureCost(const std::vector<int>& treasures);

  Ptr<FixedRandom> fixedRandom;
  MergeOutputCDItem advertCD;
  MergeOutputCDItem ballCD;
  Event<void(int, int, DropEntityData)> onDropArticleEvent;
  Event<void(int, int, DropInputDropData)> onDropGroupEvent;
  Event<void(int, bool, std::vector<Cell>, Cell)> onMergeCloudEvent;
};

}  // namespace fern
