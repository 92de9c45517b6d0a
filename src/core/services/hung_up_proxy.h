#pragma once

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

// Knows which sprites are set aside.
class IHungUp {
 public:
  virtual ~IHungUp() = default;

  virtual void AddSprite(int spriteId) = 0;
  virtual void RemoveSprite(int spriteId) = 0;
  virtual bool IsHungUp(int spriteId) = 0;
  virtual void Release() = 0;
};

// The locator's way to the map's IHungUp.
class HungUpProxy : public Object, public IHungUp, public IServiceHandler {
 public:
  explicit HungUpProxy(const Ptr<IHungUp>& feature);

  void AddSprite(int spriteId) override;
  void RemoveSprite(int spriteId) override;
  bool IsHungUp(int spriteId) override;
  void Release() override;
  void ChangeUser() override;

 private:
  Ptr<IHungUp> iHungUp;
};

}  // namespace fern
