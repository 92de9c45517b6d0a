/*
 * Drives the small rain cloud of a merge through a behavior tree and one AI function. Init sets up
 * the sprite, then its tree, then the function that does the raining; the tree runs only while
 * CanRunningBT holds, which ends as soon as the sprite leaves its living state.
 */
#include "specials/rain/merge_cloud_article.h"

#include "ai/functions/config_ai_function.h"
#include "ai/tree/bt_concrete.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "sprites/graphics/sprite_graphic.h"

namespace fern {

using namespace GameConstants;

void MergeCloudArticle::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  SpecialArticleSprite::Init(spriteId, spriteType, data, isInitLevel);
  MakeTree(*this, BTConcrete::kAllFunctions, "MergeOutputCloud");
  MakeFunctions(*this, ConfigAIFunctionMerge::Instance(), GAMEOBJECT_MERGE_OUTPUT_CLOUD, MERGE_OUTPUT_CLOUD_FUNCTION);
}

std::string MergeCloudArticle::GetResName() const { return TableRow("table_weather_rain", TableID()).Text("Image"); }

void MergeCloudArticle::SetSpriteGraphic() {
  SpecialArticleSprite::SetSpriteGraphic(SPRITE_GRAPHICTYPE_PIC, SPRITE_DIRTYPE_H_DOUBLE);
}

void MergeCloudArticle::LoadResourceOver() {
  SpecialArticleSprite::LoadResourceOver();
  Graphic()->SetSortingLayer("TopArticleLayer");
}

// The AI is ended while the sprite under it still exists; the base teardown comes last.
void MergeCloudArticle::Destroy(bool isExitLevel) {
  EndAI(isExitLevel);
  SpecialArticleSprite::Destroy(isExitLevel);
}

bool MergeCloudArticle::IsValid() const { return GetStateID() == SpriteStateConstants::StateID_Living; }

bool MergeCloudArticle::CanRunningBT() { return GetBTBase() && IsValid(); }

}  // namespace fern
