/*
 * Turns the cells of a merge into the paths along which its rain clouds come up. ProcessCells
 * cleans the list, GetConfigString names the case of its shape, the cloud's row gives a drawing
 * for that case, and the second GetPath turns and shifts that drawing onto the cells. Shapes are
 * compared by one rule: sort by x then y, move the smallest cell to the origin, and test the lists
 * for equality. The scratch lists are members, so one helper cannot serve two calls at once.
 */
#include "specials/rain/merge_cloud_path_helper.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/numbers.h"
#include "config/data_center.h"
#include "config/table_row.h"
#include "specials/rain/output_rain_config.h"

namespace fern {
namespace {

// The order in which turns are tried. The first that fits wins, so a square, which fits at every
// turn, is laid at Rotation_0.
constexpr Vector2RotationEnum kRotations[] = {Vector2RotationEnum::Rotation_0, Vector2RotationEnum::Rotation_90,
                                              Vector2RotationEnum::Rotation_180, Vector2RotationEnum::Rotation_270};

// Every merge of articles bigger than one cell.
constexpr int kBigArticlesCase = 10;

const char* RotationName(Vector2RotationEnum rotation) {
  switch (rotation) {
    case Vector2RotationEnum::Rotation_0: return "Rotation_0";
    case Vector2RotationEnum::Rotation_90: return "Rotation_90";
    case Vector2RotationEnum::Rotation_180: return "Rotation_180";
    case Vector2RotationEnum::Rotation_270: return "Rotation_270";
  }
  return "";
}

}  // namespace

int Vector2IntListAlgorithm::SortVector2IntList(Cell left, Cell right) {
  if (left.x != right.x) return left.x > right.x ? 1 : -1;
  if (left.y != right.y) return left.y > right.y ? 1 : -1;
  return 0;
}

void Vector2IntListAlgorithm::Sort(std::vector<Cell>& list) const {
  std::ranges::sort(list, [](Cell a, Cell b) { return SortVector2IntList(a, b) < 0; });
}

// Walks from the back and then reverses what it kept, so the last copy of a cell holds its place:
// A, B, A becomes B, A.
void Vector2IntListAlgorithm::TrimRepeat(std::vector<Cell>& list) const {
  std::vector<Cell> kept;
  for (auto cell = list.rbegin(); cell != list.rend(); ++cell) {
    if (std::ranges::find(kept, *cell) == kept.end()) kept.push_back(*cell);
  }
  list.assign(kept.rbegin(), kept.rend());
}

void Vector2IntListAlgorithm::Rotation(std::vector<Cell>& list, Vector2RotationEnum rotation) const {
  for (Cell& cell : list) cell = Rotation(cell, rotation);
}

Cell Vector2IntListAlgorithm::Rotation(Cell cell, Vector2RotationEnum rotation) const {
  switch (rotation) {
    case Vector2RotationEnum::Rotation_0: return cell;
    // With y pointing up this is a clockwise turn: (1, 0) goes to (0, -1).
    case Vector2RotationEnum::Rotation_90: return {cell.y, -cell.x};
    case Vector2RotationEnum::Rotation_180: return {-cell.x, -cell.y};
    case Vector2RotationEnum::Rotation_270: return {-cell.y, cell.x};
  }
  return cell;
}

// The origin is the first cell in sort order, not the corner of the bounding box, so other cells
// may keep a negative y. Taking the same offset from each cell leaves the list sorted. An empty
// list throws from at().
Cell Vector2IntListAlgorithm::NormalizeToZeroByOrder(std::vector<Cell>& list) const {
  Sort(list);
  const Cell origin = list.at(0);
  ListReduceOffset(list, origin);
  return origin;
}

void Vector2IntListAlgorithm::ListReduceOffset(std::vector<Cell>& list, Cell offset) const {
  for (Cell& cell : list) cell -= offset;
}

void Vector2IntListAlgorithm::ListAddOffset(std::vector<Cell>& list, Cell offset) const {
  for (Cell& cell : list) cell += offset;
}

// Compares position by position, so both lists must have been sorted the same way first.
bool Vector2IntListAlgorithm::ListEqual(const std::vector<Cell>& left, const std::vector<Cell>& right) const {
  return left == right;
}

MergeCloudPathHelper::MergeCloudPathHelper() : iAlgorithm(std::make_unique<Vector2IntListAlgorithm>()) {
  InitConfigShapes();
}

// The shapes in the order of their cases, as a designer draws them.
void MergeCloudPathHelper::InitConfigShapes() {
  configShapes = {
      {{0, 0}, {0, 1}, {1, 0}, {1, 1}},       // a square of four
      {{0, 2}, {0, 1}, {0, 0}, {1, 0}},       // an L
      {{1, 2}, {1, 1}, {1, 0}, {0, 0}},       // the L mirrored
      {{0, 0}, {0, 1}, {0, 2}, {0, 3}},       // a line of four
      {{0, 0}, {1, 0}, {1, 1}, {2, 0}},       // a T
      {{0, 0}, {1, 0}, {1, -1}, {2, -1}},     // an S
      {{0, 0}, {-1, 0}, {-1, -1}, {-2, -1}},  // a Z
      {{0, 0}, {1, 0}, {2, 0}},               // a line of three
      {{0, 0}, {1, 0}, {1, 1}},               // a corner of three
  };
  // Sorted and shifted once here, so that GetConfigString can compare them directly. The Z, for
  // one, becomes (0, 0), (1, 0), (1, 1), (2, 1).
  for (std::vector<Cell>& shape : configShapes) iAlgorithm->NormalizeToZeroByOrder(shape);
}

void MergeCloudPathHelper::ProcessCells(std::vector<Cell>& toProcess, bool is1x1, Cell not1x1Cell) const {
  iAlgorithm->TrimRepeat(toProcess);
  if (!is1x1) toProcess.assign(1, not1x1Cell);
}

// The cells must be free of repeats, since one extra entry makes the lists unequal. Four cells (3,
// 5) to (6, 5) lie along x; turned by 90 and normalized they are (0, 0) to (0, 3), the fourth
// shape, which gives Case4.
std::string MergeCloudPathHelper::GetConfigString(bool is1x1, const std::vector<Cell>& cells) {
  if (!is1x1) return Format("Case{0}", kBigArticlesCase);
  if (cells.empty()) return {};
  for (const Vector2RotationEnum rotation : kRotations) {
    tempCells = cells;
    iAlgorithm->Rotation(tempCells, rotation);
    iAlgorithm->NormalizeToZeroByOrder(tempCells);
    for (size_t n = 0; n < configShapes.size(); ++n) {
      // The position of a shape decides the table column, so reordering the shapes would make them
      // read each other's drawings.
      if (iAlgorithm->ListEqual(tempCells, configShapes[n])) return Format("Case{0}", n + 1);
    }
  }
  return {};
}

std::optional<std::vector<std::vector<Cell>>> MergeCloudPathHelper::GetPath(int cloudID, std::vector<Cell>& cells,
                                                                            bool is1x1, MergeCloudEffect& effect) {
  const std::string caseName = GetConfigString(is1x1, cells);
  // No value means that the shape has no case, and the cells and the effect are then untouched. An
  // empty list of paths means that the drawing chosen for the case did not fit.
  if (caseName.empty()) return std::nullopt;
  const int configID = TableRow("table_weather_rain", cloudID).Int(caseName);
  return GetPath(configID, cells, effect);
}

std::vector<std::vector<Cell>> MergeCloudPathHelper::GetPath(int configID, std::vector<Cell>& cells,
                                                             MergeCloudEffect& effect) {
  std::vector<std::vector<Cell>> paths;
  // Looked up before the cells are checked, so an unknown id throws even for an empty list.
  const OutputWayItem& item = DataCenter::outputRainConfig->GetItem(configID);
  if (cells.empty()) return paths;
  tempNormalizedCells = cells;
  iAlgorithm->NormalizeToZeroByOrder(tempNormalizedCells);
  iAlgorithm->Sort(cells);
  const Cell smallest = cells[0];
  for (const Vector2RotationEnum rotation : kRotations) {
    tempPermutation = item.Permutation;
    iAlgorithm->Rotation(tempPermutation, rotation);
    // The origin is the turned shape's smallest cell. Each path cell below must be shifted by this
    // same amount to keep its place beside the shape.
    const Cell origin = iAlgorithm->NormalizeToZeroByOrder(tempPermutation);
    if (!iAlgorithm->ListEqual(tempPermutation, tempNormalizedCells)) continue;
    for (const std::vector<Cell>& drawn : item.Output) {
      // A copy, since the drawing is shared by later merges. It is turned and shifted but not
      // sorted, as its order is the order of the rain.
      std::vector<Cell> path = drawn;
      iAlgorithm->Rotation(path, rotation);
      iAlgorithm->ListReduceOffset(path, origin);
      // For a shape (0, 0), (1, 0), (2, 0) over cells (4, 7) to (4, 9), the turn by 90 fits with
      // origin (0, -2). The path cell (1, 1) turns to (1, -1), becomes (1, 1) without the origin,
      // and lands on (5, 8).
      iAlgorithm->ListAddOffset(path, smallest);
      paths.push_back(std::move(path));
    }
    effect.Anchor = iAlgorithm->Rotation(item.Anchor, rotation) - origin + smallest;
    effect.Name = item.EffectName + "_" + RotationName(rotation);
    break;
  }
  return paths;
}

}  // namespace fern
