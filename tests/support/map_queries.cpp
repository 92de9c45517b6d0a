#include "tests/support/map_queries.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "base/errors.h"
#include "base/format.h"
#include "checkin_mail/mail_post_controller.h"
#include "core/game_server.h"
#include "map/cell_state.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {

Ptr<NormalArticle> ArticleAt(Cell cell) {
  const Ptr<TreasureProxy>& occupancy = GameServer::GetInstance().treasureProxy;
  return occupancy ? occupancy->GetNormalArticle(cell) : nullptr;
}

int TableIdAt(Cell cell) {
  const Ptr<NormalArticle> article = ArticleAt(cell);
  return article ? article->TableID() : 0;
}

int CountOf(int tableId) {
  const Ptr<SpriteProxy>& registry = GameServer::GetInstance().spriteProxy;
  return registry ? static_cast<int>(registry->GetSprites(tableId).size()) : 0;
}

int LivingCountOf(int tableId) {
  const Ptr<SpriteProxy>& registry = GameServer::GetInstance().spriteProxy;
  if (!registry) return 0;
  int count = 0;
  for (const Ptr<BaseSprite>& sprite : registry->GetSprites(tableId)) count += sprite->MonitorDead() ? 0 : 1;
  return count;
}

Cell FreeRowStart(int length) {
  const Ptr<TreasureProxy>& occupancy = GameServer::GetInstance().treasureProxy;
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (!occupancy || !map) throw Error("no map is open");
  const auto isFree = [&](Cell cell) { return occupancy->CanPlaceArticle(RectInt::At(cell, {1, 1})); };
  const auto runsFree = [&](Cell start) {
    const RectInt around = RectInt::At(start - Cell(1, 1), {length + 2, 3});
    return map->IsState(around, CellState::Normal) && occupancy->CanPlaceArticle(around);
  };
  // At the island's edge the ground beside the row may lie under the clouds or in the sea, where nothing joins a
  // merge: only healthy ground beside it must be free.
  const auto runsFreeAtTheEdge = [&](Cell start) {
    const RectInt row = RectInt::At(start, {length, 1});
    if (!map->IsState(row, CellState::Normal) || !occupancy->CanPlaceArticle(row)) return false;
    for (const Cell cell : RectInt::At(start - Cell(1, 1), {length + 2, 3})) {
      if (map->IsState(cell, CellState::Normal) && !isFree(cell)) return false;
    }
    return true;
  };
  for (int y = 0; y < 12; ++y) {
    for (int x = -10; x <= 10; ++x) {
      for (const Cell start : {Cell(x, y), Cell(x, -y)}) {
        if (runsFree(start)) return start;
      }
    }
  }
  // Drops come down where the player sees them, away from the clouds' edges, so after a while of play the ground in
  // the middle may be taken: the player looks over the rest of the open island, nearest the middle first, and then
  // along its edges.
  std::vector<Cell> ground = map->GetCellsInState(CellState::Normal);
  std::ranges::sort(ground, {},
                    [](Cell cell) { return std::tuple(cell.x * cell.x + cell.y * cell.y, cell.y, cell.x); });
  for (const auto& fits : {std::function<bool(Cell)>(runsFree), std::function<bool(Cell)>(runsFreeAtTheEdge)}) {
    const auto found = std::ranges::find_if(ground, fits);
    if (found != ground.end()) return *found;
  }
  throw Error(Format("the map has no free row of {0}: {1} of its {2} cells of healthy ground are free", length,
                     std::ranges::count_if(ground, isFree), ground.size()));
}

int Coins(int64_t figure) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->coin ? player->coin->CoinValue(figure) : 0;
}

int Diamonds() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->coin ? player->coin->Diamond() : 0;
}

std::vector<int> TakeTheMail(int levelId) {
  std::vector<int> articles;
  Object owner;
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  const Action<int, int> listener(&owner, [&](int article, int) { articles.push_back(article); });
  mail->_onMailArticle.Add(listener);
  mail->PopMail(levelId);
  mail->_onMailArticle.Remove(listener);
  return articles;
}

}  // namespace fern
