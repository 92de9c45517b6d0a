#pragma once

#include <cstdint>
#include <vector>

#include "base/event.h"
#include "base/geometry.h"

namespace fern {

class LevelPersistentController;
class ListenerWiring;
class SceneManager;
class SpriteProxy;
struct SpriteMailData;

// Loads one map: its ground from the level and its save, then its sprites, which it brings up to date for the time
// the player was away. It also makes a cell's authored sprite when the cell opens, and turns the goods that wait in the
// mailbox for this map into bubbles.
class LevelSystem : public Object {
 public:
  LevelSystem(int levelId, const Ptr<SpriteProxy>& sprites, const Ptr<SceneManager>& scene);

  // Once each, in this order.
  void LoadLevelMap();
  void LoadLevelSprite();
  void Release();

  // Somewhere on the disc where goods from outside land: a new point each time.
  Vec3 GetDropPosition() const;
  void OnCellUnlock(Cell cell);

  // A cell's authored sprite has been made: the cell and the sprite's id.
  void AddOnLoadSpriteFromConfig(const Action<Cell, int>& listener) { onLoadSpriteFromConfig.Add(listener); }
  void RemoveOnLoadSpriteFromConfig(const Action<Cell, int>& listener) { onLoadSpriteFromConfig.Remove(listener); }

  Ptr<LevelPersistentController> DataController;
  const int levelId;

 private:
  // The mail's listeners, added while the map is open.
  void WireMail(const ListenerWiring& wire);
  // The mailbox's deliveries; the last argument is the kind of bubble.
  void OnGetArticleMailContent(int articleId, int wrapId);
  void OnGetArticleMailContents(std::vector<int> articleIds, int wrapId);
  void OnGetDropMailContent(int dropId, int wrapId);
  void OnHasReceivedSpriteMailContent(int spriteId, int64_t spriteType, int count, int wrapId);
  void OnHasReceivedSpriteDatasMailContent(std::vector<SpriteMailData> sprites, int wrapId);

  Ref<SpriteProxy> spriteMgr;
  Ref<SceneManager> sceneMgr;
  Event<void(Cell, int)> onLoadSpriteFromConfig;
};

}  // namespace fern
