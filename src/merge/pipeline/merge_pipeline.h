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
// used again for another. Each update takes one step at most: the search on the update after the request, the preview
// on the next, the merge on the update after the confirmation, and its end once it has played. A request that the
// present step does not answer waits for one that does.
class MergePipeline : public Object {
 public:
  explicit MergePipeline(MergeSystem& owner) : system(owner) {}

  // Requests, which later updates carry out: first the search, then the confirmation.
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
  enum class Stage { Idle = 1, Retrieval = 2, PrepareMerge = 3, Merge = 4, Failed = 5 };
  // What was last asked of the pipeline.
  enum class MergeGears { None, Retrieval, Confirm };
  // A search asked for, kept until the pipeline takes it: a merge that is playing keeps its cell and its group.
  struct Request {
    Cell curCell{0};
    int article = -1;
    int combo = 0;
    std::vector<int> filters;
    bool ignoreOverLap = false;
  };

  // The one step of an update, if its way is open.
  void TakeTransition(TreasureProxy& occupancy);
  void TakeRequest();
  void EnterIdle();
  void EnterFailed();
  // Leaves the preview: each member hears of its end; going back to the search forgets the group.
  void ExitPreview(bool toMerge);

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
  Request request;
  Stage stage = Stage::Idle;
  bool previewRule = false;  // of the last search
  bool isRetrieval = false;
  bool isConfirmMerge = false;
  MergeGears gears = MergeGears::None;
  bool active = false;
  float lastMergeTime = 0;
};

}  // namespace fern
