/*
 * Draws a skeleton under the node named Spine, replacing it at each refresh and destroying it with
 * the view.
 */
#include "sprites/graphics/hud_spine_act.h"

#include "core/game_constants.h"
#include "platform/scene/node.h"
#include "sprites/graphics/skeletal/single_face_strategy.h"
#include "sprites/graphics/sprite_graphic_strategy_factory.h"

namespace fern {

using namespace GameConstants;

void HUDSpineAct::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  if (go) spineRoot = go->FindDescendant("Spine");
}

void HUDSpineAct::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  // The old figure goes first; assigning the new strategy over it would lose the pointer through
  // which it is destroyed.
  DropStrategy();
  spineStrategy = SpriteGraphicStrategyFactory::GetStrategy(SPRITE_GRAPHICTYPE_SPINE, SPRITE_DIRTYPE_H_DOUBLE)
                      .As<SingleFaceStrategy>();
  if (spineStrategy && Model())
    spineStrategy->LoadResource(Model()->string_1, spineRoot, {this, &HUDSpineAct::LoadOver});
}

// Runs inside LoadResource, so spineStrategy must already be assigned when loading starts. The
// clip is set here because it needs the loaded skeleton.
void HUDSpineAct::LoadOver() {
  spineStrategy->SetSortingLayer(LayerName);
  if (Model()) spineStrategy->SetAnimation(Model()->string_2, true);
}

void HUDSpineAct::OnDestroy() {
  DropStrategy();
  HUDViewBase::OnDestroy();
}

void HUDSpineAct::DropStrategy() {
  if (spineStrategy) spineStrategy->Destory();
  spineStrategy = nullptr;
}

}  // namespace fern
