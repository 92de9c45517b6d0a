#pragma once

#include <cstdint>

#include "base/object.h"

namespace fern {

class BaseSprite;
class BaseSpriteData;
class SpriteSequenceAniData;

// Makes and initialises the sprites of one base type.
class ISpriteFactory {
 public:
  virtual ~ISpriteFactory() = default;

  virtual Ptr<BaseSprite> Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data,
                                 bool isInitLevel) const = 0;
};

// Makes the sprite class that belongs to a record's base type.
class SpriteFactory {
 public:
  // Gives the sprite its birth and marks the record as used. Empty, with the record untouched, for a base type that has
  // no factory.
  static Ptr<BaseSprite> CreateSprite(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel,
                                      const Ptr<SpriteSequenceAniData>& borningAniData);
  // The factory of exactly this base type, or null.
  static const ISpriteFactory* FactoryDic(int64_t baseType);
};

// The factories of the map's sprites. Articles and creatures add the type bits of their own tables to the base type;
// every other kind keeps the base type alone.
class NormalFactory : public ISpriteFactory {
 public:
  Ptr<BaseSprite> Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) const override;
};

class CharacterFactory : public ISpriteFactory {
 public:
  Ptr<BaseSprite> Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) const override;
};

class ThunderFactory : public ISpriteFactory {
 public:
  Ptr<BaseSprite> Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) const override;
};

// Also tells the bubbles' count that one more stands on the map.
class BubbleFactory : public ISpriteFactory {
 public:
  Ptr<BaseSprite> Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) const override;
};

class FlotageFactory : public ISpriteFactory {
 public:
  Ptr<BaseSprite> Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) const override;
};

class CloudFactory : public ISpriteFactory {
 public:
  Ptr<BaseSprite> Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) const override;
};

class MergeCloudFactory : public ISpriteFactory {
 public:
  Ptr<BaseSprite> Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) const override;
};

class PurpleBallFactory : public ISpriteFactory {
 public:
  Ptr<BaseSprite> Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) const override;
};

class AirBalloonFactory : public ISpriteFactory {
 public:
  Ptr<BaseSprite> Create(int id, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) const override;
};

}  // namespace fern
