/*
 * Reads a chest's drop and remaining time from its article, and sends that time to the HUD from
 * OnUpdate, throttled by the real-time clock rather than by the frame's delta.
 */
#include "shop/shop_treasure_function.h"

#include "core/bus/game_notifycation.h"
#include "hud/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/app/clock.h"

namespace fern {

ShopTreasureFunction::ShopTreasureFunction(NormalArticle& article)
    : _normalArticle(&article),
      survial(article.GetSurvialTableData()),
      survialData(article.ArticleData().GetSurvialData()) {}

int ShopTreasureFunction::DropId() const { return _normalArticle->TableData().TreasuresData[0].DropID; }

float ShopTreasureFunction::TimeLeft() const { return survialData ? survialData->SurvivalTime : 0; }

void ShopTreasureFunction::OnUpdate(float) {
  const auto now = static_cast<float>(platform::Clock::RealTimeSinceStartup());
  // The starting -1 lets the first update through; after one at 10.0, an update at 10.6 is skipped
  // and one at 11.0 passes.
  if (_intervalTime >= 0 && now - _intervalTime < 1) return;
  _intervalTime = now;
  _progressArgs.currentNum = static_cast<int>(TimeLeft());
  _progressArgs.totalNum = static_cast<int>(survial.SurvivalTimeMax);
  Notify(MSG_HUD_NOTIFYHUD_COUNTDOWN2, _normalArticle->SpriteID(), _progressArgs, std::string("幸运仓库标题文字"));
}

}  // namespace fern
