#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "base/delegate.h"
#include "base/geometry.h"

namespace fern {

// Sprite ids by cell, kept in whole footprints that never overlap.
class BlockDictionary {
 public:
  // Throws KeyError, changing nothing, unless every cell is free.
  void Add(RectInt footprint, int value);
  // These take away every footprint that they touch, whole. The first throws KeyError for a free cell.
  void Remove(Cell cell);
  void Remove(RectInt cells);
  void Replace(RectInt footprint, int value);

  bool IsEmpty(Cell cell) const { return !blocks.contains(cell); }
  bool IsEmpty(RectInt cells) const;
  bool IsVal(Cell cell, int value) const;
  // Null for a free cell.
  const int* Find(Cell cell) const;
  // Throws KeyError for a free cell.
  RectInt GetRect(Cell cell) const;

  // Logs a cell's latest changes, which are kept only while the debug switch is on.
  void ShowHistory(Cell cell) const;
  Delegate<int(int)> spriteToTableId;

 private:
  struct Block {
    int value = 0;
    RectInt rect;
  };

  void Dump(Cell cell, const char* message, int value);

  std::unordered_map<Cell, Block> blocks;
  std::unordered_map<Cell, std::deque<std::string>> histories;
};

}  // namespace fern
