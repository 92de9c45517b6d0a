/*
 * Hands out missions to characters that ask for one by message. Double clicks are matched to a
 * performer at once and wait under that performer's id until it asks; the other missions are
 * worked out when the question comes, from the sprites and relations of that moment. Work is
 * offered in a fixed order: creatures to fight, articles to attack, articles to build, and last
 * things to collect, which are drawn by weight. The lists and tables filled for one question are
 * members reused by the next, so they have to be cleared before they are filled.
 */
#include "ai/decider/ai_decider.h"

#include <limits>
#include <utility>

#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "articles/work/messages.h"
#include "base/format.h"
#include "config/base_config.h"
#include "config/caches/table_cache_proxy.h"
#include "config/data_center.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "heroes/collect_tendency_config.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_vitality.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

// This is just the space reserved up front; the lists may grow beyond it.
constexpr int kListCapacity = 16;
// Cells to each side of the monster: a reach of 3 gives a square of 7 by 7, or 49 cells.
constexpr int kPolluteReach = 3;

const GameServer& Server() { return GameServer::GetInstance(); }
SpriteProxy& Sprites() { return *Server().spriteProxy; }

int64_t DoingNow(const CharacterSprite& character) {
  return character.GetBTBase() ? character.GetBTBase()->GetDoFunctionType() : 0;
}

int RelationsOf(int spriteId, int64_t functionType) {
  const Ptr<AIActionRelationProxy>& relations = Server().aiRelationProxy;
  // Without the relation proxy the count is 0, so homes and articles look unused.
  return relations ? relations->TotalCount(spriteId, functionType) : 0;
}

}  // namespace

std::string AIMission::ToString() const {
  return Format("任务目标id：{0}    执行者id：{1}    执行类型：{2}", TargetID, Performer, Type);
}

AIDecider::AIDecider(bool isHomeLand) : isHomeLand(isHomeLand) {
  // The four lists are refilled for each work question, and the reserved space saves allocations
  // while they are short.
  for (std::vector<int>* list : {&canAttackArticle, &canBuildArticle, &canCollectArticle, &canAttackMonster}) {
    list->reserve(kListCapacity);
  }
  subscriptions.Add(MSG_DOUBLE_CLICK_NORMAL_ARTICLE, {this, &AIDecider::OnDoubleNormalArticle});
  subscriptions.Add(MSG_DOUBLE_CLICK_CHARACTER_SPRITE, {this, &AIDecider::OnDoubleCharacterSprite});
  subscriptions.Add(MSG_CS_TRY_GET_DOUBLE_CLICK_MISSION, {this, &AIDecider::OnTryGetDoubleClickMission});
  subscriptions.Add(MSG_CS_TRY_GET_BEST_REST_HOME, {this, &AIDecider::OnBestRestHome});
  subscriptions.Add(MSG_CS_TRY_GET_STAY_HOME_MISSION, {this, &AIDecider::OnTryGetStayHomeMission});
  subscriptions.Add(MSG_CSM_TRY_GET_OUT_HOME_MISSION, {this, &AIDecider::OnTryGetOutHomeMission});
  subscriptions.Add(MSG_CS_TRY_GET_NEW_CREATING_MISSION, {this, &AIDecider::OnTryGetNewCreatingMission});
  subscriptions.Add(MSG_CSM_TRY_GET_POLLUTE_CELL_MISSION, {this, &AIDecider::OnTryGetPolluteCellMission});
  subscriptions.Add(MSG_CSM_TRY_GET_STEAL_NA_MISSION, {this, &AIDecider::OnTryGetStealNAMission});
  subscriptions.Add(MSG_GET_ACTIVE_PEOPLE_COUNT, {this, &AIDecider::OnGetActivePeopleCount});
  subscriptions.Add(MSG_GET_FAST_FORWARD_WORKER, {this, &AIDecider::OnGetFastForwardWorker});
}

void AIDecider::Destroy() {
  // With the handlers gone first, no new double click can be stored once the waiting missions are
  // cleared.
  subscriptions.Clear();
  doubleClickmissions.Clear();
}

void AIDecider::CountActivePeople() {
  activeCount = 0;
  for (const Ptr<CharacterSprite>& character : Sprites().GetAllCharacter()) {
    const int64_t doing = DoingNow(*character);
    // Heroes and monsters are not counted, nor are people who sleep or stay at home.
    if (character->IsType(SPRITE_CHARACTER_PERSON) && doing != CHARACTER_FUNCTION_SLEEP &&
        doing != CHARACTER_FUNCTION_STAY_HOME) {
      ++activeCount;
    }
  }
  // This holds the corrections for people sent home or let out since the last count, and a new
  // count starts it from zero.
  dynamicActiveCount = 0;
}

// Double clicks.

void AIDecider::OnDoubleNormalArticle(int spriteId) {
  // One double click can wait at a time. If its performer has not fetched it by the next click, it
  // is logged and discarded.
  if (!doubleClickmissions.Empty()) {
    Logger::LogError("存在未被领走的双击任务！");
    doubleClickmissions.Clear();
  }
  const Ptr<NormalArticle> article = Sprites().GetSprite<NormalArticle>(spriteId);
  if (!article) return;
  int64_t functionType = 0;
  // The order settles articles that allow several things: one that can be both collected and
  // attacked is collected. If none applies, the click is dropped without a message.
  if (article->CanBeCollected(true)) {
    functionType = ARTICLE_FUNCTION_COLLECT;
  } else if (article->CanBeAttacked(true)) {
    functionType = ARTICLE_FUNCTION_BEATTACK;
  } else if (article->CanBeBuilt(true)) {
    functionType = ARTICLE_FUNCTION_BUILD;
  } else {
    return;
  }
  StoreDoubleClickMission(spriteId, functionType, article->Position());
}

void AIDecider::OnDoubleCharacterSprite(int spriteId) {
  if (!doubleClickmissions.Empty()) {
    Logger::LogError("存在未被领走的双击任务！");
    doubleClickmissions.Clear();
  }
  const Ptr<CharacterSprite> monster = Sprites().GetSprite<CharacterSprite>(spriteId);
  // Double clicks on people, heroes and monsters that cannot be attacked now are dropped without a
  // message.
  if (!monster || !monster->IsType(SPRITE_CHARACTER_MONSTER) || !monster->CanBeAttacked(false, 0)) return;
  StoreDoubleClickMission(spriteId, CHARACTER_FUNCTION_BEATTACK, monster->Position());
}

void AIDecider::StoreDoubleClickMission(int targetId, int64_t functionType, Vec3 from) {
  const int performer = NearestPerformer(functionType, from);
  if (performer < 0) {
    Notify(MSG_DOUBLE_CLICK_NO_CHARACTER_ANSWER, targetId);
    return;
  }
  // The mission is stored under the performer's id, which is the key OnTryGetDoubleClickMission
  // looks up when that character asks.
  doubleClickmissions.Set(performer, {targetId, performer, functionType});
}

// The nearest idle character, or failing that the nearest one carrying a load, or one at home.
int AIDecider::NearestPerformer(int64_t functionType, Vec3 from) const {
  // Holds the ability test for the task. An unknown task returns below before the pointer could be
  // called while null.
  bool (CharacterSprite::*able)() const = nullptr;
  switch (functionType) {
    case ARTICLE_FUNCTION_BUILD: able = &CharacterSprite::CanDoBuild; break;
    case CHARACTER_FUNCTION_BEATTACK:
    case ARTICLE_FUNCTION_BEATTACK: able = &CharacterSprite::CanDoAttack; break;
    case ARTICLE_FUNCTION_COLLECT: able = &CharacterSprite::CanDoCollect; break;
    default: Logger::LogError(Logger::StrConcat("错误的双击任务类型: ", functionType)); return -1;
  }
  struct Nearest {
    int id = -1;
    float distance = std::numeric_limits<float>::max();
  };
  Nearest idle, transporting, home;
  for (const Ptr<CharacterSprite>& character : Sprites().GetAllCharacter()) {
    if (!character->IsType(SPRITE_CHARACTER_PERSON | SPRITE_CHARACTER_HERO) || !((*character).*able)()) continue;
    const float distance = glm::distance(character->Position(), from);
    const int64_t doing = DoingNow(*character);
    // Characters busy with anything else get no slot and are passed over, however near they are.
    Nearest* kept = doing == CHARACTER_FUNCTION_IDLE        ? &idle
                    : doing == CHARACTER_FUNCTION_TRANSPORT ? &transporting
                    : doing == CHARACTER_FUNCTION_STAY_HOME ? &home
                                                            : nullptr;
    // The strict comparison keeps the first character found when two are equally far.
    if (kept && distance < kept->distance) *kept = {character->SpriteID(), distance};
  }
  // The group counts before the distance: an idle character 10 units away is chosen over a loaded
  // one 2 units away.
  for (const Nearest* best : {&idle, &transporting, &home}) {
    if (best->id >= 0) return best->id;
  }
  return -1;
}

void AIDecider::OnTryGetDoubleClickMission(int characterId, const MissionAnswer& answer) {
  const AIMission* waiting = doubleClickmissions.Find(characterId);
  if (!waiting) {
    answer(false, -1, -1);
    return;
  }
  // The mission is copied because removing the entry ends the life of what the pointer refers to.
  // It is removed before the answer, so it can be claimed just once.
  const AIMission mission = *waiting;
  doubleClickmissions.Remove(characterId);
  answer(true, mission.TargetID, mission.Type);
}

// Homes.

void AIDecider::OnBestRestHome(const Action<bool, int>& answer) {
  int best = -1;
  int fewest = std::numeric_limits<int>::max();
  for (const Ptr<NormalArticle>& article : Sprites().GetAllNormalArticle()) {
    if (!article->CanEnterToSleep()) continue;
    const int sleepers = RelationsOf(article->SpriteID(), ARTICLE_FUNCTION_SLEEP);
    // The least used home wins, and the first found wins a tie: with 2, 1 and 1 sleepers the
    // second home is chosen.
    if (sleepers < fewest) {
      best = article->SpriteID();
      fewest = sleepers;
    }
  }
  answer(best >= 0, best);
}

void AIDecider::OnTryGetStayHomeMission(int, const MissionAnswer& answer) {
  // People are sent home only above the quota and let out only below it. With a quota of 5, a sum
  // of 6 sends one home, 4 lets one out, and 5 does neither, which keeps people from going back
  // and forth.
  if (ScreenNumber() < ActiveSum()) {
    int best = -1;
    int fewest = std::numeric_limits<int>::max();
    for (const Ptr<NormalArticle>& article : WorkArticles()) {
      if (!article->HasFunction(ARTICLE_FUNCTION_STAY_HOME)) continue;
      const int staying = RelationsOf(article->SpriteID(), ARTICLE_FUNCTION_STAY_HOME);
      if (staying < fewest) {
        best = article->SpriteID();
        fewest = staying;
      }
    }
    if (best >= 0) {
      // The correction is made as the order is given, since the person is not home yet.
      --dynamicActiveCount;
      answer(true, best, ARTICLE_FUNCTION_STAY_HOME);
      return;
    }
  }
  answer(false, -1, -1);
}

void AIDecider::OnTryGetOutHomeMission(int, const Action<bool>& answer) {
  if (ActiveSum() >= ScreenNumber()) {
    answer(false);
    return;
  }
  // The mirror of the decrement for going home, again made before the person has come out.
  ++dynamicActiveCount;
  answer(true);
}

int AIDecider::ScreenNumber() const {
  const TableRow vitality = Server().tableCacheProxy->CreatureVitality()->GetVitality();
  // Without the row the quota is 0, so nobody is let out while the sum is zero or more.
  return vitality ? vitality.Int("ScreenNumber", 0) : 0;
}

void AIDecider::OnGetActivePeopleCount(const Action<int>& answer) { answer(ActiveSum()); }

// Work.

void AIDecider::OnTryGetNewCreatingMission(int characterId, const MissionAnswer& answer) {
  const Ptr<CharacterSprite> asker = Sprites().GetSprite<CharacterSprite>(characterId);
  if (!asker) {
    answer(false, -1, -1);
    return;
  }
  for (std::vector<int>* list : {&canAttackArticle, &canBuildArticle, &canCollectArticle, &canAttackMonster}) {
    list->clear();
  }

  for (const Ptr<CharacterSprite>& character : Sprites().GetAllCharacter()) {
    // The asker's type is passed along, so the targets depend on who asks.
    if (character->CanBeAttacked(true, asker->SpriteType())) canAttackMonster.push_back(character->SpriteID());
  }
  if (PickUniform(canAttackMonster, CHARACTER_FUNCTION_BEATTACK, answer)) return;
  // Monsters are offered fights with creatures and nothing else; they never reach the articles
  // below.
  if (asker->IsType(SPRITE_CHARACTER_MONSTER)) {
    answer(false, -1, -1);
    return;
  }

  const std::vector<Ptr<NormalArticle>> articles = WorkArticles();
  for (const Ptr<NormalArticle>& article : articles) {
    // The tests are independent, so one article can be in both lists.
    if (article->CanBeAttacked(false)) canAttackArticle.push_back(article->SpriteID());
    if (article->CanBeBuilt(false)) canBuildArticle.push_back(article->SpriteID());
  }
  // This may draw a random number before the picks below do, so moving it after them would change
  // which numbers they get from fixedRandom.
  CollectStatistics(*asker, articles);

  if (PickUniform(canAttackArticle, ARTICLE_FUNCTION_BEATTACK, answer)) return;
  // Building is offered to people only; a hero goes straight on to collecting.
  if (asker->IsType(SPRITE_CHARACTER_PERSON) && PickUniform(canBuildArticle, ARTICLE_FUNCTION_BUILD, answer)) return;
  if (CollectAllowed() && PickCollect(answer)) return;
  answer(false, -1, -1);
}

// Every other article would fail each of the questions' tests, which only pass for an article with its function.
std::vector<Ptr<NormalArticle>> AIDecider::WorkArticles() {
  const SpriteProxy& sprites = Sprites();
  // The list is rebuilt when the proxy or its population number has changed. This relies on that
  // number changing whenever articles come or go, and on an article's functions staying the same
  // in between.
  if (workArticlesOf != &sprites || workArticlesPopulation != sprites.Population()) {
    workArticlesOf = &sprites;
    workArticlesPopulation = sprites.Population();
    workArticles.clear();
    for (const Ptr<NormalArticle>& article : sprites.GetAllNormalArticle()) {
      if (article->HasFunction(ARTICLE_FUNCTION_BEATTACK) || article->HasFunction(ARTICLE_FUNCTION_BUILD) ||
          article->HasFunction(ARTICLE_FUNCTION_COLLECT) || article->HasFunction(ARTICLE_FUNCTION_STAY_HOME)) {
        workArticles.emplace_back(article);
      }
    }
  }
  // The registry holds every one of them, so none has gone.
  std::vector<Ptr<NormalArticle>> articles;
  articles.reserve(workArticles.size());
  for (const Ref<NormalArticle>& article : workArticles) {
    // The cache holds weak references, so it keeps no article alive; the list returned does, for
    // as long as the caller holds it.
    if (Ptr<NormalArticle> held = article.Lock()) articles.push_back(std::move(held));
  }
  return articles;
}

bool AIDecider::PickUniform(const std::vector<int>& candidates, int64_t functionType, const MissionAnswer& answer) {
  // The empty list has to be turned away first, because its last index would be -1. With three
  // candidates the bounds of the draw are 0 and 2.
  if (candidates.empty()) return false;
  answer(true, candidates[fixedRandom.Next(0, static_cast<int>(candidates.size()) - 1)], functionType);
  return true;
}

// Not while every normal cell is taken, nor while enough characters collect already.
bool AIDecider::CollectAllowed() const {
  // Each idle character asks, so the walk stops at the first free cell rather than listing every normal one first.
  const bool full = !Server().mapProxy->AnyCellInState(
      CellState::Normal, [&](Cell cell) { return !Server().treasureProxy->TryGetNormalId(cell); });
  // A normal cell counts as free when the treasure proxy knows no id for it. If there is no normal
  // cell at all, the map counts as full too.
  if (full) return false;

  const TableRow vitality = Server().tableCacheProxy->CreatureVitality()->GetVitality();
  // Without the row the maximum is 0, which rules out collecting.
  const int collectMax = vitality ? vitality.Int("CollectMax", 0) : 0;
  int collectors = 0;
  for (const Ptr<CharacterSprite>& character : Sprites().GetAllCharacter()) {
    // A character with several collecting relations counts once, and those not yet at work count
    // too. With a maximum of 3, two collectors leave room for one more.
    if (RelationsOf(character->SpriteID(), CHARACTER_FUNCTION_COLLECT) > 0) ++collectors;
  }
  return collectors < collectMax;
}

void AIDecider::CollectStatistics(const CharacterSprite& asker, const std::vector<Ptr<NormalArticle>>& articles) {
  // The first pass below adds up the weights of what is there, a draw then picks one kind of
  // liking, and a second pass keeps the articles that fit it. The result list canCollectArticle is
  // not cleared here; the caller has to do that beforehand.
  tempPrivateIgnoreList.clear();
  tempMergeKinds.clear();
  tempTendencyChains.Clear();
  tempTendencyArticles.Clear();
  tempCanCollectArticles.Clear();
  const auto ignore = [&](int row) {
    for (int column = 1; column <= 5; ++column) {
      const int group = BaseConfig(row).Int(Format("Parameter{0}", column), 0);
      // Negative entries name no chain group and are skipped.
      if (group >= 0) tempPrivateIgnoreList.push_back(group);
    }
  };
  const CoinProxy& coins = *Server().player->coin;
  // While a store is at its maximum, or no cell is infected, the chain groups listed in the
  // matching config row are not collected.
  if (coins.Gold() >= coins.GoldMax()) ignore(22);
  if (coins.Ore() >= coins.OreMax()) ignore(23);
  if (Server().mapProxy->InfectCellCount() == 0) ignore(21);

  const int tendencyId = asker.CollectTendencyID();
  const CollectTendencyItem* tendency = tendencyId >= 0 && DataCenter::collectTendencyConfig
                                            ? DataCenter::collectTendencyConfig->GetItem(tendencyId)
                                            : nullptr;
  // Used when the asker has no tendency or it is not found, so the code below can read likes
  // without testing for null.
  static const CollectTendencyItem kNoTendency;
  const CollectTendencyItem& likes = tendency ? *tendency : kNoTendency;

  int totalWeight = 0;
  bool otherArticleMet = false, otherChainMet = false;
  for (const Ptr<NormalArticle>& article : articles) {
    const int tableId = article->TableID();
    if (IsIgnored(tableId) || !article->CanBeCollected(false)) continue;
    tempCanCollectArticles.Add(article->SpriteID());
    if (const auto* listed = likes.Articles.Find(tableId)) {
      // A listed kind adds its weight once, however many copies lie about, and the unlisted kinds
      // share one weight. With a listed weight of 30 and an other weight of 10, three listed and
      // two unlisted articles give 40, before chains are added.
      if (tempTendencyArticles.Add(tableId)) totalWeight += listed->Weight;
    } else if (!std::exchange(otherArticleMet, true)) {
      totalWeight += likes.OtherArticleWeight;
    }
    const int chain = MergeKindOf(tableId).chain;
    // An article without a chain has counted by its kind above and adds no chain weight.
    if (chain < 0) continue;
    if (const auto* listed = likes.Chains.Find(chain)) {
      if (tempTendencyChains.Add(chain)) totalWeight += listed->Weight;
    } else if (!std::exchange(otherChainMet, true)) {
      totalWeight += likes.OtherChainsWeight;
    }
  }

  int drawn = -1;
  // With nothing to weigh there is no draw, as its upper bound would be below 1. If the total is
  // exactly 0, the pass below accepts all articles that can be collected.
  const TendencyType type = totalWeight < 1 ? TendencyType::othersArticle
                                            : DrawTendency(likes, tempTendencyChains, tempTendencyArticles,
                                                           fixedRandom.Next(1, totalWeight), drawn);
  for (const int spriteId : tempCanCollectArticles) {
    const Ptr<NormalArticle> article = Sprites().GetSprite<NormalArticle>(spriteId);
    if (article && (totalWeight == 0 || IsCandidate(article->TableID(), likes, type, drawn))) {
      canCollectArticle.push_back(spriteId);
    }
  }
}

const AIDecider::MergeKind& AIDecider::MergeKindOf(int tableId) {
  // The entry is added even when the table has no such row, so each id is looked up at most once
  // until CollectStatistics clears the map.
  const auto [known, added] = tempMergeKinds.try_emplace(tableId);
  if (added) {
    const TableRow merge("table_merge", tableId);
    if (merge) known->second = {true, merge.Int("ChainGroupID", -1)};
  }
  return known->second;
}

bool AIDecider::IsIgnored(int tableId) {
  const MergeKind& kind = MergeKindOf(tableId);
  // A row without a chain group has -1, which never matches, because the ignore list takes no
  // negative groups.
  return kind.hasRow && std::ranges::find(tempPrivateIgnoreList, kind.chain) != tempPrivateIgnoreList.end();
}

// Both "other" bands are walked whether or not anything unlisted was met.
AIDecider::TendencyType AIDecider::DrawTendency(const CollectTendencyItem& tendency, const OrderedSet<int>& chains,
                                                const OrderedSet<int>& articles, int roll, int& drawn) {
  drawn = -1;
  // The weights lie end to end and the roll falls into one band. With other chains 10, other
  // articles 20, one chain 30 and one article 40, rolls 1 to 10 give other chains, 11 to 30 other
  // articles, 31 to 60 the chain and 61 to 100 the article.
  int sum = tendency.OtherChainsWeight;
  if (sum >= roll) return TendencyType::othersChain;
  sum += tendency.OtherArticleWeight;
  if (sum >= roll) return TendencyType::othersArticle;
  for (const int chain : chains) {
    sum += tendency.Chains.At(chain).Weight;
    if (sum >= roll) {
      drawn = chain;
      return TendencyType::chain;
    }
  }
  for (const int tableId : articles) {
    sum += tendency.Articles.At(tableId).Weight;
    if (sum >= roll) {
      drawn = tableId;
      return TendencyType::article;
    }
  }
  return TendencyType::othersArticle;
}

bool AIDecider::IsCandidate(int tableId, const CollectTendencyItem& tendency, TendencyType type, int drawn) {
  const int chain = MergeKindOf(tableId).chain;
  switch (type) {
    case TendencyType::article: return tableId == drawn;
    case TendencyType::othersArticle: return !tendency.Articles.Contains(tableId);
    case TendencyType::chain: return chain >= 0 && chain == drawn;
    // An article without a chain is not a candidate here, although its chain is not listed either.
    case TendencyType::othersChain: return chain >= 0 && !tendency.Chains.Contains(chain);
  }
  return false;
}

bool AIDecider::PickCollect(const MissionAnswer& answer) {
  if (canCollectArticle.empty()) return false;
  int sum = 0;
  for (const int spriteId : canCollectArticle) {
    // The sprite is used without a null test, since CollectStatistics has just looked it up for
    // the same question. Calling this later with an old list would break that.
    const int tableId = Sprites().GetSprite<NormalArticle>(spriteId)->TableID();
    const int weight = TableRow("table_article", tableId).Int("CollectWeight", 0);
    // One article with a weight below 1 calls off the whole pick, not just that article.
    if (weight < 1) {
      Logger::LogError(Logger::StrConcat("错误：采集道具权重小于1，找策划，道具表id：", tableId));
      return false;
    }
    sum += weight;
  }
  const int roll = fixedRandom.Next(1, sum);
  int running = 0;
  for (const int spriteId : canCollectArticle) {
    running += TableRow("table_article", Sprites().GetSprite<NormalArticle>(spriteId)->TableID()).Int("CollectWeight");
    // Each article owns as many rolls as its weight: with weights 2 and 5, rolls 1 and 2 take the
    // first and 3 to 7 the second.
    if (running >= roll) {
      answer(true, spriteId, ARTICLE_FUNCTION_COLLECT);
      return true;
    }
  }
  Logger::LogError("采集随机权重时出错，随机值超过权重值");
  return false;
}

// Monsters.

void AIDecider::OnTryGetPolluteCellMission(int monsterId, const Action<bool, Cell>& answer) {
  // Without the row a monster may foul the homeland while it has any healthy cell.
  const bool allowed = !isHomeLand || BaseSetting(17, 0) < Server().levelPersist->homelandNormalCellCount();
  // Outside the homeland this is always allowed. In the homeland the number of normal cells must
  // be above the setting: at a setting of 50, 50 cells refuse and 51 allow.
  if (!allowed) {
    answer(false, {0, 0});
    return;
  }
  const Ptr<CharacterSprite> monster = Sprites().GetSprite<CharacterSprite>(monsterId);
  if (!monster) {
    Logger::LogError("找寻污染目标时，怪物不存在");
    return;
  }
  const MapTransfer& map = *Server().mapProxy;
  const Cell centre = monster->Coordinate();
  polluteCells.clear();
  for (int x = -kPolluteReach; x <= kPolluteReach; ++x) {
    for (int y = -kPolluteReach; y <= kPolluteReach; ++y) {
      const Cell cell{centre.x + x, centre.y + y};
      // A cell qualifies when it is normal, not empty and not exempt from infection. The monster's
      // own cell is tested as well.
      if (map.IsState(cell, CellState::Normal) && !map.IsCellEmpty(cell) && !map.CanNotBeInfected(cell)) {
        polluteCells.push_back(cell);
      }
    }
  }
  if (polluteCells.empty()) {
    answer(false, {0, 0});
    return;
  }
  answer(true, polluteCells[fixedRandom.Next(0, static_cast<int>(polluteCells.size()) - 1)]);
}

void AIDecider::OnTryGetStealNAMission(int, const Action<bool, int>& answer) {
  for (const Ptr<NormalArticle>& article : Sprites().GetAllNormalArticle()) {
    // The first article that fits is taken, not the nearest. One that already has a stealing
    // relation is skipped, so two thieves are not sent to the same article.
    if (article->CanBeStolen() && article->IsValidHandle(ARTICLE_CAN_BE_STOLEN) && article->CanRunningBT() &&
        RelationsOf(article->SpriteID(), ARTICLE_FUNCTION_STEAL) == 0) {
      answer(true, article->SpriteID());
      return;
    }
  }
  answer(false, -1);
}

void AIDecider::OnGetFastForwardWorker(const Action<int>& answer) {
  int best = -1;
  float earliest = std::numeric_limits<float>::max();
  for (const Ptr<NormalArticle>& article : Sprites().GetAllNormalArticle()) {
    if (!article->IsType(SPRITE_ARTICLE_BUILD_FAST_FORWARD) || !article->IsValidHandle(ARTICLE_CAN_BE_EATEN)) continue;
    const float time = article->ArticleData().buildNoBindFFWorkerTime;
    // The first worker found is taken whatever its time, and later ones must be strictly earlier:
    // times 12, 5 and 5 give the second. If none fits, the answer is -1.
    if (best < 0 || time < earliest) {
      best = article->SpriteID();
      earliest = time;
    }
  }
  answer(best);
}

}  // namespace fern
