#pragma once

#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_list.h"

namespace fern {

class ArchiveDataController;

// The records of the scene's furnishings and characters, which the archive controller sorts by their class.
class RenovationSpriteArchiveData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;
  // Made on first use.
  ArchiveDataController& ArchiveDataController();

  StorageList<Ptr<RenovationArticleData>> _renovationArticleDataList;
  StorageList<Ptr<RenovationBiologyData>> _renovationBiologyDataList;

 private:
  Ptr<fern::ArchiveDataController> archiveDataController;
};

class RenovationData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  RenovationSpriteArchiveData renovationSpriteArchiveData;
};

// The decoration scene's own save, the map table of level 9996: which furnishing stands on which puddle, and which
// characters are there. The level cache makes and reads it once and keeps it until the archive is left.
class RenovationPersistController : public BaseStorage {
 public:
  // Empty after Unload.
  const Ptr<fern::RenovationData>& RenovationData() const { return data; }
  void Unload() { data = nullptr; }

 protected:
  BaseData* bData() const override { return data.Get(); }

 private:
  Ptr<fern::RenovationData> data = Make<fern::RenovationData>();
};

}  // namespace fern
