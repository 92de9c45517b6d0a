#pragma once

#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_list.h"

namespace fern {

// The skins of one customer kind: which it wears (0 for its own look) and which the player owns.
class SpineOrderEntityData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int TableId() const { return _tableId; }
  int Skin() const { return _skin; }
  const StorageList<int>& OwnSkins() const { return _ownSkins; }
  bool Owns(int skin) const;

  int _tableId = 0;
  int _skin = 0;
  StorageList<int> _ownSkins;  // in the order in which they came
};

// The skins of every customer kind that has been asked about.
class SpineOrderData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  // Makes the entry when it is missing and asked to; making it does not save.
  Ptr<SpineOrderEntityData> GetData(int tableId, bool ifNotCreate);
  // Makes a skin owned: announced and saved once, and not put on.
  void AddSkin(int tableId, int skin);
  const StorageList<Ptr<SpineOrderEntityData>>& DataList() const { return dataList; }

  StorageList<Ptr<SpineOrderEntityData>> dataList;
};

// The player's customer skins (archive table 103).
class SpineOrderSkinProxy : public StorageOf<SpineOrderData> {
 public:
  SpineOrderData& SpineOrderData() const { return *data; }
  void Open() {}
  void SaveData();
};

// The player's skin record; none before the player has loaded.
fern::SpineOrderData* PlayerSpineOrders();

}  // namespace fern
