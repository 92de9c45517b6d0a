#include "tests/support/widgets_on_map.h"

#include "base/errors.h"
#include "base/format.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/hud_manager.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"

namespace fern {
namespace {

Ptr<HUDBase> ShowingWidget(const NormalArticle& article, HUDType type) {
  const Ptr<HUDBase> widget = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(article.SpriteID(), type);
  return widget && widget->IsShowing() ? widget : nullptr;
}

}  // namespace

std::optional<Vec2> WidgetPoint(const NormalArticle& article, HUDType type, std::string_view part) {
  const Ptr<HUDBase> widget = ShowingWidget(article, type);
  if (!widget) return std::nullopt;
  const Ref<platform::Node> node = part.empty() ? widget->HudObject() : widget->HudObject()->Find(part);
  if (!node || !node->ActiveInHierarchy()) return std::nullopt;
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(node->Position()));
}

std::optional<Vec2> WidgetPoint(Cell cell, HUDType type, std::string_view part) {
  const Ptr<NormalArticle> article = GameServer::GetInstance().treasureProxy->GetNormalArticle(cell);
  return article ? WidgetPoint(*article, type, part) : std::nullopt;
}

bool WidgetShowing(Cell cell, HUDType type) {
  const Ptr<NormalArticle> article = GameServer::GetInstance().treasureProxy->GetNormalArticle(cell);
  return article && ShowingWidget(*article, type);
}

void TapWidget(Playtest& game, Cell cell, HUDType type, std::string_view part) {
  const Ptr<NormalArticle> article = GameServer::GetInstance().treasureProxy->GetNormalArticle(cell);
  if (!article) throw Error(Format("nothing stands on {0}", cell));
  if (!ShowingWidget(*article, type)) {
    throw Error(Format("widget {0} over {1} is not showing", static_cast<int>(type), cell));
  }
  const std::optional<Vec2> point = WidgetPoint(*article, type, part);
  if (!point) throw Error(Format("{0} over {1} is hidden", part, cell));
  game.TapAt(*point);
  game.Wait(0.5f);
}

}  // namespace fern
