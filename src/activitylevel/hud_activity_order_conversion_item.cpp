/*
 * Fills one line of an order board from the live map: Refresh sets the picture, the coloured
 * "have/wanted" text and the tick, then makes the item visible. Without a bound root, Refresh
 * returns early and Show does nothing.
 */
#include "activitylevel/hud_activity_order_conversion_item.h"

#include "base/format.h"
#include "core/game_server.h"
#include "platform/scene/node.h"
#include "sprites/sprite_proxy.h"
#include "sprites/sprite_statistics_proxy.h"

namespace fern {

void HudActivityOrderConversionItem::Set(const Ref<platform::Node>& go) { element = UIElement(go); }

// Red while the map holds too few, green once it holds enough.
void HudActivityOrderConversionItem::Refresh(int articleId, int wanted, Held counted) {
  if (!element.Root()) return;
  // The picture is set only when the article changes, so repeated refreshes of the same order
  // touch just the text and the tick.
  if (articleId != _lastArticleID) {
    element.SetItem("sprite_Icon", articleId);
    _lastArticleID = articleId;
  }
  const GameServer& server = GameServer::GetInstance();
  int have = 0;
  if (counted == Held::Free) {
    have = server.spriteStatisticsProxy ? server.spriteStatisticsProxy->GetValidCount(articleId) : 0;
  } else {
    have = server.spriteProxy ? server.spriteProxy->GetCount(articleId) : 0;
  }
  // With 2 held of 3 the first pattern gives "2/3" in red; 3 of 3 takes the second and shows the
  // tick.
  const std::string_view pattern = have < wanted ? "<color=#D33B12>{0}</color>/<color=#496DA3>{1}</color>"
                                                 : "<color=#38C421>{0}</color>/<color=#496DA3>{1}</color>";
  element.SetText("text_count", Format(pattern, have, wanted));
  element.Show("Mark", have >= wanted);
  Show(true);
}

void HudActivityOrderConversionItem::Show(bool visible) {
  const Ref<platform::Node>& go = element.Root();
  if (go && go->ActiveSelf() != visible) go->SetActive(visible);
}

}  // namespace fern
