/*
 * Passes each request for an index on to the cache behind it. No handle is kept here, so a getter
 * shows the cache's present index even after a rebuild. A change of user is not passed on to the
 * cache but given directly to the two indexes that need it.
 */
#include "config/caches/table_cache_proxy.h"

#include "merge/drops/crop_drop_table_data_cache.h"
#include "merge/relations/group_relation.h"

namespace fern {

void TableCacheProxy::CacheConfig() {
  if (tc) tc->CacheConfig();
}

void TableCacheProxy::ChangeUser() {
  // The proxy's own getter covers both cases of an empty handle: no cache behind the proxy, and an
  // index that is not built yet.
  if (const Ptr<fern::GroupRelation> groups = GroupRelation()) groups->ChangeUser();
  // These two calls need the complete types, hence the includes above; the getters below manage
  // with forward declarations.
  if (const Ptr<ITableCropDropCache> cropDrop = CropDrop()) cropDrop->ChangeUser();
}

// The nullptr turns into an empty Ptr of the getter's type, here and in the getters below.
Ptr<fern::ChainRelation> TableCacheProxy::ChainRelation() const { return tc ? tc->ChainRelation() : nullptr; }
Ptr<fern::GroupRelation> TableCacheProxy::GroupRelation() const { return tc ? tc->GroupRelation() : nullptr; }
Ptr<fern::SubtabRelation> TableCacheProxy::SubtabRelation() const { return tc ? tc->SubtabRelation() : nullptr; }
Ptr<IStarLevelUpRelation> TableCacheProxy::StarLevelUpRelation() const {
  return tc ? tc->StarLevelUpRelation() : nullptr;
}
Ptr<ICSTableDataCache> TableCacheProxy::CSTableCache() const { return tc ? tc->CSTableCache() : nullptr; }
Ptr<NATableDataCache> TableCacheProxy::NATableCache() const { return tc ? tc->NATableCache() : nullptr; }
Ptr<IThunderArticleTableDataCache> TableCacheProxy::ThunderArticleTableCache() const {
  return tc ? tc->ThunderArticleTableCache() : nullptr;
}
Ptr<ICreatureVitality> TableCacheProxy::CreatureVitality() const { return tc ? tc->CreatureVitality() : nullptr; }
Ptr<ITableCropDropCache> TableCacheProxy::CropDrop() const { return tc ? tc->CropDrop() : nullptr; }
Ptr<ITableLopCache> TableCacheProxy::Lop() const { return tc ? tc->Lop() : nullptr; }
Ptr<ITableReplaceCache> TableCacheProxy::Replace() const { return tc ? tc->Replace() : nullptr; }

}  // namespace fern
