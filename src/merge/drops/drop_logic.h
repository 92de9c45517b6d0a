#pragma once

#include <vector>

#include "base/event.h"
#include "base/object.h"
#include "merge/drops/drop_input_drop_data.h"

namespace fern {

class DropFactory;
class DropRefactor;
class TreasureProxy;

// One map's drop service. It rolls drop ids into records, finds each a place, and hands it to the listener that makes
// such things. The rest of the game reaches it through the messages beside this file.
class DropLogic : public Object {
 public:
  // Without a map it can only roll.
  explicit DropLogic(const Ptr<TreasureProxy>& map = nullptr);

  // The drop id that stands in for this one on a level.
  static int ConfirmDropId(int levelId, int dropId);

  // These drop nothing.
  TryDropData TryDrop(int levelId, const DropInputDropData& input);
  fern::DropProbability DropProbability(int levelId, const DropInputDropData& input);

  // Listeners may start further drops.
  void Drop(int levelId, const DropInputDropData& input);
  void DropItem(const DropEntityData& data);
  void MergeDrop(int levelId, int mergeId, int combinIndex, const DropInputDropData& input);
  void MergeDrop(int mergeId, int combinIndex, const DropEntityData& data);

  // Scatters the bubble round its position, so that several do not hide each other, then tells the listeners.
  void NotifyDropBubbleEvent(DropEntityData data) const;

  Event<void(int, DropEntityData, bool)> DropArticleEvent;  // merge id or -1, one article, whether a merge dropped it
  Event<void(DropEntityData)> DropMonsterEvent;
  Event<void(DropEntityData)> DropBubbleEvent;
  Event<void(DropEntityData)> DropCloudEvent;
  Event<void(DropEntityData)> DropPurpleBallEvent;
  Event<void(DropEntityData)> DropAirBalloonEvent;
  Event<bool(DropEntityData)> DropToLevelEvent;  // true when the listener has sent it to another map

 private:
  Ptr<DropRefactor> dropRefactor;
  Ptr<DropFactory> dropFactory;
};

}  // namespace fern
