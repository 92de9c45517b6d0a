#pragma once

#include <cstdint>
#include <optional>

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

class DropArchiveData;
class DropArchiveItem;
class DropInfoData;

// Rewards that are rolled once and handed out as the map has room, such as a felled tree's or a chest's: GameServer's
// dropDataProxy. What is left lives in the map's save until its sprite dies.
class DropDataProxy : public Object, public IServiceHandler {
 public:
  struct ShowData {
    Ptr<DropArchiveItem> dropArchiveItem;
    bool hasCell = false;
  };

  // Rolls the drop id. Rolling it a second time discards all that the sprite still had pending.
  void CreateArchive(int spriteId, int64_t functionType, int dropId, int64_t sourceType);
  // Releases records in order, up to the first that finds no room.
  void Drop(int spriteId, int64_t functionType, int dropId, int64_t deathCountDown);

  // An emptied archive still exists. The numbers are 0 without one.
  bool HasArchive(int spriteId, int64_t functionType, int dropId);
  int Count(int spriteId, int64_t functionType, int dropId);
  int NumberOfDrops(int spriteId, int64_t functionType, int dropId);
  int CallDropTimes(int spriteId, int64_t functionType, int dropId);
  // What comes next, if anything does.
  std::optional<ShowData> HasShowData(int spriteId, int64_t functionType, int dropId);

  void Remove(int spriteId);
  void Release();
  void ChangeUser() override {}

 private:
  DropArchiveData& Archive();
  Ptr<DropInfoData> Find(int spriteId, int64_t functionType, int dropId);

  Ptr<DropArchiveData> dropArchiveData;  // asked of the map when first needed
};

}  // namespace fern
