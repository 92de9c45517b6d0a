/*
 * Creates all the table indexes in one pass. Most are filled on the spot by Build, while the last
 * three are only made. A handle is assigned after its index is complete, so a getter does not show
 * a half-filled one from Build.
 */
#include "config/caches/table_cache.h"

#include "articles/felling/lop_table_data_cache.h"
#include "articles/miracle/star_level_up_relation.h"
#include "config/caches/replace_table_data_cache.h"
#include "illustration/subtab_relation.h"
#include "merge/articles/na_table_data_cache.h"
#include "merge/drops/crop_drop_table_data_cache.h"
#include "merge/relations/chain_relation.h"
#include "merge/relations/group_relation.h"
#include "specials/thunder/thunder_article_table_data_cache.h"
#include "sprites/creatures/creature_vitality.h"
#include "sprites/creatures/cs_table_data_cache.h"

namespace fern {

namespace {

// Asks only for a default constructor and a CacheConfig method, so the index types need no common
// base.
template <class Index>
Ptr<Index> Build() {
  const Ptr<Index> index = Make<Index>();
  index->CacheConfig();
  return index;
}

}  // namespace

// A second call replaces every index. If one of them throws, the handles after it stay as they
// were.
void TableCache::CacheConfig() {
  chainRelation = Build<fern::ChainRelation>();
  groupRelation = Build<fern::GroupRelation>();
  subtabRelation = Build<fern::SubtabRelation>();
  starLevelUpRelation = Build<fern::StarLevelUpRelation>();
  creatureVitality = Build<fern::CreatureVitality>();
  cropDrop = Build<CropDropTableDataCache>();
  lop = Build<LopTableDataCache>();
  replace = Build<ReplaceTableDataCache>();

  // These parse a row when it is first asked for.
  naCache = Make<NATableDataCache>();
  csCache = Make<CSTableDataCache>();
  thunderCache = Make<ThunderArticleTableDataCache>();
}

}  // namespace fern
