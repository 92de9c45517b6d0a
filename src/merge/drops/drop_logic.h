#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "base/object.h"
#include "merge/drops/drop_input_drop_data.h"

namespace fern {

class DropDataProbability;
class DropFactory;
class DropGroupData;
class DropRefactor;
class TreasureProxy;

// One map's drop service. It rolls drop ids into records, finds each a place, and hands it to the listener that makes
// such things. The rest of the game reaches it through the messages beside this file, which the map relays.
class DropLogic : public Object {
 public:
  // Without a map it can only roll.
  explicit DropLogic(const Ptr<TreasureProxy>& map = nullptr);
  ~DropLogic() override;

  // The drop id that stands in for this one on a level.
  static int ConfirmDropId(int levelId, int dropId);

  // These drop nothing. A drop id without rows gives nothing, and is logged by the first.
  TryDropData TryDrop(int levelId, const DropInputDropData& input);
  fern::DropProbability DropProbability(int levelId, const DropInputDropData& input);

  // Listeners may start further drops. A table cell that does not parse ends the whole request before anything drops.
  void Drop(int levelId, const DropInputDropData& input);
  void DropItem(const DropEntityData& data);
  void MergeDrop(int levelId, int mergeId, int combinIndex, const DropInputDropData& input);
  void MergeDrop(int mergeId, int combinIndex, const DropEntityData& data);
  // Every row of the drop id and of its stand-ins on other levels, unrolled. For trying content out.
  void DropAllTest(int levelId, int dropId);

  // For the entities: each tells its listeners, if it has any.
  void NotifyDropArticleEvent(int mergeId, const DropEntityData& data, bool isFromMerge) const;
  void NotifyDropMonsterEvent(const DropEntityData& data) const;
  // Scatters the bubble round its position, so that several do not hide each other, then tells the listeners.
  void NotifyDropBubbleEvent(DropEntityData data) const;
  void NotifyDropCloudEvent(const DropEntityData& data) const;
  void NotifyDropPurpleBallEvent(const DropEntityData& data) const;
  void NotifyDropAirBalloonEvent(const DropEntityData& data) const;
  // False without a listener.
  bool NotifyDropToLevel(const DropEntityData& data) const;

  Event<void(int, DropEntityData, bool)> DropArticleEvent;  // merge id or -1, one article, whether a merge dropped it
  Event<void(DropEntityData)> DropMonsterEvent;
  Event<void(DropEntityData)> DropBubbleEvent;
  Event<void(DropEntityData)> DropCloudEvent;
  Event<void(DropEntityData)> DropPurpleBallEvent;
  Event<void(DropEntityData)> DropAirBalloonEvent;
  Event<bool(DropEntityData)> DropToLevelEvent;  // true when the listener has sent it to another map

 private:
  std::vector<DropEntityData> Roll(int levelId, const DropInputDropData& input);

  std::unique_ptr<DropGroupData> dropGroupData;
  std::unique_ptr<DropRefactor> dropRefactor;
  std::unique_ptr<DropFactory> dropFactory;
  std::unique_ptr<DropDataProbability> dropDataProbability;
};

}  // namespace fern
