/*
 * Keeps a map from sprite to function to partner list, and runs each bind, readiness and unbind as
 * a one-sided step, first for the active sprite and then for the passive one. A step edits its
 * side's list, then calls Changed, then tells that side's function, so a callback reads the new
 * state. Callbacks may come back into this class, so no step uses its list reference after one.
 * Counts are taken from the same lists, and the change number shows when an earlier count is
 * stale.
 */
#include "ai/relations/ai_action_relation_proxy.h"

#include <algorithm>

#include "ai/functions/ai_instance.h"
#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "merge/normal_article.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

// The function of a sprite on the open map that hears of its partners; null when there is none.
IAIFunctionBind* BindFunction(int spriteId, int64_t functionType) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return nullptr;
  // Null here is an ordinary outcome: the steps below then skip the callback, and EnableAdd takes
  // the function as having no limit.
  const Ptr<IAIInstance> sprite = sprites->GetSprite<BaseSprite>(spriteId).As<IAIInstance>();
  return sprite ? dynamic_cast<IAIFunctionBind*>(sprite->GetFunction(functionType).Get()) : nullptr;
}

// From the end, so that the latest of several is found.
template <class List>
auto FindPartner(List& partners, int partner) {
  return std::find_if(partners.rbegin(), partners.rend(),
                      [&](const RelationItem& item) { return item.SpriteId == partner; });
}

}  // namespace

AIActionRelationProxy::AIActionRelationProxy() = default;

void AIActionRelationProxy::OnBindMission(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                                          int64_t passiveFunctionType, DecisionReason reason) {
  // The active side's callback runs before the passive side's list has the new pair, so a count of
  // the other side made there is still without it.
  Bind(activeSpriteID, activeFunctionType, passiveSpriteID, passiveFunctionType, reason);
  Bind(passiveSpriteID, passiveFunctionType, activeSpriteID, activeFunctionType, reason);
}

void AIActionRelationProxy::OnReadyMission(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                                           int64_t passiveFunctionType) {
  // Ready looks the sprite up with At, so a sprite without an entry has to be passed over here.
  // Each side is checked by itself, and one without an entry does not hold up the other.
  if (spriteDic.Contains(activeSpriteID)) Ready(activeSpriteID, activeFunctionType, passiveSpriteID);
  if (spriteDic.Contains(passiveSpriteID)) Ready(passiveSpriteID, passiveFunctionType, activeSpriteID);
}

void AIActionRelationProxy::OnUnbindMission(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                                            int64_t passiveFunctionType) {
  // Unbind leaves the sprite's entry in place even when its last partner goes, so this check only
  // skips sprites that have had no entry since the last Release.
  if (spriteDic.Contains(activeSpriteID)) Unbind(activeSpriteID, activeFunctionType, passiveSpriteID);
  if (spriteDic.Contains(passiveSpriteID)) Unbind(passiveSpriteID, passiveFunctionType, activeSpriteID);
}

// Over a copy: each unbind changes the list, and a function that hears of it may unbind more.
void AIActionRelationProxy::OnUnbindMissionByType(int activeSprite, int64_t activeFunctionType) {
  const std::vector<RelationItem> partners = GetMissionRelation(activeSprite, activeFunctionType);
  for (auto item = partners.rbegin(); item != partners.rend(); ++item) {
    // If a callback has already unbound a later partner of the copy, that partner's turn finds no
    // item and ends in Unbind's warning, changing nothing.
    OnUnbindMission(activeSprite, activeFunctionType, item->SpriteId, item->FunctionType);
  }
}

void AIActionRelationProxy::OnUnbindMissionByTypes(int articleSpriteID, std::span<const int64_t> functionTypes) {
  for (const int64_t functionType : functionTypes) OnUnbindMissionByType(articleSpriteID, functionType);
}

std::vector<RelationItem> AIActionRelationProxy::GetMissionRelation(int spriteId, int64_t functionType) const {
  const std::span<const RelationItem> partners = Relations(spriteId, functionType);
  return {partners.begin(), partners.end()};
}

std::span<const RelationItem> AIActionRelationProxy::Relations(int spriteId, int64_t functionType) const {
  const Partners* partners = Find(spriteId, functionType);
  // No entry and an empty list look the same to the caller, which can count or walk the result
  // without a null check.
  return partners ? std::span<const RelationItem>(*partners) : std::span<const RelationItem>();
}

const RelationItem* AIActionRelationProxy::GetMissionRelationWithRelationID(int spriteId, int64_t functionType,
                                                                            int relationID) const {
  const Partners* partners = Find(spriteId, functionType);
  if (!partners) return nullptr;
  const auto item = FindPartner(*partners, relationID);
  // The pointer leads into the live list, so the next bind or unbind may leave it dangling.
  return item == partners->rend() ? nullptr : &*item;
}

bool AIActionRelationProxy::EnableAdd(int spriteId, int64_t functionType, bool justIncludeDoing) {
  // Asking creates the empty entries, which is why this query is not const. The counts stay 0, but
  // the sprite now passes the Contains checks above.
  spriteDic.GetOrAdd(spriteId).GetOrAdd(functionType);
  IAIFunctionBind* function = BindFunction(spriteId, functionType);
  return !function || function->IsBinderNotLimit(justIncludeDoing);
}

bool AIActionRelationProxy::DoFunctionReason(int spriteId, int64_t functionType, int relationID,
                                             DecisionReason& reason) const {
  const RelationItem* item = GetMissionRelationWithRelationID(spriteId, functionType, relationID);
  // When there is no such partner, the caller's reason keeps its old value.
  if (item) reason = item->Reason;
  return item != nullptr;
}

int AIActionRelationProxy::ReadyCount(int spriteId, int64_t functionType) const {
  // Despite the name, this counts partners still on their way. With states UNREADY, READY, READY
  // it gives 1, DoingCount gives 2 and TotalCount 3.
  return CountIn(spriteId, functionType, RelationState::UNREADY);
}

int AIActionRelationProxy::DoingCount(int spriteId, int64_t functionType) const {
  CountMemo& memo = doingMemo;
  // The memo has one slot, so asking about two functions by turns recounts each time. A bind,
  // readiness or unbind anywhere in this proxy also makes it miss, since the change number is part
  // of the key.
  if (memo.held && memo.changes == changes && memo.spriteId == spriteId && memo.functionType == functionType) {
    return memo.count;
  }
  memo = {spriteId, functionType, changes, CountIn(spriteId, functionType, RelationState::READY), true};
  return memo.count;
}

int AIActionRelationProxy::TotalCount(int spriteId, int64_t functionType) const {
  return static_cast<int>(Relations(spriteId, functionType).size());
}

void AIActionRelationProxy::Release() {
  spriteDic.Clear();
  // The number moves on instead of going back to 0; otherwise a count remembered from before could
  // seem to hold again.
  changes = ++lastChange;
  if (const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy) sprites->WakeAll();
}

void AIActionRelationProxy::Changed(int spriteId) {
  // The counter is shared by all proxies, so a number seen on one map cannot turn up on another. 0
  // is left for a proxy that has not changed yet.
  changes = ++lastChange;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (const Ptr<NormalArticle> article = sprites ? sprites->GetSprite<NormalArticle>(spriteId) : nullptr) {
    article->WakeTick();
  }
}

void AIActionRelationProxy::Bind(int spriteId, int64_t functionType, int partner, int64_t partnerFunction,
                                 DecisionReason reason) {
  Partners& partners = spriteDic.GetOrAdd(spriteId).GetOrAdd(functionType);
  const auto existing = FindPartner(partners, partner);
  // The same partner under another function is a relation of its own: partner 7 listed with
  // function 1 and then bound with function 2 gives two items. An exact repeat returns before the
  // change number moves or BindCA is called.
  if (existing != partners.rend() && existing->FunctionType == partnerFunction) {
    Logger::LogWarning(Logger::StrConcat("PreBind Exist :", partner, "    ", partnerFunction));
    return;
  }
  partners.push_back({partner, partnerFunction, reason, RelationState::UNREADY});
  // Comes before the callback, so that a DoingCount asked for inside it does not get the old memo.
  Changed(spriteId);
  if (IAIFunctionBind* function = BindFunction(spriteId, functionType)) function->BindCA(partner, reason);
}

void AIActionRelationProxy::Ready(int spriteId, int64_t functionType, int partner) {
  Partners* partners = spriteDic.At(spriteId).Find(functionType);
  if (!partners) {
    Logger::LogError(Logger::StrConcat("no relation:", functionType));
    return;
  }
  const auto item = FindPartner(*partners, partner);
  // A partner already at work is refused too, so ReadyCA is called once for each item.
  if (item == partners->rend() || item->State == RelationState::READY) {
    Logger::LogError(Logger::StrConcat("StartMission Error, relation: ", partner));
    return;
  }
  item->State = RelationState::READY;
  Changed(spriteId);
  if (IAIFunctionBind* function = BindFunction(spriteId, functionType)) function->ReadyCA(partner);
}

void AIActionRelationProxy::Unbind(int spriteId, int64_t functionType, int partner) {
  Partners* partners = spriteDic.At(spriteId).Find(functionType);
  // A function that never had an entry is passed over quietly; a list that lacks the partner gets
  // the warning below.
  if (!partners) return;
  const auto item = FindPartner(*partners, partner);
  if (item == partners->rend()) {
    Logger::LogWarning(Logger::StrConcat("UnbindMission Error, relation: ", partner));
    return;
  }
  // A reverse iterator's base lies one past its element, so it is advanced first. For the item at
  // index 1 of three, item.base() is index 2 and std::next(item).base() is index 1, the one to
  // erase.
  partners->erase(std::next(item).base());
  Changed(spriteId);
  if (IAIFunctionBind* function = BindFunction(spriteId, functionType)) function->UnBindCA(partner);
}

const AIActionRelationProxy::Partners* AIActionRelationProxy::Find(int spriteId, int64_t functionType) const {
  const SpriteRelations* relations = spriteDic.Find(spriteId);
  // Adds no entries, unlike the GetOrAdd in Bind and EnableAdd, so const queries can use it.
  return relations ? relations->Find(functionType) : nullptr;
}

int AIActionRelationProxy::CountIn(int spriteId, int64_t functionType, RelationState state) const {
  const std::span<const RelationItem> partners = Relations(spriteId, functionType);
  return static_cast<int>(std::ranges::count(partners, state, &RelationItem::State));
}

}  // namespace fern
