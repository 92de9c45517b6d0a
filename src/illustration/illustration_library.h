#pragma once

#include "illustration/illustration_runtime_controller.h"
#include "persistence/base_storage.h"

namespace fern {

// The player's store for the collection book.
class IllustrationLibrary : public StorageOf<IllustrationData> {
 public:
  // For analytics: the owned entries that the player has opened, and those that they have not.
  int UnlockedCount() const { return Controller.GetTouchedCount(); }
  int UnclickedCount() const { return Controller.GetAllCanUnlockCount(); }

  IllustrationRuntimeController Controller;

 private:
  void ParseData() override {
    Controller.BuildDataFromTable();
    Controller.InitDataFromStorage(*data);
  }
  void SerializeRunTimeData() override { Controller.InitStorageFromData(*data); }
};

}  // namespace fern
