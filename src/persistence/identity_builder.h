#pragma once

#include <string_view>
#include <unordered_map>

#include "core/singleton.h"
#include "persistence/storage_dictionary.h"

namespace fern {

// Hands out integer ids, counting from 0 for each kind (GAME_ID_TYPE_ and STORAGE_ID_TYPE_ in GameConstants).
class IdentityBuilder : public SingletonObject<IdentityBuilder> {
 public:
  // Takes up the counters that the archive holds. Once for each sign-in.
  void Init(const Ptr<NVSNode>& parent, std::string_view key);

  // Starts again at every sign-in.
  int DistributionRuntimeID(int kind);
  // Never repeats: the counter is in the database before the id is handed out.
  int DistributionRuntimeStorageID(int kind);

  void ChangeUser() override { Destroy(); }

 private:
  std::unordered_map<int, int> ids;  // the last one of each kind
  StorageDictionary<int, int> identityStorage;
};

}  // namespace fern
