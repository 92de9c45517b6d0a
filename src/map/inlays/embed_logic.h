#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

namespace platform {
class Node;
}
class CellProxy;
class EmbedEntry;
class LevelPersistentController;

// The inlays of the open map: slots in the ground that each wait for one article, and open a plot when they get it.
class EmbedLogic : public Object {
 public:
  void SetController(const Ptr<LevelPersistentController>& save) { dataController = save; }
  void OnLevelLoaded();
  void OnCellUnlock(Cell cell);
  void Release();

  // An article is dragged over these cells, or put down on them. The id is its table id.
  void OnPreembed(RectInt bound, int articleId);
  void OnTryToUnlockEmbedArticle(RectInt bound, int articleId);
  bool CanBeEmbeded(RectInt bound, int articleId) const;
  void Embed(RectInt bound, int articleId);

 private:
  void AddEntry(const CellProxy& cell);
  Ptr<EmbedEntry> FindEntry(Cell cell) const;

  Ptr<LevelPersistentController> dataController;
  std::vector<Ptr<EmbedEntry>> entries;
  Ref<platform::Node> root;
  Ref<EmbedEntry> previewed;
};

}  // namespace fern
