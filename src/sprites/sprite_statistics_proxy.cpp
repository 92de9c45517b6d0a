/*
 * Counts the sprites in play per table id and, for those with an article row, per article type.
 * Add and Reduce keep both counts and announce the new number, and the chain queries add up or
 * list the counts of a chain's members. Bubble contents are not stored here: they are counted
 * afresh from the registry's bubbles at each call.
 */
#include "sprites/sprite_statistics_proxy.h"

#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "heroes/pets/pet_back_pack_proxy.h"
#include "merge/relations/chain_relation.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/parcel_sprite_data.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

TableRow ArticleRow(int tableID) { return {"table_article", tableID}; }

}  // namespace

void SpriteStatisticsProxy::Add(int tableID) {
  const int count = ++validCountDic.GetOrAdd(tableID);
  // A table id without an article row is counted by id only.
  if (const TableRow article = ArticleRow(tableID)) ++articleTypeCountDic[article.Long("ArticleType")];
  Notify(MSG_SPRITE_STATISTICS_CHANGED, tableID, count);
}

void SpriteStatisticsProxy::Reduce(int tableID) {
  // Checked before lowering, so a count does not fall below zero and an unmatched Reduce sends no
  // message.
  if (validCountDic.GetOrAdd(tableID) < 1) {
    Logger::LogError(Logger::StrConcat("统计时，有效Sprite表里，减去了已经为0的项, tableID: ", tableID));
    return;
  }
  const int count = --validCountDic.At(tableID);
  const TableRow article = ArticleRow(tableID);
  if (article && !ReduceArticleType(tableID, article.Long("ArticleType"))) return;
  Notify(MSG_SPRITE_STATISTICS_CHANGED, tableID, count);
}

// False means that nothing was lowered, because the type was never counted or already stands at
// zero. The log text tells the two apart.
bool SpriteStatisticsProxy::ReduceArticleType(int tableID, int64_t articleType) {
  const auto entry = articleTypeCountDic.find(articleType);
  const bool known = entry != articleTypeCountDic.end();
  if (known && entry->second > 0) {
    --entry->second;
    return true;
  }
  Logger::LogError(Logger::StrConcat(
      known ? "统计时，道具类型数量<=0，但是尝试-1, 道具表id：" : "统计时，没有过某类型的道具，但是尝试-1, 道具表id：",
      tableID, "  道具类型：", articleType));
  return false;
}

int SpriteStatisticsProxy::GetValidCount(int tableID, bool includeBag) const {
  const Ptr<PetBackPackProxy>& bag = GameServer::GetInstance().petBackPackProxy;
  const Ptr<ParcelSpriteData> parcel = includeBag && bag ? bag->GetData(tableID) : nullptr;
  // With three on the map and a parcel of two in the bag, the result is 5. Without a bag or a
  // parcel, the map's count stands alone.
  return validCountDic.GetOr(tableID) + (parcel ? parcel->Count : 0);
}

int SpriteStatisticsProxy::GetArticleTypeCount(int64_t articleType) const {
  const auto entry = articleTypeCountDic.find(articleType);
  return entry == articleTypeCountDic.end() ? 0 : entry->second;
}

SpriteStatisticsProxy::ChainCounts SpriteStatisticsProxy::GetChainCount(int chainID) const {
  ChainCounts counts;
  // Members with none in play are listed with 0, while an unknown chain gives an empty result.
  if (const std::vector<int>* members = ChainRelation::Get().TryGetChain(chainID)) {
    for (const int member : *members) counts.Set(member, validCountDic.GetOr(member));
  }
  return counts;
}

// A negative id gives -1, but an unknown chain that is not negative gives 0.
int SpriteStatisticsProxy::GetChainTotalCount(int chainID) const {
  if (chainID < 0) {
    Logger::LogError("GetChainTotalCount, Chain ID < 0");
    return -1;
  }
  int total = 0;
  for (const auto& [member, count] : GetChainCount(chainID)) total += count;
  return total;
}

SpriteStatisticsProxy::ChainCounts SpriteStatisticsProxy::GetChainCountInBubble(int chainID) const {
  const std::vector<int>* members = ChainRelation::Get().TryGetChain(chainID);
  if (!members) {
    Logger::LogError("获取某个链的道具在泡泡中的数量时出错：链id出错");
    return {};
  }
  ChainCounts counts;
  // Setting the members to 0 first also makes them the filter: below, an article outside the chain
  // is not found in the counts and is passed over.
  for (const int member : *members) counts.Set(member, 0);
  const SpriteProxy& registry = *GameServer::GetInstance().spriteProxy;
  for (const Ptr<BaseSprite>& sprite : registry.GetSpritesWithType(GameConstants::GAMEOBJECT_SPRITE_BUBBLE)) {
    const Ptr<BubbleSpriteData> bubble = sprite->Record().As<BubbleSpriteData>();
    // Bubbles with a positive DropId are left out, as are records of another class.
    if (!bubble || bubble->DropId > 0) continue;
    for (const Ptr<BubbleItemData>& item : bubble->ItemDataList) {
      // Amounts add up across bubbles: two bubbles holding 2 and 3 of one member give 5.
      if (int* count = counts.Find(item->ArticleId)) *count += item->ProductCount;
    }
  }
  return counts;
}

std::vector<int> SpriteStatisticsProxy::Get3Choice1SignArticleIDs() const {
  std::vector<int> marked;
  for (const auto& [tableID, count] : validCountDic) {
    // A table id stays in the dictionary after its last sprite is gone, so the count has to be
    // tested as well. The sign falls back to 0, which leaves the article out.
    if (count > 0 && ArticleRow(tableID).Int("ChoiceBoxSign", 0) == 1) marked.push_back(tableID);
  }
  return marked;
}

}  // namespace fern
