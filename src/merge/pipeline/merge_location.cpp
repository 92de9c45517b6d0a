/*
 * Runs a combo on one cell: a merge there sets the trigger, and a later Update spends it and has
 * MergeSystem merge what stands there, or ends the combo when no free article does.
 */
#include "merge/pipeline/merge_location.h"

#include "base/lists.h"
#include "core/game_server.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "merge/pipeline/merge_system.h"
#include "sprites/sprite_proxy.h"

namespace fern {

void MergeLocation::AugmentCombo() {
  ++comboIndex;
  trigger = true;
}

void MergeLocation::Update(TreasureProxy& occupancy, MergeSystem& system) {
  // The trigger is tested last, so it stays set while derivates are still coming alive and is
  // spent once they all are.
  if (!active || !AreDerivatesAlive() || !std::exchange(trigger, false)) return;
  Notify(MSG_DERIVATE_MERGE_FINISH);
  const Ptr<NormalArticle> article = occupancy.GetNormalArticle(cell);
  // One that the player has picked up, or that is merging already, belongs to another merge.
  if (!article || system.IsBusy(article->SpriteID())) return Release(system);
  system.ConfirmMerge(system.RetrievalMerge(occupancy, cell, article->SpriteID(), comboIndex, derivates, true), cell);
}

void MergeLocation::Release(MergeSystem& system) {
  Reset();
  system.AddDiscordLocation(cell);
}

void MergeLocation::Reset() {
  derivates.clear();
  comboIndex = 0;
  active = false;
}

// Forgets one that has gone in each call.
bool MergeLocation::AreDerivatesAlive() {
  for (const int id : derivates) {
    const Ptr<BaseSprite> sprite = GameServer::GetInstance().spriteProxy->GetSprite(id);
    // The loop returns right after this, so it never walks on through the changed list.
    if (!sprite) RemoveFirst(derivates, id);
    if (!sprite || sprite->GetStateID() != SpriteStateConstants::StateID_Living) return false;
  }
  return true;
}

}  // namespace fern
