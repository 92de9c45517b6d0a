#pragma once

#include <vector>

#include "ai/combat/bullet_data.h"
#include "base/object.h"

namespace fern {

class BaseSprite;
class EffectEntity;

// One shot in flight, and the effect that shows it.
class BulletBase : public Object {
 public:
  explicit BulletBase(const BulletData& data) : _bulletData(data) {}

  virtual void Init();
  virtual void OnFrame() = 0;
  virtual void Destroy();
  virtual bool IsValid() const { return _valid; }
  virtual std::string ResName() const { return _bulletData.resName; }
  virtual std::string MountName() const;

 protected:
  // Null once the shooter has left the map.
  Ptr<BaseSprite> OwnerSprite() const;
  Ptr<BaseSprite> TargetSprite() const;
  std::string DirectionName() const;
  void Place();

  BulletData _bulletData;
  Ptr<EffectEntity> _tr;  // empty when its picture is missing
  bool _valid = true;
  Vec3 _position{0};
};

// Flies the open map's shots: holds each back for its delay, then makes and ticks it until it is spent. The map's
// relay hands it the shots that attackers send.
class BulletManager : public Object {
 public:
  void AddBullet(const BulletData& data);
  void CreateBullet(const BulletData& data);
  // Once a frame, while the game runs.
  void Update();
  // When the map is left: shots in flight vanish, and waiting ones are forgotten.
  void Release();

 private:
  std::vector<Ptr<BulletBase>> _bulletList;
  std::vector<BulletData> _delayShotList;
};

}  // namespace fern
