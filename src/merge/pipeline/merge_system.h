#pragma once

#include <unordered_map>
#include <vector>

#include "base/event.h"
#include "base/geometry.h"
#include "base/ordered_map.h"
#include "merge/pipeline/merge_pool.h"

namespace fern {

class MergeLocation;
class MergePipeline;
class TreasureProxy;
struct MergeObjInfo;

// Turns the dragging and dropping of an article into a merge, on one map. A merge goes by the sprite id of the article
// that began it, and several may run at once. Requests take effect in the next update.
class MergeSystem : public Object {
 public:
  // Whether the group would merge, and its members; none when it has no new one.
  using DelRetrievalMergeResult = Action<bool, std::vector<int>>;
  // True on every frame of a preview and false at its end, the merge id, one member.
  using DelPrepareMergeAction = Action<bool, int, int>;
  // Cell, article, merge id, combo index, the article that decides what the group is.
  using DelMerge = Action<Cell, int, int, int, int>;
  // Cell, members, article, combo index, merge id, the article that decides what the group is.
  using DelMergeSucceed = Action<Cell, std::vector<int>, int, int, int, int>;
  // Cell, article, merge id.
  using DelMergeFail = Action<Cell, int, int>;

  // Asks what the article would merge with on this cell. A group made of `filters` alone does not count. Gives the
  // merge id, or -1 for a sprite that is no article.
  int RetrievalMerge(TreasureProxy& occupancy, Cell curCell, int article, int combo = 0,
                     const std::vector<int>& filters = {}, bool ignoreOverLap = false);
  // The article is let go: the previewed group merges, or the merge fails.
  void ConfirmMerge(int mergeID, Cell curCell);
  void Update(TreasureProxy& occupancy);

  // A merge has made this sprite. A combo waits for it, and does not count it as a reason to merge again.
  void AddDerivate(int mergeID, int sprID);
  Ptr<MergeLocation> GetLocation(Cell cell) const { return dicLocation.GetOr(cell); }
  // The location there leaves at the start of the next location update.
  void AddDiscordLocation(Cell cell);
  // Whether a merge that this article began is under way.
  bool IsBusy(int article) const { return dicAgent.Contains(article); }

  // In the order in which a merge raises them. The merge plays between the third and the fourth.
  void AddMergeRetrivalResultListener(const DelRetrievalMergeResult& listener) { onRetrievalMergeResult.Add(listener); }
  void AddPrepareMergeActionListener(const DelPrepareMergeAction& listener) { onPrepareMergeAction.Add(listener); }
  void AddMergeListener(const DelMerge& listener) { onMerge.Add(listener); }
  void AddMergeSucceedListener(const DelMergeSucceed& listener) { onMergeSucceed.Add(listener); }
  void AddMergeFaildListener(const DelMergeFail& listener) { onMergeFaild.Add(listener); }
  void RemoveMergeRetrivalResultListener(const DelRetrievalMergeResult& listener) {
    onRetrievalMergeResult.Remove(listener);
  }
  void RemovePrepareMergeActionListener(const DelPrepareMergeAction& listener) {
    onPrepareMergeAction.Remove(listener);
  }
  void RemoveMergeListener(const DelMerge& listener) { onMerge.Remove(listener); }
  void RemoveMergeSucceedListener(const DelMergeSucceed& listener) { onMergeSucceed.Remove(listener); }
  void RemoveMergeFaildListener(const DelMergeFail& listener) { onMergeFaild.Remove(listener); }

 private:
  friend class MergePipeline;

  MergePipeline& ExtractPipeline(int mergeID);
  void StopAgent(int mergeID);
  void AgentUpdate(TreasureProxy& occupancy);
  void LocationUpdate(TreasureProxy& occupancy);

  // For the pipelines.
  void OnMergeMoment(const MergeObjInfo& merge);
  void OnMergeSucceed(const MergeObjInfo& merge);
  void OnMergeFaild(const MergeObjInfo& merge);

  MergePool mergePool{*this};
  OrderedMap<int, Ref<MergePipeline>> dicAgent;
  std::vector<int> updating;                 // kept, so that an update does not allocate
  std::unordered_map<int, Cell> dicAddress;  // where each merge was confirmed
  OrderedMap<Cell, Ptr<MergeLocation>> dicLocation;
  std::vector<Cell> discardLocations;

  Event<void(bool, std::vector<int>)> onRetrievalMergeResult;
  Event<void(bool, int, int)> onPrepareMergeAction;
  Event<void(Cell, int, int, int, int)> onMerge;
  Event<void(Cell, std::vector<int>, int, int, int, int)> onMergeSucceed;
  Event<void(Cell, int, int)> onMergeFaild;
};

}  // namespace fern
