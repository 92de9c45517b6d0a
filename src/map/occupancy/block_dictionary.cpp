/*
 * Stores the sprite id and the whole footprint under each covered cell, so that one cell is enough
 * to find the rest. Add and the single-cell Remove are where blocks changes, and both report to
 * Dump; Replace and the block form of Remove are built on them.
 */
#include "map/occupancy/block_dictionary.h"

#include "base/errors.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "platform/app/clock.h"

namespace fern {

void BlockDictionary::Add(RectInt footprint, int value) {
  if (!IsEmpty(footprint)) throw KeyError(Format("The footprint at {0} is not free", footprint.Min()));
  for (const Cell cell : footprint) {
    blocks[cell] = {value, footprint};
    Dump(cell, "Add", value);
  }
}

void BlockDictionary::Remove(Cell cell) {
  // GetRect returns a copy, so the loop can go on after the entry that it came from is extracted.
  for (const Cell covered : GetRect(cell)) Dump(covered, "Remove", blocks.extract(covered).mapped().value);
}

void BlockDictionary::Remove(RectInt cells) {
  for (const Cell cell : cells) {
    // One removal can free cells that are still to come: if the block lies on a 2x2 footprint, its
    // first cell takes away four, and the others must be skipped because Remove throws for a free
    // cell.
    if (!IsEmpty(cell)) Remove(cell);
  }
}

void BlockDictionary::Replace(RectInt footprint, int value) {
  // Clearing first means that Add finds the cells free, even where an old footprint stuck out
  // beyond the new one.
  Remove(footprint);
  Add(footprint, value);
}

bool BlockDictionary::IsEmpty(RectInt cells) const {
  for (const Cell cell : cells) {
    if (!IsEmpty(cell)) return false;
  }
  return true;
}

bool BlockDictionary::IsVal(Cell cell, int value) const {
  const int* found = Find(cell);
  return found && *found == value;
}

const int* BlockDictionary::Find(Cell cell) const {
  const auto found = blocks.find(cell);
  return found == blocks.end() ? nullptr : &found->second.value;
}

RectInt BlockDictionary::GetRect(Cell cell) const {
  const auto found = blocks.find(cell);
  if (found == blocks.end()) throw KeyError(Format("Nothing stands on {0}", cell));
  return found->second.rect;
}

void BlockDictionary::ShowHistory(Cell cell) const {
  const auto found = histories.find(cell);
  if (found == histories.end()) return;
  for (const std::string& record : found->second) Logger::LogError(record);
}

void BlockDictionary::Dump(Cell cell, const char* message, int value) {
  constexpr size_t kLongestHistory = 20;
  if (!GameConstants::DEBUG_MODEL) return;
  std::deque<std::string>& history = histories[cell];
  // The record's last line would hold the call stack, which this platform cannot give.
  history.push_back(Format("--- dump {0}, time : {1}, FrameCount : {2}, {3} {4} -> {5} At {6}. \n {7}", cell,
                           platform::Clock::Time(), platform::Clock::FrameCount(), message, value,
                           spriteToTableId(value), cell, ""));
  // The 21st record pushes out the oldest, so a cell holds at most 20.
  if (history.size() > kLongestHistory) history.pop_front();
}

}  // namespace fern
