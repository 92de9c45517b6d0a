#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "core/bus/subscriptions.h"
#include "core/util/fixed_random.h"

namespace fern {

class CharacterSprite;
class NormalArticle;
class SpriteProxy;
struct CollectTendencyItem;

// A job that a double click asked for, waiting for the character that is to do it.
struct AIMission {
  int TargetID = -1;
  int Performer = -1;
  int64_t Type = -1;  // the target's function

  std::string ToString() const;
};

// Answers the map's creatures when they ask what to work on, where to rest and whether to stay home, and turns the
// player's double clicks into jobs for the nearest free character. Every answer comes during the question's send.
// Attack and build targets are drawn evenly, collect targets by weight, steered by what the asker likes.
class AIDecider : public Object {
 public:
  enum class TendencyType { article, othersArticle, chain, othersChain };

  explicit AIDecider(bool isHomeLand);
  void Destroy();

  // The people out and about, which limits how many may be so at once.
  void CountActivePeople();

  // Which band of what a collector likes a roll from 1 to the total weight falls in: first the two "other" bands, then
  // the listed chains and articles that were met, in the order met. `drawn` is the chain or article, or -1.
  static TendencyType DrawTendency(const CollectTendencyItem& tendency, const OrderedSet<int>& chains,
                                   const OrderedSet<int>& articles, int roll, int& drawn);

 private:
  using MissionAnswer = Action<bool, int, int64_t>;

  void OnDoubleNormalArticle(int spriteId);
  void OnDoubleCharacterSprite(int spriteId);
  void OnTryGetDoubleClickMission(int characterId, const MissionAnswer& answer);
  void OnBestRestHome(const Action<bool, int>& answer);
  void OnTryGetStayHomeMission(int characterId, const MissionAnswer& answer);
  void OnTryGetOutHomeMission(int characterId, const Action<bool>& answer);
  void OnTryGetNewCreatingMission(int characterId, const MissionAnswer& answer);
  void OnTryGetPolluteCellMission(int monsterId, const Action<bool, Cell>& answer);
  void OnTryGetStealNAMission(int monsterId, const Action<bool, int>& answer);
  void OnGetActivePeopleCount(const Action<int>& answer);
  void OnGetFastForwardWorker(const Action<int>& answer);

  // Double clicks.
  void StoreDoubleClickMission(int targetId, int64_t functionType, Vec3 from);
  int NearestPerformer(int64_t functionType, Vec3 from) const;

  // Collecting.
  bool CollectAllowed() const;
  void CollectStatistics(const CharacterSprite& asker, const std::vector<Ptr<NormalArticle>>& articles);
  // Whether a kind has a merge row, and its chain group (negative for none).
  struct MergeKind {
    bool hasRow = false;
    int chain = -1;
  };
  const MergeKind& MergeKindOf(int tableId);
  bool IsIgnored(int tableId);
  bool IsCandidate(int tableId, const CollectTendencyItem& tendency, TendencyType type, int drawn);
  bool PickUniform(const std::vector<int>& candidates, int64_t functionType, const MissionAnswer& answer);
  bool PickCollect(const MissionAnswer& answer);

  // The map's articles that have a function that the creatures' questions are about, in the registry's order. A
  // question asked of thousands of articles, by each of a hundred creatures, would otherwise walk them all.
  std::vector<Ptr<NormalArticle>> WorkArticles();

  int ScreenNumber() const;
  int ActiveSum() const { return activeCount + dynamicActiveCount; }

  FixedRandom fixedRandom;
  bool isHomeLand;
  OrderedMap<int, AIMission> doubleClickmissions;  // by performer
  int activeCount = 0;
  int dynamicActiveCount = 0;

  // Refilled for each question.
  std::vector<int> canAttackArticle;
  std::vector<int> canBuildArticle;
  std::vector<int> canCollectArticle;
  std::vector<int> canAttackMonster;
  std::vector<int> tempPrivateIgnoreList;
  OrderedSet<int> tempTendencyChains;
  OrderedSet<int> tempTendencyArticles;
  OrderedSet<int> tempCanCollectArticles;
  std::unordered_map<int, MergeKind> tempMergeKinds;  // by table id: a map holds thousands of a few dozen kinds
  std::vector<Cell> polluteCells;
  // Made again once the registry's population changes. A function is made with its article and lost only with it.
  std::vector<Ref<NormalArticle>> workArticles;
  const SpriteProxy* workArticlesOf = nullptr;
  uint64_t workArticlesPopulation = 0;

  Subscriptions subscriptions;
};

}  // namespace fern
