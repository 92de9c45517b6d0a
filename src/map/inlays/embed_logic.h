#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "merge/articles/article_sr_strategy.h"
#include "platform/motion/tween.h"

namespace fern {

namespace platform {
class Material;
class Node;
}  // namespace platform
class CellProxy;
class EffectEntity;
class LevelPersistentController;
class SpriteGraphic;

// Draws an article's picture sunk into the ground.
class EmbedSRStrategy : public ArticleSRStrategy {
 public:
  void LoadResource(std::string_view resName, const Ref<platform::Node>& go, const Action<>& loadOver = {}) override;
  void Destory() override;

 private:
  Ptr<platform::Material> _mat;
};

// One inlay: the sunk picture of the article it waits for, and a sign floating over it.
class EmbedEntry : public Object {
 public:
  EmbedEntry(const CellProxy& cell, const Ref<platform::Node>& root);

  // The article hovers over it.
  void OnPreembed(RectInt bound);
  void OnPreembedEnd();
  void Release();

  const CellProxy& cp;
  RectInt bound;
  bool isInPreview = false;
  const Ref<platform::Node>& Go() const { return go; }
  const Ref<platform::Node>& Sign() const { return sign; }

 private:
  void OnLoadOver();
  void OnSignLoadOver();

  Ref<platform::Node> go;
  Ptr<SpriteGraphic> spriteGraphic;
  Ref<platform::Node> sign;
  Ptr<SpriteGraphic> signGraphic;
  Vec3 mount{0};
  Ptr<EffectEntity> eff;
  std::string preSoundName;
  platform::Tween signFloat;
};

// The inlays of the open map: slots in the ground that each wait for one article, and open a plot when they get it.
class EmbedLogic : public Object {
 public:
  EmbedLogic();

  void SetController(const Ptr<LevelPersistentController>& save) { dataController = save; }
  void OnLevelLoaded();
  void OnCellUnlock(Cell cell);
  void Release();

  // An article is dragged over these cells, or put down on them. The id is its table id.
  void OnPreembed(RectInt bound, int articleId);
  void OnTryToUnlockEmbedArticle(RectInt bound, int articleId);
  bool CanBeEmbeded(RectInt bound, int articleId) const;
  void Embed(RectInt bound, int articleId);

  const std::vector<Ptr<EmbedEntry>>& Entries() const { return entries; }

  // The looks, from the tables.
  static inline std::string preEffectName;
  static inline std::string signFileName;

 private:
  void AddEntry(const CellProxy& cell);
  Ptr<EmbedEntry> FindEntry(Cell cell) const;

  Ptr<LevelPersistentController> dataController;
  std::string embedEffectName;
  std::string embedSoundName;
  std::vector<Ptr<EmbedEntry>> entries;
  Ref<platform::Node> root;
  Ref<EmbedEntry> ee;  // the slot last previewed
};

}  // namespace fern
