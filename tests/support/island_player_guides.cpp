// How the newcomer follows the guides: only with their own fingers, on what the guide shows.
#include <gtest/gtest.h>

#include "config/levels/guide_layer_config.h"
#include "core/game_server.h"
#include "map/map_transfer.h"
#include "merge/normal_article.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/island_player.h"
#include "tests/support/views.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

bool Shows(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

// Whether the middle of the cell shows on the screen, clear of the buttons, as the view stands.
bool SeenClear(Cell cell) {
  const Vec2 point(platform::Camera::Main()->WorldToScreenPoint(MapTransfer::ConvertCellToWorld(cell)));
  const Vec2 screen = platform::Screen::Size();
  if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return false;
  return !platform::HitTest(point).isWidget;
}

}  // namespace

bool IslandPlayer::FollowGuide() {
  if (!Tutorial::GetInstance().InTutorial() || !IsOpen(UIDefine::UITutorialView)) return false;
  if (Shows(game, "UITutorialView/ImageTextPanel")) {
    Wait(1);
    game.Tap("UITutorialView/ImageTextPanel/BG");
    ++guidePagesRead;
    Wait(0.5f);
    return true;
  }
  // What a guided tap sets going is watched as soon as it starts: it may be over before the next look.
  for (const char* button : {"UITutorialView/ClickAreaPanel/FakeBtn", "UITutorialView/ClickAreaPanel/ScreenBtn"}) {
    if (!Shows(game, button)) continue;
    game.Tap(button);
    ++guidedTaps;
    WatchSpecials();
    Wait(1.5f);
    return true;
  }
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  const GuideLayer* layer = map ? map->GetGuideLayer(map->GuideLayerId()) : nullptr;
  if (layer && Tutorial::GetInstance().InOperScene()) {
    Wait(1);
    game.Drag(layer->start, layer->end);
    ++guidedMerges;
    Wait(1.5f);
    return true;
  }
  // A thing lit over the darkened island waits for a tap on it.
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!layer && Tutorial::GetInstance().InOperScene() && sprites) {
    if (const Ptr<NormalArticle> lit = sprites->GetSprite<NormalArticle>(Tutorial::GetInstance().LastItemSpriteId())) {
      Wait(1);
      // The dark round the lit thing holds the map still: the guide must have brought it into view, as no pan can.
      EXPECT_TRUE(SeenClear(lit->Coordinate()))
          << "guide " << Tutorial::GetInstance().CurTriggerId() << " lit " << lit->TableID() << " at "
          << lit->Coordinate().x << "," << lit->Coordinate().y << " out of the player's sight";
      game.Tap(lit->Coordinate());
      ++guidedTaps;
      WatchSpecials();
      Wait(1.5f);
      return true;
    }
  }
  return false;
}

}  // namespace fern
