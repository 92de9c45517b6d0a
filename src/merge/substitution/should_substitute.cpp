/*
 * Builds the drop that replaces an article and finds the table row that the substitution rules
 * read. Both lookups pair an article's table id with the open map's level id, so one article can
 * get different answers on different maps.
 */
#include "merge/substitution/should_substitute.h"

#include "ai/drops/sprite_dead_drop_proxy.h"
#include "config/caches/replace_table_data_cache.h"
#include "config/caches/table_cache_proxy.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/map_transfer.h"
#include "merge/normal_article.h"

namespace fern {

void IShouldSubstitute::Substitute() {
  const DropEntityData target(owner.SpriteID(), GameConstants::SPRITE_SOURCE_DEFAULT, GetTargetID(), owner.Coordinate(),
                              Vec3(0), -1);
  // Filed under the owner's sprite id, with its coordinate in the record.
  GameServer::GetInstance().spriteDeadDropProxy->AddData(owner.SpriteID(), target);
}

bool SubstituteHelper::HasTableData(int articleTableId) {
  const GameServer& server = GameServer::GetInstance();
  return server.tableCacheProxy->Replace()->HasDataInLevel(articleTableId, server.mapProxy->LevelId());
}

// Tests nothing itself; the rules ask `HasTableData` first.
TableRow SubstituteHelper::GetTableData(int articleTableId) {
  const GameServer& server = GameServer::GetInstance();
  return {"table_article_replace",
          server.tableCacheProxy->Replace()->GetReplaceTableIDByLevel(articleTableId, server.mapProxy->LevelId())};
}

bool IShouldSubstitute::HasTableData() const { return SubstituteHelper::HasTableData(owner.TableID()); }

TableRow IShouldSubstitute::GetTableData() const { return SubstituteHelper::GetTableData(owner.TableID()); }

}  // namespace fern
