/*
 * Declares the holder of the table indexes, with one handle and one getter for each. CacheConfig
 * assigns the handles, and the getters return whatever is there at the time, so they are of use
 * only after that call. The index types are merely forward-declared, so code that follows a handle
 * must include the index's own header.
 */
#pragma once

#include "config/caches/i_table_cache.h"

namespace fern {

// Owns the table indexes and builds them, once the tables are in.
class TableCache : public Object, public ITableCache {
 public:
  void CacheConfig() override;
  // Nothing to do here: TableCacheProxy::ChangeUser goes straight to the two indexes concerned and
  // does not call this method.
  void ChangeUser() override {}

  // Inside the class the plain name means the method, so the type needs its fern:: prefix. The
  // same holds for the next two.
  Ptr<fern::ChainRelation> ChainRelation() const override { return chainRelation; }
  Ptr<fern::GroupRelation> GroupRelation() const override { return groupRelation; }
  Ptr<fern::SubtabRelation> SubtabRelation() const override { return subtabRelation; }
  Ptr<IStarLevelUpRelation> StarLevelUpRelation() const override { return starLevelUpRelation; }
  Ptr<ICSTableDataCache> CSTableCache() const override { return csCache; }
  Ptr<NATableDataCache> NATableCache() const override { return naCache; }
  Ptr<IThunderArticleTableDataCache> ThunderArticleTableCache() const override { return thunderCache; }
  Ptr<ICreatureVitality> CreatureVitality() const override { return creatureVitality; }
  Ptr<ITableCropDropCache> CropDrop() const override { return cropDrop; }
  Ptr<ITableLopCache> Lop() const override { return lop; }
  Ptr<ITableReplaceCache> Replace() const override { return replace; }

 private:
  Ptr<fern::ChainRelation> chainRelation;
  Ptr<fern::GroupRelation> groupRelation;
  Ptr<fern::SubtabRelation> subtabRelation;
  Ptr<IStarLevelUpRelation> starLevelUpRelation;
  Ptr<ICSTableDataCache> csCache;
  Ptr<NATableDataCache> naCache;
  Ptr<IThunderArticleTableDataCache> thunderCache;
  Ptr<ICreatureVitality> creatureVitality;
  Ptr<ITableCropDropCache> cropDrop;
  Ptr<ITableLopCache> lop;
  Ptr<ITableReplaceCache> replace;
};

}  // namespace fern
