/*
 * Chooses the extra crop drop that each level offers, going by the chains in the player's book.
 * CacheConfig builds one entry per table row without asking the book; the first GetCurrentItem
 * does that through Init, which sorts out the complete chains. Later requests recheck the current
 * target and pick another at random once it is complete. ChangeUser rebuilds all entries, so
 * earlier targets are forgotten.
 */
#include "merge/drops/crop_drop_table_data_cache.h"

#include <algorithm>

#include "base/format.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "illustration/illustration_runtime_controller.h"
#include "platform/app/random.h"

namespace fern {
namespace {

constexpr const char* kTable = "table_article_crops";
constexpr int kSlots = 3;

}  // namespace

CropDropItem::CropDropItem(const std::string& levelId, int slot) {
  const TableRow row(kTable, levelId);
  DropID = row.Int(Format("CropsExtraDrop{0}", slot));
  ChainID = row.Int(Format("CropsExtraDrop{0}Group", slot));
}

CropDropLevelData::CropDropLevelData(const std::string& levelId) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    CropDropItem item(levelId, slot);
    // A slot whose drop is 0 or less counts as empty.
    if (item.DropID > 0) nonAchieveList.push_back(item);
  }
}

void CropDropLevelData::Init() {
  const IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
  // curIndex must point into this filtered list, so it takes the size just before the push. With
  // chains that are complete, begun and untouched, in that order, the begun one gets 0, not 1. If
  // none is begun it stays -1, and TryChangeChain picks one.
  std::vector<CropDropItem> open;
  for (const CropDropItem& item : nonAchieveList) {
    if (book.IsOwnedWholeChain(item.ChainID)) {
      achieveList.push_back(item);
      continue;
    }
    // A chain that is begun is the target, the last such one.
    if (book.IsOwnedChain(item.ChainID)) curIndex = static_cast<int>(open.size());
    open.push_back(item);
  }
  nonAchieveList = std::move(open);
  isInit = true;
}

std::optional<CropDropItem> CropDropLevelData::GetCurrentItem() {
  if (!isInit) Init();
  if (nonAchieveList.empty()) return std::nullopt;
  TryChangeChain();
  // TryChangeChain may have just moved the last open chain away, which leaves curIndex at -1.
  if (!PointsIntoList()) return std::nullopt;
  return CropDropItem(nonAchieveList[curIndex].DropID, nonAchieveList[curIndex].ChainID);
}

void CropDropLevelData::TryChangeChain() {
  if (!PointsIntoList()) {
    ChangeChain();
    return;
  }
  if (!IllustrationRuntimeController::Get().IsOwnedWholeChain(nonAchieveList[curIndex].ChainID)) return;
  achieveList.push_back(nonAchieveList[curIndex]);
  nonAchieveList.erase(nonAchieveList.begin() + curIndex);
  // After the erase curIndex points at the next item or past the end, so a new target must be
  // picked.
  ChangeChain();
}

void CropDropLevelData::ChangeChain() {
  if (nonAchieveList.empty()) {
    Logger::LogError("农作物额外掉落：尝试获取新的目标链时，所有链都已经解锁了");
    curIndex = -1;
    return;
  }
  curIndex = platform::Random::Range(0, static_cast<int>(nonAchieveList.size()));
}

void CropDropTableDataCache::CacheConfig() {
  data.Clear();
  for (const TableRow& row : TableRow::All(kTable)) data.Set(row.Id(), CropDropLevelData(std::string(row.IdText())));
}

std::optional<CropDropItem> CropDropTableDataCache::GetCropDrop(int levelID) {
  CropDropLevelData* level = data.Find(levelID);
  // A level without a row gives none.
  return level ? level->GetCurrentItem() : std::nullopt;
}

void CropDropTableDataCache::ChangeUser() { CacheConfig(); }

}  // namespace fern
