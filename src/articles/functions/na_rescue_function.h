#pragma once

#include "ai/functions/ai_function.h"
#include "core/bus/subscriptions.h"

namespace fern {

class NormalArticle;

// Holds an article captive until the player hands over the key article that its row names. The key is taken as soon
// as one stands on the map; then the player may start the rescue, from the widget over it or with a tap, and the
// captor plays its release, vanishes and sets the captive free. What it has taken and whether the rescue has started
// are saved.
class NARescueFunction : public IAIFunction, public IAIFunctionUpdate {
 public:
  void Init(ISprite& sprite) override;
  void OnDead() override { subscriptions.Clear(); }
  void OnReleaseLevel() override { subscriptions.Clear(); }
  void OnUpdate(float dt) override;

  // Starts the rescue, once the key has been taken.
  void Rescue();
  void RescueHudClick() { Rescue(); }
  // The table id of the key article.
  int RescueUnlockId() const;

 private:
  void OnSpriteLiving(int spriteId, int tableId);
  void ReceiveKey();
  void Arrow();

  NormalArticle* _normalArticle = nullptr;
  mutable int _unlockId = -1;
  bool _showHud = false;
  bool _start = false;
  float _playAnimationTime = 3;
  float _playEffectTime = 1;
  bool _addValidSprite = false;
  bool _isPlayAnimation = false;
  bool _isPlayEffect = false;
  static constexpr int _needKeyCount = 1;
  Subscriptions subscriptions;
};

// The captive: hidden until the captor that its row names is rescued, then shown for good, with a story.
class NABeRescueFunction : public IAIFunction, public IAIFunctionUpdate {
 public:
  void Init(ISprite& sprite) override;
  void OnDead() override { subscriptions.Clear(); }
  void OnReleaseLevel() override { subscriptions.Clear(); }
  void OnUpdate(float dt) override;

 private:
  void Check();
  void BeRescue(int tableId);

  NormalArticle* _normalArticle = nullptr;
  int _showId = -1;
  bool _callCheck = false;
  Subscriptions subscriptions;
};

}  // namespace fern
