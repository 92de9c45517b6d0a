#pragma once

#include <string_view>

#include "base/geometry.h"
#include "sprites/animation/i_character_controller.h"

namespace fern {

class ModelStrategy;

// Moves, turns and animates a decoration character that is drawn as a model.
class BiologyController : public ICharacterController {
 public:
  explicit BiologyController(const Ptr<ModelStrategy>& strategy) : _strategy(strategy) {}

  Vec2 Position() const;
  void SetPosition(Vec2 position);
  // In degrees.
  void SetDirection(int dir);
  int GetDirection() const;

  void Destory() override;
  void SetAnimation(std::string_view aniName) override;
  void Pause(bool isPause) override;

 private:
  Ptr<ModelStrategy> _strategy;  // none for a character whose picture is no model
};

}  // namespace fern
