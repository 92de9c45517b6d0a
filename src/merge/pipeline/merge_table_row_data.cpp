/*
 * Fills one merge row by reading its columns from table_merge by name, while ID comes from the
 * argument.
 */
#include "merge/pipeline/merge_table_row_data.h"

#include "config/table_row.h"

namespace fern {

MergeTableRowData::MergeTableRowData(int tableId) : ID(tableId) {
  const TableRow row("table_merge", tableId);
  // Each helper reads two columns that belong together, so an id keeps its own chance and a coin
  // type its own number.
  const auto roll = [&](std::string_view id, std::string_view rate) { return Roll{row.Int(id), row.Float(rate)}; };
  const auto coin = [&](std::string_view type, std::string_view number) {
    return Coin{row.Int(type), row.Int(number)};
  };

  Type = row.Int("Type");
  ChainGroupID = row.Int("ChainGroupID");
  ChainNumber = row.Int("ChainNumber");
  OutputStandardID = row.Int("OutputStandardID");
  // Flags are stored as integers and only 1 counts as true: 0 and 2 both give false. The weather
  // flags follow the same rule.
  IsOutputStandardSingle = row.Int("OutputStandardSingle") == 1;
  OutputStandardCountMin = row.Int("OutputStandardCountMin");
  OutputStandardCountMax = row.Int("OutputStandardCountMax");
  SkipLevelRate = row.Float("SkipLevelRate");
  ReturnID = row.Int("ReturnID");
  Additional = {roll("AdditionalID_1", "AdditionalRate_1"), roll("AdditionalID_2", "AdditionalRate_2"),
                roll("AdditionalID_3", "AdditionalRate_3"), roll("AdditionalID_4", "AdditionalRate_4")};
  Advertising = roll("AdvertisingDropID", "AdvertisingRate");
  Ball = roll("BallID_1", "BallRate_1");
  Special = {roll("SpecialID_1", "SpecialRate_1"), roll("SpecialID_2", "SpecialRate_2")};
  CommentCoin = {coin("CommentCoinType1", "CommentCoinNumber1"), coin("CommentCoinType2", "CommentCoinNumber2")};
  // The first pair of columns has no number in its name; the second ends in 2. They become entries
  // 0 and 1.
  ComboMergeOutput = {roll("ComboMergeOutputID", "ComboMergeOutputRate"),
                      roll("ComboMergeOutputID2", "ComboMergeOutputRate2")};
  WeatherRain = row.Int("WeatherRain") == 1;
  WeatherThunder = row.Int("WeatherThunder") == 1;
}

}  // namespace fern
