#pragma once

#include "config/caches/i_table_cache.h"

namespace fern {

// The table indexes as GameServer hands them out. Without a cache behind it, every index is an empty handle.
class TableCacheProxy : public Object, public ITableCache {
 public:
  explicit TableCacheProxy(const Ptr<ITableCache>& cache) : tc(cache) {}

  void CacheConfig() override;
  // Rebuilds the two indexes that hold the player's progress.
  void ChangeUser() override;

  Ptr<fern::ChainRelation> ChainRelation() const override;
  Ptr<fern::GroupRelation> GroupRelation() const override;
  Ptr<fern::SubtabRelation> SubtabRelation() const override;
  Ptr<IStarLevelUpRelation> StarLevelUpRelation() const override;
  Ptr<ICSTableDataCache> CSTableCache() const override;
  Ptr<NATableDataCache> NATableCache() const override;
  Ptr<IThunderArticleTableDataCache> ThunderArticleTableCache() const override;
  Ptr<ICreatureVitality> CreatureVitality() const override;
  Ptr<ITableCropDropCache> CropDrop() const override;
  Ptr<ITableLopCache> Lop() const override;
  Ptr<ITableReplaceCache> Replace() const override;

 private:
  Ptr<ITableCache> tc;
};

}  // namespace fern
