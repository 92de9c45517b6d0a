/*
 * Loads one canvas skeleton and turns it to the default facing. The caller's node itself serves as
 * the root, so the base's Destory removes the skeleton but not that node.
 */
#include "sprites/graphics/skeletal/ui_single_face_strategy.h"

#include "core/game_constants.h"
#include "sprites/graphics/skeletal/spine_ui_controller.h"

namespace fern {

void UISingleFaceStrategy::LoadResource(std::string_view resName, const Ref<platform::Node>& go,
                                        const Action<>& loadOver) {
  scRoot = go;
  AddFace(Make<SpineUIController>(), resName);
  shown = faces.front();
  // Comes after the face is picked, because Turn does nothing without one.
  SetDirection(defaultDir);
  if (loadOver) loadOver();
}

Ref<platform::Node> UISingleFaceStrategy::EngineObject() const { return shown ? shown->EngineObject() : nullptr; }

// Only looking down turns it: a one-sided figure as drawn, any other mirrored.
void UISingleFaceStrategy::Turn(int facing) {
  if (shown && facing == GameConstants::SPRITE_DIRECTION_DOWN) {
    shown->SetDir(dirType != GameConstants::SPRITE_DIRTYPE_H_DOUBLE);
  }
}

}  // namespace fern
