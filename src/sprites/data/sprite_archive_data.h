#pragma once

#include <typeindex>
#include <vector>

#include "base/generator.h"
#include "base/geometry.h"
#include "persistence/base_data.h"
#include "persistence/storage_list.h"

namespace fern {

class AirBalloonSpriteData;
class ArchiveDataController;
class BaseSprite;
class BaseSpriteData;
class BubbleSpriteData;
class CharacterSpriteData;
class NormalArticleData;
class ParcelSpriteData;
class PurpleBallSpriteData;
class ThunderArticleData;

// The saved sprites of one map, in a list for each class of record. A record is shared with its sprite, which writes
// it as it goes.
class SpriteArchiveData : public BaseData {
 public:
  SpriteArchiveData();
  SpriteArchiveData(const SpriteArchiveData&) = delete;
  ~SpriteArchiveData() override;
  void ListFields(FieldList& fields) override;

  // A record of a class without a list is ignored.
  void AddData(const Ptr<BaseSpriteData>& spriteData);
  void RemoveData(const Ptr<BaseSpriteData>& spriteData);
  // Before a save: removes the records of those that are dead.
  void SaveData(const std::vector<Ptr<BaseSprite>>& spriteList);

  // Every list or one, each from its last record to its first. The loop may remove the record that it has.
  Generator<Ptr<BaseSpriteData>> SpriteDataList() const;
  Generator<Ptr<BaseSpriteData>> SpriteDataList(std::type_index type) const;
  // The articles in a cell, then the bubbles there that are not ordinary ones.
  std::vector<Ptr<BaseSpriteData>> GetCoordSpriteData(Cell cell) const;

  // Counts for statistics: people, bubbles, the workers' stamina, and articles in a big bubble.
  int GetWorkerCount() const;
  int suspension() const;
  int workerenergy() const;
  int workerenergy_max() const;
  int newbubble() const;

  // A new list also takes a line in VisitLists.
  StorageList<Ptr<NormalArticleData>> NormalDataList;
  StorageList<Ptr<BubbleSpriteData>> BubbleDataList;  // by table id
  StorageList<Ptr<CharacterSpriteData>> CharacterDataList;
  StorageList<Ptr<ThunderArticleData>> ThunderDataList;
  StorageList<Ptr<PurpleBallSpriteData>> PurpleBallList;
  StorageList<Ptr<ParcelSpriteData>> ParcelList;
  StorageList<Ptr<AirBalloonSpriteData>> AirBalloonList;

 private:
  template <class Visit>
  void VisitLists(Visit visit);

  Ptr<ArchiveDataController> archiveDataController;
};

}  // namespace fern
