#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

class InteractionNATips;
class NormalArticle;

// A supply article feeds the miracle whose table id is its own plus one: tapped, its picture flies into the first such
// miracle on the map that can take it, and the miracle gains its star experience. An arrow over it says when one can.
class NASupplyMiracleUpFunction : public IAIFunction, public IAIFunctionUpdate {
 public:
  void Init(ISprite& sprite) override;
  void OnDead() override;
  void OnReleaseLevel() override;
  void OnUpdate(float dt) override;

  // -1 when no such article exists.
  int SupplyMiracleId() const { return _supplyMiracleId; }
  // Sends it to the first miracle that takes it; false when none does or it has gone already.
  bool CheckMiracle();

 private:
  NormalArticle* _normalArticle = nullptr;
  int _supplyMiracleId = -1;
  bool _isNotify = false;
  Ptr<InteractionNATips> interactionNATips;
};

}  // namespace fern
