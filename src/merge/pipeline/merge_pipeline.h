#pragma once

#include <vector>

#include "base/object.h"
#include "merge/pipeline/elimination.h"

namespace fern {

class MergeSystem;

// What is known of one merge.
struct MergeObjInfo {
  Cell curCell{0};
  int articleSprite = -1;     // the dragged article, whose id is the merge's
  int mainMergeSprite = -1;   // the article that decides what the group is
  std::vector<int> articles;  // the group
  std::vector<int> filters;   // articles that are no reason to merge
  bool ignoreOverLap = false;
  int comboIndex = 0;
};

// Takes one merge from its search through the preview to its end, and tells the merge system of each step. It is then
// used again for another.
class MergePipeline : public Object {
 public:
  explicit MergePipeline(MergeSystem& owner) : system(owner) {}

  // Requests, which the next update carries out: first the search, then the confirmation.
  void RetrievalMerge(Cell curCell, int article, int combo, const std::vector<int>& filters, bool ignoreOverLap);
  // False when it has been confirmed since the last search.
  bool ConfirmMerge();
  void Update(TreasureProxy& occupancy);

  // Lets go of the articles in a merge that will not be finished.
  void Abandon(const TreasureProxy& occupancy);

  // In use, and ticked. Stopping also forgets the merge, so that the pipeline can serve another.
  bool Active() const { return active; }
  void Start() { active = true; }
  void Stop();

 private:
  enum class Stage { Idle, PrepareMerge, Merge };
  // What was last asked of the pipeline.
  enum class MergeGears { None, Retrieval, Confirm };

  // Three or more, of which one at least is new, and none would be swallowed.
  bool ToPreMerge(const TreasureProxy& occupancy, bool hasNewMember, bool hasEat) const;

  void Search(const TreasureProxy& occupancy);
  bool IsGroupIntact(const TreasureProxy& occupancy) const;
  void AnnouncePreview(bool isShowing);
  void BeginMerge();
  void PlayMerge(const TreasureProxy& occupancy) const;
  bool MergeOver() const;

  MergeSystem& system;
  Elimination elimination;
  MergeObjInfo info;
  Stage stage = Stage::Idle;
  bool isRetrieval = false;
  bool isConfirmMerge = false;
  MergeGears gears = MergeGears::None;
  bool active = false;
  float lastMergeTime = 0;
};

}  // namespace fern
