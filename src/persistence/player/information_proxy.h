#pragma once

#include "persistence/base_data.h"
#include "persistence/base_storage.h"

namespace fern {

class InformationData : public BaseData {
 public:
  void ListFields(FieldList& fields) override { fields.Add("_newPlayer", NewPlayer); }

  bool NewPlayer = false;
};

// Remembers whether analytics has heard of this account yet.
class InformationProxy : public StorageOf<InformationData> {
 public:
  // Reports a new player, once for each account.
  void CheckNewPlayer();

 private:
  void FirstCreateData() override { data->NewPlayer = true; }
};

}  // namespace fern
