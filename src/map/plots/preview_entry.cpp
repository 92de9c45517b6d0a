/*
 * Shows a sign for one sprite record: the constructor creates a node and starts loading the
 * article's picture, OnSignLoadOver places and tints it once loaded, and Release destroys the
 * node. The record is read again after loading, so it must live that long.
 */
#include "map/plots/preview_entry.h"

#include "base/format.h"
#include "config/table_row.h"
#include "map/asset/level_configuration.h"
#include "map/global_grid.h"
#include "platform/scene/node.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/graphics/sprite_graphic_strategy_factory.h"

namespace fern {

PreviewEntry::PreviewEntry(const SpriteData* record, const Ref<platform::Node>& root) : sd(record) {
  go = platform::Node::Create(Format("preview_sign_{0}", sd ? Format("{0}", sd->articleId) : ""), root);
  // The node already exists here, so an entry without a usable article still has something for
  // Release to destroy, but no graphic.
  if (!sd || sd->articleId < 1) return;
  const TableRow sprite("table_sprite", sd->articleId);
  const TableRow article("table_article", sd->articleId);
  // Sets the lowest bit whatever the table says: 4 becomes 5, and 5 stays 5.
  const int64_t kind = article.Long("ArticleType", 0) | 1;
  spriteGraphic = Make<SpriteGraphic>();
  // The strategy is chosen before loading starts, so it is in place when the picture arrives.
  spriteGraphic->SetStrategy(
      SpriteGraphicStrategyFactory::GetStrategy(kind, sprite.Int("ImageType", 0), sprite.Int("Direction", 0)));
  spriteGraphic->LoadResource(article.Text("Image"), go, {this, &PreviewEntry::OnSignLoadOver});
}

void PreviewEntry::OnSignLoadOver() {
  spriteGraphic->SetSortingLayer("ArticleLayer");
  go->SetPosition(GlobalGrid::ConvertCellToWorld(sd->coordinate));
  spriteGraphic->SetColor(Color{1, 1, 1, 0});
  spriteGraphic->SetFloatValue("_Intensity", 0.5f);
  spriteGraphic->SetFloatValue("_Exposure", 5);
}

void PreviewEntry::Release() {
  if (go) go->Destroy();
  // Emptied so that a second Release does not destroy the node again.
  go = nullptr;
  spriteGraphic = nullptr;
}

}  // namespace fern
