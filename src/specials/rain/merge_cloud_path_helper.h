#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace fern {

// A quarter turn of cells about the origin.
enum class Vector2RotationEnum { Rotation_0, Rotation_90, Rotation_180, Rotation_270 };

// What a list of cells can be made to do. Every list operation changes its list in place.
class IVector2IntListAlgorithm {
 public:
  virtual ~IVector2IntListAlgorithm() = default;
  // By x, then by y.
  virtual void Sort(std::vector<Cell>& list) const = 0;
  // Keeps the last of each cell, in order.
  virtual void TrimRepeat(std::vector<Cell>& list) const = 0;
  virtual void Rotation(std::vector<Cell>& list, Vector2RotationEnum rotation) const = 0;
  virtual Cell Rotation(Cell cell, Vector2RotationEnum rotation) const = 0;
  // Sorts the list and moves its smallest cell to (0, 0); gives that cell.
  virtual Cell NormalizeToZeroByOrder(std::vector<Cell>& list) const = 0;
  virtual void ListReduceOffset(std::vector<Cell>& list, Cell offset) const = 0;
  virtual void ListAddOffset(std::vector<Cell>& list, Cell offset) const = 0;
  virtual bool ListEqual(const std::vector<Cell>& left, const std::vector<Cell>& right) const = 0;
};

class Vector2IntListAlgorithm final : public IVector2IntListAlgorithm {
 public:
  // 1, -1 or 0 as left comes after, before or with right.
  static int SortVector2IntList(Cell left, Cell right);

  void Sort(std::vector<Cell>& list) const override;
  void TrimRepeat(std::vector<Cell>& list) const override;
  void Rotation(std::vector<Cell>& list, Vector2RotationEnum rotation) const override;
  Cell Rotation(Cell cell, Vector2RotationEnum rotation) const override;
  Cell NormalizeToZeroByOrder(std::vector<Cell>& list) const override;
  void ListReduceOffset(std::vector<Cell>& list, Cell offset) const override;
  void ListAddOffset(std::vector<Cell>& list, Cell offset) const override;
  bool ListEqual(const std::vector<Cell>& left, const std::vector<Cell>& right) const override;
};

// The effect that goes with the paths of one merge. An empty name is none.
struct MergeCloudEffect {
  std::string Name;
  Cell Anchor{0};
};

// Where the merge clouds of one merge come up: the merged cells are matched, turned a quarter at a time, against the
// shapes that rain is drawn for, and the drawn paths are laid over them.
class MergeCloudPathHelper {
 public:
  MergeCloudPathHelper();

  // Drops repeated cells; a merge of bigger articles rains from its merge cell alone.
  void ProcessCells(std::vector<Cell>& toProcess, bool is1x1, Cell not1x1Cell) const;
  // The paths for that cloud's row, or nothing when the cells have no shape that rain is drawn for. Sorts the cells.
  std::optional<std::vector<std::vector<Cell>>> GetPath(int cloudID, std::vector<Cell>& cells, bool is1x1,
                                                        MergeCloudEffect& effect);
  // "Case1" to "Case10"; empty when no shape matches.
  std::string GetConfigString(bool is1x1, const std::vector<Cell>& cells);
  // The paths of that drawing laid over the cells; none when its shape does not fit them.
  std::vector<std::vector<Cell>> GetPath(int configID, std::vector<Cell>& cells, MergeCloudEffect& effect);

 private:
  void InitConfigShapes();

  std::unique_ptr<IVector2IntListAlgorithm> iAlgorithm;
  std::vector<std::vector<Cell>> configShapes;
  // Scratch lists, reused by every call.
  std::vector<Cell> tempPermutation;
  std::vector<Cell> tempNormalizedCells;
  std::vector<Cell> tempCells;
};

}  // namespace fern
