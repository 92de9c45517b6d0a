#pragma once

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

class ICSTableDataCache;
class IChainRelation;
class ICreatureVitality;
class IGroupRelation;
class INATableDataCache;
class IStarLevelUpRelation;
class ISubtabRelation;
class ITableCropDropCache;
class ITableLopCache;
class ITableReplaceCache;
class IThunderArticleTableDataCache;

// The indexes that answer questions which need more than one table cell. Each is declared in the folder that uses it.
class ITableCache : public IServiceHandler {
 public:
  // Builds the indexes; until then they are empty handles.
  virtual void CacheConfig() = 0;

  virtual Ptr<IChainRelation> ChainRelation() const = 0;
  virtual Ptr<IGroupRelation> GroupRelation() const = 0;
  virtual Ptr<ISubtabRelation> SubtabRelation() const = 0;
  virtual Ptr<IStarLevelUpRelation> StarLevelUpRelation() const = 0;
  virtual Ptr<ICSTableDataCache> CSTableCache() const = 0;
  virtual Ptr<INATableDataCache> NATableCache() const = 0;
  virtual Ptr<IThunderArticleTableDataCache> ThunderArticleTableCache() const = 0;
  virtual Ptr<ICreatureVitality> CreatureVitality() const = 0;
  virtual Ptr<ITableCropDropCache> CropDrop() const = 0;
  virtual Ptr<ITableLopCache> Lop() const = 0;
  virtual Ptr<ITableReplaceCache> Replace() const = 0;
};

}  // namespace fern
