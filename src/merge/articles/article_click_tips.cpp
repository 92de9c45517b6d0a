/*
 * Checks about every two seconds whether a tap would make the article drop something, and adds or
 * removes the effect from its row when the answer changes. Update counts the time down, and
 * CheckFlagEffect compares the answer with the state last shown.
 */
#include "merge/articles/article_click_tips.h"

#include "ai/drops/sprite_click_drop_function.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

constexpr float kIntervalTime = 2;

}  // namespace

void ArticleClickTips::Update() {
  // The time starts at 0, so the first update already checks.
  time -= platform::Clock::DeltaTime();
  if (time > 0) return;
  time = kIntervalTime;
  CheckFlagEffect();
}

void ArticleClickTips::CheckFlagEffect() {
  const auto* article = dynamic_cast<NormalArticle*>(&sprite);
  if (!article) return;
  const auto clickDrop = article->GetFunction<SpriteClickDropFunction>(GameConstants::ARTICLE_FUNCTION_TOUCHDROP);
  const bool wouldDrop = clickDrop && clickDrop->EnableDrop();
  if (wouldDrop == flagEffect) return;
  const TableRow row("table_article", sprite.TableID());
  const std::string effect = row.Text("EnableClickEffect");
  if (effect.empty()) return;

  if (wouldDrop) {
    sprite.AddEffect(effect, row.Text("EnableClickEffectLocation"));
  } else {
    sprite.RemoveEffect(effect);
  }
  flagEffect = wouldDrop;
}

}  // namespace fern
