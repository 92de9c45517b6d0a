#pragma once

#include <cstdint>
#include <string_view>

#include "base/object.h"
#include "core/change_user.h"

namespace fern {

// Marks sprites with named states and says what those states allow. The names are the ARTICLE_ texts of GameConstants.
class IHandle {
 public:
  virtual ~IHandle() = default;

  virtual void SpriteAddState(int spriteId, std::string_view state) = 0;
  virtual void SpriteRemoveState(int spriteId, std::string_view state) = 0;
  virtual bool IsSpriteValidHandle(int spriteId, int64_t spriteKind, std::string_view handle) = 0;
  virtual bool IsSpriteInState(int spriteId, std::string_view handle) = 0;
  virtual void Remove(int spriteId) = 0;
  virtual void Release() = 0;
};

// The locator's way to the map's IHandle. Only Release may be called while no map is loaded.
class HandleProxy : public Object, public IHandle, public IServiceHandler {
 public:
  explicit HandleProxy(const Ptr<IHandle>& feature);

  void SpriteAddState(int spriteId, std::string_view state) override;
  void SpriteRemoveState(int spriteId, std::string_view state) override;
  bool IsSpriteValidHandle(int spriteId, int64_t spriteKind, std::string_view handle) override;
  bool IsSpriteInState(int spriteId, std::string_view handle) override;
  void Remove(int spriteId) override;
  void Release() override;
  void ChangeUser() override;

 private:
  Ptr<IHandle> iHandle;
};

}  // namespace fern
