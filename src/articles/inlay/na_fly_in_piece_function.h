#pragma once

#include <functional>

#include "ai/functions/ai_function.h"
#include "ai/tree/tree_parameter.h"
#include "articles/inlay/interaction_na_tips.h"

namespace fern {

class NormalArticle;

// An article that, tapped, flies into a partner of another kind on the map: an inlay piece into its host, a supply
// article into its miracle. It tells the map once when it first ticks and again when it goes, so that partners can
// tell whether one is near, and an arrow over it shows while a partner would take it.
class NAFlyInPieceFunction : public IAIFunction, public IAIFunctionUpdate {
 public:
  void OnDead() override;
  void OnReleaseLevel() override;
  void OnUpdate(float dt) override;

 protected:
  NAFlyInPieceFunction(InteractionNATips::Announce add, InteractionNATips::Announce remove)
      : add(add), remove(remove) {}
  // The part of Init that both share: the tree learns what the article is, and the arrow watches partners.
  void Setup(ISprite& sprite, const TreeParameter<bool>& flag, int partnerId);
  // Into the first article of the partner's table id that `into` sends it to; false when none takes it, or when it is
  // on its way already.
  bool FlyInto(int partnerId, const std::function<bool(NormalArticle& partner)>& into);

  NormalArticle* _normalArticle = nullptr;

 private:
  InteractionNATips::Announce add;
  InteractionNATips::Announce remove;
  bool _isNotify = false;
  Ptr<InteractionNATips> interactionNATips;
};

}  // namespace fern
