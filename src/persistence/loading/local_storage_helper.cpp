/*
 * Reads a few amounts straight from the archive's star and coin tables, without building the
 * features that own them. Any Error thrown on the way is logged and gives the same empty result as
 * a missing archive, so the caller cannot tell the two apart.
 */
#include "persistence/loading/local_storage_helper.h"

#include "base/errors.h"
#include "cloudstore/nv_storage.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "persistence/player/coin_type.h"
#include "persistence/storage_manager.h"

namespace fern {
namespace {

std::optional<ConflictData> ReadSummary() {
  const StorageManager& storage = StorageManager::GetInstance();
  const Ptr<NVSObjectNode> stars = storage.Enquire(GameConstants::STORAGE_TABLE_STAR);
  const Ptr<NVSObjectNode> coinTable = storage.Enquire(GameConstants::STORAGE_TABLE_COIN);
  const Ptr<NVSObjectNode> coins = coinTable ? coinTable->GetNodeByName<NVSObjectNode>("dataDictInt") : nullptr;
  // The coin entries decide whether there is an archive at all; a missing star table only makes
  // the stars 0.
  if (!coins || coins->Count() == 0) return std::nullopt;

  // Entries are keyed by the coin type's number as text, so a type numbered 3 is found under "3".
  const auto amount = [&](CoinTypeEnum type) { return coins->GetBasicByName<int>(ToText(ToNumber(type))).value_or(0); };
  return ConflictData{
      .UpdateTime = NVStorage::LatestUploadTime(),
      .Star = stars ? stars->GetBasicByName<int>("star").value_or(0) : 0,
      .DragonPower = amount(CoinTypeEnum::DragonPower),
      .Diamond = amount(CoinTypeEnum::Diamond),
      .Gold = amount(CoinTypeEnum::Gold),
      .Score_Heroic = amount(CoinTypeEnum::Score_Heroic),
      .Gold_Heroic = amount(CoinTypeEnum::Gold_Heroic),
      .Magic_Heroic = amount(CoinTypeEnum::Magic_Heroic),
  };
}

}  // namespace

std::optional<ConflictData> LocalStorageHelper::GetLocalData() {
  try {
    return ReadSummary();
  } catch (const Error& error) {
    Logger::LogWarning(Logger::StrConcat("本地无存档[", error.what(), "]"));
    return std::nullopt;
  }
}

}  // namespace fern
