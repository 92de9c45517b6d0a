#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

// What a character's drawing offers the character that owns it, whatever draws it.
class ICharacterController : public Object {
 public:
  virtual void Destory() = 0;
  // Plays the animation once.
  virtual void SetAnimation(std::string_view aniName) = 0;
  virtual void Pause(bool isPause) = 0;
};

}  // namespace fern
