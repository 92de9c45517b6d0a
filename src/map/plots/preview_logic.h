#pragma once

#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "map/plots/unlock_plot_condition_type.h"

namespace fern {

namespace platform {
class Node;
}
class GroupLogic;
class LevelConfig;
class NormalArticle;
class PreviewEntry;

// Lets the player see through the clouds of the plots that are within reach, and explains a locked plot that is tapped.
// A plot that was previewed once stays so until it opens.
class PreviewLogic : public Object {
 public:
  PreviewLogic(const Ptr<LevelConfig>& level, const Ptr<GroupLogic>& groups);

  void OnLevelLoaded();
  void Release();

  // Weighs every plot's preview conditions again.
  void CheckPreview();
  // Previews these plots and no others.
  void Preview(const OrderedSet<int>& groupIds);
  bool IsPreviewing(int groupId) const { return entries.Contains(groupId); }

  // For the map's runtime.
  void OnUnlock(int groupId);
  void OnClick(int groupId);
  void OnPopulationChange() { CheckPreview(); }
  // No preview waits for a member of the book.
  void OnIllustrationChange(int) {}
  void OnArticleChange(int articleId);
  // When the magic has risen: shows the cheapest previewed plot that it pays for.
  void OnMagicValueChange();

  // For analytics: the cells that are being previewed, and the magic that their plots cost.
  int magic_space() const;
  int magic_amount() const;

 private:
  void Preview(int groupId);
  void Unpreview(int groupId);
  bool MeetsPreviewConditions(int groupId) const;
  void OnFirstPreview(int groupId);
  std::optional<int> MagicPrice(int groupId) const;

  bool ShowPreviewHint(int groupId) const;
  void ShowUnlockHint(int groupId, UnlockPlotConditionType condition, float value) const;
  void ShowToast(UnlockPlotConditionType condition, float value) const;
  Ptr<NormalArticle> FindMagicalArticle() const;

  Ptr<LevelConfig> lc;
  Ptr<GroupLogic> gl;
  int magicChainId = 0;
  Ref<platform::Node> root;
  OrderedMap<int, std::vector<Ptr<PreviewEntry>>> entries;  // the ghosts of each previewed plot
  OrderedSet<int> previewGroups;                            // what the last check found
};

}  // namespace fern
