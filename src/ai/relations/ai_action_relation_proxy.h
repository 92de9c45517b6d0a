#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"
#include "core/change_user.h"

namespace fern {

enum class DecisionReason;

enum class RelationState { UNREADY, READY };

// One partner of one of a sprite's functions: bound while it is on its way, ready once it is at work.
struct RelationItem {
  int SpriteId = 0;
  int64_t FunctionType = 0;  // the partner's
  DecisionReason Reason{};
  RelationState State = RelationState::UNREADY;
};

// Who works with whom on the open map: GameServer's aiRelationProxy. Every relation is kept on both sides, and both
// functions hear of each change through IAIFunctionBind, the side that changes first being told first.
//
// The map's relay hands it the relation messages (MSG_BIND_CHARACTER_ARTICLE to MSG_CHARACTER_UNBIND_ALL). Nothing of
// it is saved: the trees bind again after a load.
class AIActionRelationProxy : public Object, public IServiceHandler {
 public:
  AIActionRelationProxy();

  // Pairs, each side created as needed. A pair that is bound already is left as it is.
  void OnBindMission(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID, int64_t passiveFunctionType,
                     DecisionReason reason);
  void OnReadyMission(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID, int64_t passiveFunctionType);
  void OnUnbindMission(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                       int64_t passiveFunctionType);
  // Every partner of one function, the latest bound first.
  void OnUnbindMissionByType(int activeSprite, int64_t activeFunctionType);
  void OnUnbindMissionByTypes(int articleSpriteID, std::span<const int64_t> functionTypes);

  // A copy, in the order bound, so that the caller may unbind while it walks.
  std::vector<RelationItem> GetMissionRelation(int spriteId, int64_t functionType) const;
  // The same without a copy, for looking only; it changes with the next bind or unbind.
  std::span<const RelationItem> Relations(int spriteId, int64_t functionType) const;
  // The latest bound item of that partner; null for none.
  const RelationItem* GetMissionRelationWithRelationID(int spriteId, int64_t functionType, int relationID) const;
  // Whether the function has room for one more partner; true for one that keeps no count.
  bool EnableAdd(int spriteId, int64_t functionType, bool justIncludeDoing);
  bool DoFunctionReason(int spriteId, int64_t functionType, int relationID, DecisionReason& reason) const;
  // Partners on their way, at work, and both.
  int ReadyCount(int spriteId, int64_t functionType) const;
  int DoingCount(int spriteId, int64_t functionType) const;
  int TotalCount(int spriteId, int64_t functionType) const;
  // Changes with every bind, readiness and unbind, so that a reader can tell that what it counted still holds. No two
  // changes of any two maps' relations have the same number.
  uint64_t Changes() const { return changes; }

  // Forgets everything, telling no function.
  void Release();
  void ChangeUser() override { Release(); }

 private:
  using Partners = std::vector<RelationItem>;
  using SpriteRelations = OrderedMap<int64_t, Partners>;

  void Bind(int spriteId, int64_t functionType, int partner, int64_t partnerFunction, DecisionReason reason);
  void Ready(int spriteId, int64_t functionType, int partner);
  void Unbind(int spriteId, int64_t functionType, int partner);
  const Partners* Find(int spriteId, int64_t functionType) const;
  int CountIn(int spriteId, int64_t functionType, RelationState state) const;

  // A resting article's tick counts its relations, so it is woken when they change.
  void Changed(int spriteId);

  OrderedMap<int, SpriteRelations> spriteDic;
  uint64_t changes = 0;
  // Every worker at a site reports each frame, and each report counts the site's workers again: the last count holds
  // until the relations change.
  struct CountMemo {
    int spriteId = 0;
    int64_t functionType = 0;
    uint64_t changes = 0;
    int count = 0;
    bool held = false;
  };
  mutable CountMemo doingMemo;
  static inline uint64_t lastChange = 0;  // relations live on the main thread only
};

}  // namespace fern
