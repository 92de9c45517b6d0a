#pragma once

#include "base/object.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "core/change_user.h"
#include "persistence/levels/level.h"

namespace fern {

// The levels that are in memory, as GameServer offers them.
class ILevelCacheProxy : public IServiceHandler {
 public:
  // Loads the levels that stay until logout; once for each sign-in.
  virtual void LoadCachedLevels() = 0;
  // Does nothing for a level that is held.
  virtual void LoadLevel(int levelId) = 0;
  // Empty for a level that is not held.
  virtual Ptr<Persistence::Level> GetLevel(int levelId) const = 0;
  virtual bool IsLevelLoaded(int levelId) const = 0;
  // A cached level goes only with `removeCache`, and the homeland never.
  virtual void Remove(int levelId, bool removeCache) = 0;
  virtual void ExitArchive() = 0;

  // Saves that are read outside a running map. The homeland's is a blank stand-in that no table holds, so it never
  // counts as loaded and has no cells.
  virtual Ptr<LevelPersistentController> heroic() const = 0;
  virtual Ptr<RenovationPersistController> renovation() const = 0;
  virtual Ptr<LevelPersistentController> homeland() const = 0;
  bool homelandLoaded() const { return false; }
  int homelandNormalCellCount() const { return 0; }
};

namespace Persistence {

// Loads levels on demand, and keeps those of a fixed set, which must hold the new homeland, until logout.
class LevelCacheManager : public Object, public ILevelCacheProxy {
 public:
  explicit LevelCacheManager(OrderedSet<int> levelIds) : cachedLevels(std::move(levelIds)) {}

  void LoadCachedLevels() override;
  void LoadLevel(int levelId) override;
  Ptr<Level> GetLevel(int levelId) const override { return levels.GetOr(levelId); }
  bool IsLevelLoaded(int levelId) const override;
  void Remove(int levelId, bool removeCache) override;
  void ExitArchive() override;
  void ChangeUser() override { ExitArchive(); }

  Ptr<LevelPersistentController> heroic() const override { return heroicSave; }
  Ptr<RenovationPersistController> renovation() const override { return renovationSave; }
  Ptr<LevelPersistentController> homeland() const override { return homelandSave; }

 private:
  OrderedSet<int> cachedLevels;
  OrderedMap<int, Ptr<Level>> levels;
  Ptr<LevelPersistentController> homelandSave;
  Ptr<LevelPersistentController> heroicSave;
  Ptr<RenovationPersistController> renovationSave;
};

}  // namespace Persistence
}  // namespace fern
