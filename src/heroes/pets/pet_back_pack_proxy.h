/*
 * Declares one interface with two implementations: a controller that works on a single map's
 * archive, and a wrapper that passes calls to the controller it holds, so users can keep one
 * service. A controller has parcels to show once SetPersistentController has given it a level with
 * loaded data; until then its lists are empty and storing a pet does nothing. The open flag is
 * shared by all controllers, while the screen areas and the last known size belong to each one.
 * Callers ask EnableToBackpack first and then store the pet.
 */
#pragma once

#include <map>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "core/change_user.h"
#include "heroes/pets/pet_back_pack_types.h"

namespace fern {

namespace platform {
class Node;
}

class LevelSystem;
class ParcelSpriteData;
class PetsBackpackDragStrategy;

// What the backpack of the open map offers: its parcels, its size, the parts of the screen that count as it, and the
// drags that end over it.
class IPetBackPackProxy {
 public:
  virtual ~IPetBackPackProxy() = default;

  virtual bool BackpackIsOpen() const = 0;
  // Not const, because asking the map also refreshes the size remembered by the controller.
  virtual int BackpackTotalGridCount() = 0;
  // The number of pets held, to be compared with the total grid count.
  virtual int BackPackStorageCount() const = 0;
  virtual void AddGridCount(int count) = 0;
  // Takes a world position and may move the drag's state; the rectangle test below works in screen
  // coordinates and changes nothing.
  virtual bool WorldPointOverBackpackArea(int spriteId, Vec3 worldPoint) = 0;
  virtual bool ScreenRectOverBackpackArea(const Rect& rect) const = 0;
  // One rectangle per area type: adding a type again replaces its rectangle, so a panel that moves
  // just adds itself anew.
  virtual void AddUIArea(PetBackpackAreaType type, const Rect& rect) = 0;
  virtual void RemoveUIArea(PetBackpackAreaType type) = 0;
  // The groups are built for this call, but the parcels in them are the archive's own, so changing
  // a parcel changes the save data.
  virtual std::vector<Ptr<PetsBackpackGroupData>> GetGroupData(PetBackPackType type) const = 0;
  virtual Ptr<PetsBackpackGroupData> GetGroupData(int chain) const = 0;
  // Empty when it holds none of that article.
  virtual Ptr<ParcelSpriteData> GetData(int tableId) const = 0;
  // The type chooses which drag handles the call, and the id and screen point are passed on to it.
  virtual void BeginDrag(int id, Vec2 screenPoint, const Ref<platform::Node>& item, PetsBackpackDragType type) = 0;
  virtual void Drag(int id, Vec2 screenPoint, PetsBackpackDragType type) = 0;
  virtual void EndDrag(int id, Vec2 screenPoint, PetsBackpackDragType type) = 0;
  // Takes the id of a sprite on the map, whereas the removing calls take a table id or a parcel.
  virtual void AddDataToBackPack(int spriteId) = 0;
  // Takes out one pet, not the whole parcel, and drops it at the cell under the screen point. A
  // null parcel is ignored.
  virtual void RemoveDataFromBackPackSpawnSprite(const Ptr<ParcelSpriteData>& data, Vec2 screenPoint) = 0;
  virtual void RemoveDataFromBackPackSpawnSprite(int tableId, Vec2 screenPoint) = 0;
  // Lowers the count without putting anything on the map.
  virtual void RemoveData(int tableId) = 0;
  virtual void DragArticleEnd(int spriteId, Vec3 worldPoint) = 0;
  // Gives -1 when no sprite row is a parcel.
  virtual int ParcelTableId() = 0;
  // Tells apart an article that cannot go in at all, Unable, from one that merely finds no free
  // place, NoGrid.
  virtual PetsBackpackEnable EnableToBackpack(int tableId) const = 0;
};

// The backpack of one map. Its parcels and size live in the map's save; it holds nothing of its own.
class PetBackPackController : public Object, public IPetBackPackProxy {
 public:
  PetBackPackController();
  ~PetBackPackController() override;

  // Has to come before any work with parcels; giving another level switches later calls to that
  // level's archive.
  void SetPersistentController(const Ref<LevelSystem>& levelSystem) { _levelSystem = levelSystem; }

  bool BackpackIsOpen() const override { return _backpackOpen; }
  int BackpackTotalGridCount() override;
  int BackPackStorageCount() const override;
  void AddGridCount(int count) override;
  bool WorldPointOverBackpackArea(int spriteId, Vec3 worldPoint) override;
  bool ScreenRectOverBackpackArea(const Rect& rect) const override;
  void AddUIArea(PetBackpackAreaType type, const Rect& rect) override { _areaDic[type] = rect; }
  void RemoveUIArea(PetBackpackAreaType type) override { _areaDic.erase(type); }
  std::vector<Ptr<PetsBackpackGroupData>> GetGroupData(PetBackPackType type) const override;
  Ptr<PetsBackpackGroupData> GetGroupData(int chain) const override;
  Ptr<ParcelSpriteData> GetData(int tableId) const override;
  void BeginDrag(int id, Vec2 screenPoint, const Ref<platform::Node>& item, PetsBackpackDragType type) override;
  void Drag(int id, Vec2 screenPoint, PetsBackpackDragType type) override;
  void EndDrag(int id, Vec2 screenPoint, PetsBackpackDragType type) override;
  void AddDataToBackPack(int spriteId) override;
  void RemoveDataFromBackPackSpawnSprite(const Ptr<ParcelSpriteData>& data, Vec2 screenPoint) override;
  void RemoveDataFromBackPackSpawnSprite(int tableId, Vec2 screenPoint) override;
  void RemoveData(int tableId) override;
  // Does nothing for this controller; drags finish through EndDrag.
  void DragArticleEnd(int, Vec3) override {}
  int ParcelTableId() override;
  PetsBackpackEnable EnableToBackpack(int tableId) const override;

  void Release();

  // Whether the backpack is open, for every map: it opens with its feature, and closes when the player changes.
  static bool _backpackOpen;

 private:
  // The callback sent along with MSG_BACKPACK_GRID; whoever owns the size calls it with the total.
  void BackPackGrid(int count) { _gridCount = count; }
  // Can only open the backpack; shutting it is left to ChangeUser below. The time is not used.
  void SystemOpenFunc(int systemId, int64_t time);
  std::vector<Ptr<ParcelSpriteData>>* Parcels() const;

  // The screen parts that count as the backpack. With none added, no rectangle is over it.
  std::map<PetBackpackAreaType, Rect> _areaDic;
  Ref<LevelSystem> _levelSystem;
  // Built with a reference to this controller, so it must not be used after the controller is
  // gone.
  Ptr<PetsBackpackDragStrategy> _petsBackpackDragStrategy;
  // A remembered table lookup; -1 until the row has been found.
  int _parcelTableId = -1;
  // The last answer from the map, not the authority: read it through BackpackTotalGridCount, which
  // asks again.
  int _gridCount = 0;
  Subscriptions subscriptions;
};

// GameServer's petBackPackProxy: the backpack of the open map.
class PetBackPackProxy : public Object, public IPetBackPackProxy, public IServiceHandler {
 public:
  PetBackPackProxy();
  // Wraps a controller made elsewhere. It must not be null, since the calls below go straight
  // through it.
  explicit PetBackPackProxy(const Ptr<PetBackPackController>& controller) : _proxy(controller) {}

  // For what the interface does not offer, such as SetPersistentController.
  PetBackPackController& Controller() const { return *_proxy; }

  bool BackpackIsOpen() const override { return _proxy->BackpackIsOpen(); }
  int BackpackTotalGridCount() override { return _proxy->BackpackTotalGridCount(); }
  int BackPackStorageCount() const override { return _proxy->BackPackStorageCount(); }
  void AddGridCount(int count) override { _proxy->AddGridCount(count); }
  bool WorldPointOverBackpackArea(int spriteId, Vec3 worldPoint) override {
    return _proxy->WorldPointOverBackpackArea(spriteId, worldPoint);
  }
  bool ScreenRectOverBackpackArea(const Rect& rect) const override { return _proxy->ScreenRectOverBackpackArea(rect); }
  void AddUIArea(PetBackpackAreaType type, const Rect& rect) override { _proxy->AddUIArea(type, rect); }
  void RemoveUIArea(PetBackpackAreaType type) override { _proxy->RemoveUIArea(type); }
  std::vector<Ptr<PetsBackpackGroupData>> GetGroupData(PetBackPackType type) const override {
    return _proxy->GetGroupData(type);
  }
  Ptr<PetsBackpackGroupData> GetGroupData(int chain) const override { return _proxy->GetGroupData(chain); }
  Ptr<ParcelSpriteData> GetData(int tableId) const override { return _proxy->GetData(tableId); }
  void BeginDrag(int id, Vec2 screenPoint, const Ref<platform::Node>& item, PetsBackpackDragType type) override {
    _proxy->BeginDrag(id, screenPoint, item, type);
  }
  void Drag(int id, Vec2 screenPoint, PetsBackpackDragType type) override { _proxy->Drag(id, screenPoint, type); }
  void EndDrag(int id, Vec2 screenPoint, PetsBackpackDragType type) override { _proxy->EndDrag(id, screenPoint, type); }
  void AddDataToBackPack(int spriteId) override { _proxy->AddDataToBackPack(spriteId); }
  void RemoveDataFromBackPackSpawnSprite(const Ptr<ParcelSpriteData>& data, Vec2 screenPoint) override {
    _proxy->RemoveDataFromBackPackSpawnSprite(data, screenPoint);
  }
  void RemoveDataFromBackPackSpawnSprite(int tableId, Vec2 screenPoint) override {
    _proxy->RemoveDataFromBackPackSpawnSprite(tableId, screenPoint);
  }
  void RemoveData(int tableId) override { _proxy->RemoveData(tableId); }
  void DragArticleEnd(int spriteId, Vec3 worldPoint) override { _proxy->DragArticleEnd(spriteId, worldPoint); }
  int ParcelTableId() override { return _proxy->ParcelTableId(); }
  PetsBackpackEnable EnableToBackpack(int tableId) const override { return _proxy->EnableToBackpack(tableId); }

  // Ends the controller's subscriptions; the controller itself stays, and its parcels can still be
  // read.
  void Release() { _proxy->Release(); }
  // The open flag is the player's: a new account starts with the backpack shut until its feature opens.
  void ChangeUser() override { PetBackPackController::_backpackOpen = false; }

 private:
  Ptr<PetBackPackController> _proxy;
};

}  // namespace fern
