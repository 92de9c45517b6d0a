#pragma once

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

class ICSTableDataCache;
class ChainRelation;
class ICreatureVitality;
class GroupRelation;
class NATableDataCache;
class IStarLevelUpRelation;
class SubtabRelation;
class ITableCropDropCache;
class ITableLopCache;
class ITableReplaceCache;
class IThunderArticleTableDataCache;

// The indexes that answer questions which need more than one table cell. Each is declared in the folder that uses it.
class ITableCache : public IServiceHandler {
 public:
  // Builds the indexes; until then they are empty handles.
  virtual void CacheConfig() = 0;

  virtual Ptr<fern::ChainRelation> ChainRelation() const = 0;
  virtual Ptr<fern::GroupRelation> GroupRelation() const = 0;
  virtual Ptr<fern::SubtabRelation> SubtabRelation() const = 0;
  virtual Ptr<IStarLevelUpRelation> StarLevelUpRelation() const = 0;
  virtual Ptr<ICSTableDataCache> CSTableCache() const = 0;
  virtual Ptr<NATableDataCache> NATableCache() const = 0;
  virtual Ptr<IThunderArticleTableDataCache> ThunderArticleTableCache() const = 0;
  virtual Ptr<ICreatureVitality> CreatureVitality() const = 0;
  virtual Ptr<ITableCropDropCache> CropDrop() const = 0;
  virtual Ptr<ITableLopCache> Lop() const = 0;
  virtual Ptr<ITableReplaceCache> Replace() const = 0;
};

}  // namespace fern
