#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "map/map_transfer.h"
#include "merge/normal_article.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "progression/views/ui_level_view.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kSeedling = 20101;
constexpr int kSprig = 20102;

// Where an article's picture lies on the screen, in pixels from the bottom left.
Rect PictureOnScreen(const NormalArticle& article) {
  const Ref<platform::Node> node = article.SpriteSceneObject();
  const Ref<platform::SpriteRenderer> picture =
      node ? node->GetComponentInChildren<platform::SpriteRenderer>() : nullptr;
  if (!picture) throw std::runtime_error("an article has no picture");
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Rect world = picture->Bounds();
  return Rect::FromCorners(Vec2(camera->WorldToScreenPoint(Vec3(world.Min(), 0))),
                           Vec2(camera->WorldToScreenPoint(Vec3(world.Max(), 0))));
}

enum class Aim { Middle, Top };

Vec2 AimedAt(const NormalArticle& article, Aim aim) {
  const Rect area = PictureOnScreen(article);
  return aim == Aim::Middle ? area.Center() : Vec2(area.Center().x, area.y + area.height * 0.8f);
}

std::vector<Ptr<NormalArticle>> ArticlesOf(int tableId) {
  std::vector<Ptr<NormalArticle>> found;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (article->TableID() == tableId) found.push_back(article);
  }
  return found;
}

int CountOf(int tableId) { return static_cast<int>(ArticlesOf(tableId).size()); }

bool Touch(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

// Of three like articles that touch edge to edge in an L, the one at its corner and one at an end.
std::pair<Ptr<NormalArticle>, Ptr<NormalArticle>> CornerAndEnd(int tableId) {
  const std::vector<Ptr<NormalArticle>> like = ArticlesOf(tableId);
  for (const Ptr<NormalArticle>& corner : like) {
    std::vector<Ptr<NormalArticle>> ends;
    for (const Ptr<NormalArticle>& other : like) {
      if (Touch(corner->Coordinate(), other->Coordinate())) ends.push_back(other);
    }
    if (ends.size() == 2) return {corner, ends[0]};
  }
  throw std::runtime_error(Format("no three of {0} touch", tableId));
}

// A player takes an end of the three up by its picture and lets it go where they see the corner's picture: the three
// merge there.
void DropOnTheCornersPicture(Playtest& game, int tableId, Aim aim) {
  const auto [corner, end] = CornerAndEnd(tableId);
  const Vec2 from = PictureOnScreen(*end).Center();
  const Vec2 to = AimedAt(*corner, aim);
  const Cell at = corner->Coordinate();
  const std::string where =
      Format("{0} from {1} let go at {2},{3} on the picture of the one at {4} (the ground there is {5})", tableId,
             end->Coordinate(), to.x, to.y, at, MapTransfer::ConvertScreenToCell(to));
  const int before = CountOf(tableId);
  game.DragAt(from, to);
  game.Wait(2);
  EXPECT_EQ(CountOf(tableId), before - 3) << where << ": no merge";
}

void PlayDaisyDell(int width, int height, Aim sprigs, Aim seedlings) {
  Playtest game({.offline = true});
  platform::Screen::SetWindowSize(width, height);
  game.Start();
  game.Wait(3);
  EnterDaisyDell(game);
  DropOnTheCornersPicture(game, kSprig, sprigs);
  DropOnTheCornersPicture(game, kSeedling, seedlings);
}

// In Daisy Dell, three like sprigs, and three like seedlings, merge where a player lets one go on another's picture,
// on its middle or near its top, which stands over the ground of a cell behind it.
TEST(DropsOnPictures, InDaisyDellOnASmallScreen) { PlayDaisyDell(1024, 640, Aim::Middle, Aim::Top); }
TEST(DropsOnPictures, InDaisyDellOnAWideScreen) { PlayDaisyDell(1280, 720, Aim::Top, Aim::Middle); }

void PlayTheHomeland(int width, int height) {
  platform::Screen::SetWindowSize(width, height);
  MapGame game;
  for (const Aim aim : {Aim::Middle, Aim::Top}) {
    SCOPED_TRACE(aim == Aim::Middle ? "the middle" : "the top");
    const int y = aim == Aim::Middle ? 0 : 2;
    for (const Cell cell : {Cell(0, y), Cell(1, y), Cell(0, y + 1)}) game.Put(kSeedling, cell);
    game.Wait(4);
    DropOnTheCornersPicture(game, kSeedling, aim);
    game.Settle();
  }
}

// On the new homeland, the same.
TEST(DropsOnPictures, OnTheHomelandOnASmallScreen) { PlayTheHomeland(1024, 640); }
TEST(DropsOnPictures, OnTheHomelandOnAWideScreen) { PlayTheHomeland(1280, 720); }

}  // namespace
}  // namespace fern
