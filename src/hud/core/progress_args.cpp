/*
 * Builds a progress report from a count, working out the fraction, or from a bare fraction, and
 * copies and prints such reports.
 */
#include "hud/core/progress_args.h"

#include "base/format.h"

namespace fern {

// A total below 1 gives 0 instead of dividing by zero. The fraction is not clamped: 3 of 12 gives
// 0.25, and 5 of 4 gives 1.25.
ProgressArgs::ProgressArgs(int current, int total, int jobPrice)
    : currentNum(current),
      totalNum(total),
      progress(total >= 1 ? static_cast<float>(current) / static_cast<float>(total) : 0),
      price(jobPrice) {}

ProgressArgs::ProgressArgs(float fraction, int jobPrice)
    : currentNum(-1), totalNum(-1), progress(fraction), price(jobPrice) {}

ProgressArgs ProgressArgs::Clone() const {
  ProgressArgs copy = *this;
  copy.currentMagic = 0;
  copy.userData_1 = copy.userData_2 = copy.userData_3 = {};
  return copy;
}

// Leaves out currentMagic, so reports that differ only there print alike, though == tells them
// apart.
std::string ProgressArgs::ToString() const {
  return Format(
      "increaseNum={0}, currentNum={1}, totalNum={2}, progress={3}, price={4}, waitingNum = {5}, isRise = {6}, "
      "userData_1 = {7}, userData_2 = {8}, userData_3 = {9}",
      increaseNum, currentNum, totalNum, progress, price, waitingNum, isRise, userData_1, userData_2, userData_3);
}

}  // namespace fern
