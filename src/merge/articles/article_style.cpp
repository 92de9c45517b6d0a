/*
 * Turns a style into a colour and writes it to the graphic of the article and of each child on its
 * list. SetStyle also stores the style in cacheStyle, while TempStyle leaves that alone, which is
 * what lets ResetStyle go back.
 */
#include "merge/articles/article_style.h"

#include "base/color.h"
#include "sprites/article_sprite.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/graphics/sprite_graphic.h"

namespace fern {
namespace {

using EStyle = ArticleStyle::EStyle;

// The articles' shader reads the alpha as vitality: at 0 the picture is grey, not gone.
Color ColorOf(EStyle style) {
  switch (style) {
    case EStyle::Build: return {1, 1, 1, 0.2f};
    case EStyle::CantEat: return {1, 0, 0, 1};
    case EStyle::Serious: return {1, 1, 1, 0};
    case EStyle::Infected:
    case EStyle::Beleaguer: return {1, 1, 1, 0.1f};
    case EStyle::CantBackback: return {0.5f, 0.5f, 0.5f, 1};
    // Normal has no case of its own and ends here, with the picture's colours unchanged.
    default: return {1, 1, 1, 1};
  }
}

template <class Change>
void ForEachGraphic(const ArticleSprite* article, Change change) {
  // The owner is null after Destroy, and from then on style and highlight calls touch no graphic.
  if (!article) return;
  change(*article->Graphic());
  for (const Ptr<SpriteChild>& child : article->ChildList()) change(*child->Graphic());
}

}  // namespace

void ArticleStyle::SetStyle(EStyle style) {
  cacheStyle = style;
  TempStyle(style);
}

void ArticleStyle::TempStyle(EStyle style) {
  ForEachGraphic(owner, [&](SpriteGraphic& graphic) { graphic.SetColor(ColorOf(style)); });
}

void ArticleStyle::SetHighlight(bool highlight) {
  ForEachGraphic(owner, [&](SpriteGraphic& graphic) { graphic.SetFloatValue("_Highlight", highlight ? 1 : 0); });
}

}  // namespace fern
