#pragma once

#include <array>

namespace fern {

// One row of the merge table: what merging an article or a creature yields. An id of -1 yields nothing.
struct MergeTableRowData {
  // A drop group and its chance.
  struct Roll {
    int id = -1;
    float rate = 0;
  };
  struct Coin {
    int type = 0;
    int number = 0;
  };

  // Throws ParseError for a missing or malformed row.
  explicit MergeTableRowData(int tableId);

  int ID;
  int Type;  // read, so that a row is whole, but no output depends on it
  int ChainGroupID;
  int ChainNumber;

  // The next member of the chain, and the chance of the one after it in its place.
  int OutputStandardID;
  bool IsOutputStandardSingle;  // once for the whole group, however large
  int OutputStandardCountMin;
  int OutputStandardCountMax;
  float SkipLevelRate;
  int ReturnID;  // read like Type

  // Tried for each merge in the group.
  std::array<Roll, 4> Additional;
  Roll Advertising;
  Roll Ball;
  std::array<Roll, 2> Special;
  std::array<Coin, 2> CommentCoin;

  // Tried once, in a combo.
  std::array<Roll, 2> ComboMergeOutput;

  // Whether the weather buffs apply.
  bool WeatherRain;
  bool WeatherThunder;
};

}  // namespace fern
