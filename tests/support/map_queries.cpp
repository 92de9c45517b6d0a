#include "tests/support/map_queries.h"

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
  for (int y = 0; y < 12; ++y) {
    for (int x = -10; x <= 10; ++x) {
      for (const Cell start : {Cell(x, y), Cell(x, -y)}) {
        const RectInt around = RectInt::At(start - Cell(1, 1), {length + 2, 3});
        if (map->IsState(around, CellState::Normal) && occupancy->CanPlaceArticle(around)) return start;
      }
    }
  }
  throw Error(Format("the map has no free row of {0}", length));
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
  mail->onMailArticle.Add(listener);
  mail->PopMail(levelId);
  mail->onMailArticle.Remove(listener);
  return articles;
}

}  // namespace fern
