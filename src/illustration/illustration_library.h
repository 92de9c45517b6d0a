#pragma once

#include "illustration/illustration_runtime_controller.h"
#include "persistence/base_storage.h"

namespace fern {

// The player's store for the collection book.
class IllustrationLibrary : public StorageOf<IllustrationData> {
 public:
  IllustrationRuntimeController Controller;

 private:
  void ParseData() override {
    Controller.BuildDataFromTable();
    Controller.InitDataFromStorage(*data);
  }
  void SerializeRunTimeData() override { Controller.InitStorageFromData(*data); }
};

}  // namespace fern
