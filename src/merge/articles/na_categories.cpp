/*
 * Sends a single message about a qualifying article on the first update after Init, not in Init
 * itself. Init keeps a pointer to the article, and OnUpdate takes it and leaves null, so later
 * updates send nothing and Owes turns false.
 */
#include "merge/articles/na_categories.h"

#include "core/game_constants.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"

namespace fern {
namespace {

constexpr int kStarCount = 3;

}  // namespace

void NANormalCategory::Init(BaseSprite& sprite) {
  auto* article = dynamic_cast<NormalArticle*>(&sprite);
  // Zero still asks for a mark; only a negative value means none.
  if (article && article->TableData().InfiniteStra >= 0) unmarked = article;
}

void NANormalCategory::OnUpdate(float) {
  const NormalArticle* article = std::exchange(unmarked, nullptr);
  if (!article) return;
  // The row holds hundredths: 50 gives a fill of 0.5.
  const float fill = static_cast<float>(article->TableData().InfiniteStra) * 0.01f;
  Notify(MSG_HUD_STAR_LEVEL, article->SpriteID(), kStarCount, fill, -1, 1);
}

void NANormalTrophyCategory::Init(BaseSprite& sprite) {
  auto* article = dynamic_cast<NormalArticle*>(&sprite);
  if (!article) return;
  const NormalArticleData& data = article->ArticleData();
  if (data.IsNewData && data.sourceType == GameConstants::SPRITE_SOURCE_UI_REAP) unseen = article;
}

void NANormalTrophyCategory::OnUpdate(float) {
  if (const NormalArticle* article = std::exchange(unseen, nullptr)) {
    Notify(MSG_CAMERA_FOCUS_SPRITE, article->SpriteID(), false, false);
  }
}

}  // namespace fern
