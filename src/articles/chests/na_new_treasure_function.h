#pragma once

#include "ai/functions/ai_function.h"
#include "core/bus/subscriptions.h"

namespace fern {

class NormalArticle;

// A treasure box: its first opening rolls its drop into a stored list, which it then gives out one item at a time, as
// the map has room, until it is empty and ends. The list is kept with the map, so a box goes on where it stopped.
class NANewTreasureFunction : public IAIFunction, public IAIFunctionUpdate {
 public:
  void Init(ISprite& sprite) override;
  void RegisterEvent();
  void UnRegisterEvent();
  void OnUpdate(float dt) override;
  // Gives the box its opened look once something has come out of it.
  void CheckOpenBox();
  int DropId() const;
  void Open(int dropId);
  void MapArticleChange();
  void OnDead() override { UnRegisterEvent(); }
  void OnReleaseLevel() override { UnRegisterEvent(); }

  NormalArticle* Article() const { return _normalArticle; }

 private:
  NormalArticle* _normalArticle = nullptr;
  bool _isCheckOpenBox = false;
  Subscriptions subscriptions;
};

}  // namespace fern
