#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/object.h"

namespace fern {

namespace platform {
class Node;
}

// What the score ranking's window and the level race's list share: the rows of the stage track above the list, and the
// count-down to the list's next refresh.

// A copy of a row's template, shown and put last under `parent`, at the parent's own place, scale and turn.
Ref<platform::Node> RowCopy(const Ref<platform::Node>& itemTemplate, const Ref<platform::Node>& parent);

// The track's row at this place: the layout's own child when it has one, else a copy of the template put last under
// the layout.
Ref<platform::Node> StageTrackRow(int index, const Ref<platform::Node>& layout,
                                  const Ref<platform::Node>& itemTemplate);

// Hides the layout's rows from this place on.
void HideStageTrackRows(const Ref<platform::Node>& layout, int from);

// Shows one row for each stage, making those that are missing with `create` (index), and hides the rest.
template <class Item, class Stage, class Create>
void LayOutStageTrack(const std::vector<Stage>& stages, std::vector<Ptr<Item>>& items,
                      const Ref<platform::Node>& layout, Create create) {
  for (size_t i = 0; i < stages.size(); ++i) {
    if (i >= items.size()) create(static_cast<int>(i));
    items[i]->Tr()->SetActive(true);
    items[i]->Refresh(stages[i]);
  }
  HideStageTrackRows(layout, static_cast<int>(stages.size()));
}

// After a claim, each stage's row shows what is left of it.
template <class Item, class Stage>
void RefreshStageTrack(const std::vector<Stage>& stages, const std::vector<Ptr<Item>>& items) {
  for (const Stage& stage : stages) {
    if (stage.index < static_cast<int>(items.size())) items[stage.index]->Refresh(stage);
  }
}

// After stages are taken: their goods, which the shop bubble has put into the map's record, and the store that marks
// them taken (its archive table) reach the disk in one write. After a kill, both are there or neither.
void SaveStageClaim(int table);

// The name that a row of the list shows: the player's own says "You" until they have chosen a nickname.
std::string ListedName(bool isSelf, const std::string& nickName);

// The seconds to the list's next refresh, from the last reply, shown anew whenever they have moved by more than one.
class RefreshCountDown {
 public:
  // A reply without its count-down shows none.
  template <class Reply>
  void Start(const Reply& result) {
    left = result && result->info ? static_cast<float>(result->info->ttl) : 0;
  }
  // True when the shown time is to change.
  bool Tick(float deltaTime) {
    left = std::max(0.0f, left - deltaTime);
    if (std::abs(left - last) <= 1) return false;
    last = left;
    return true;
  }
  std::string Text() const;
  // The next tick shows the time again.
  void ShowAgain() { last = -1; }
  void Clear() {
    left = -1;
    last = -10;
  }

 private:
  float left = -1;
  float last = -1;
};

}  // namespace fern
