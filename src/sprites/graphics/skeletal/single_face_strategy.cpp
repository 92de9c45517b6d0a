#include "sprites/graphics/skeletal/single_face_strategy.h"

#include "platform/scene/node.h"
#include "sprites/graphics/skeletal/spine_normal_controller.h"
#include "sprites/graphics/skeletal/spine_res_data.h"

namespace fern {

void SingleFaceStrategy::LoadResource(std::string_view resName, const Ref<platform::Node>& go,
                                      const Action<>& loadOver) {
  scRoot = platform::Node::Create(resName, go);
  AddFace(Make<SpineNormalController>(), SpineResData::FormatAnim(resName, {}));
  shown = faces.front();
  SetDirection(defaultDir);
  if (loadOver) loadOver();
}

// The figure is drawn looking left; right and down mirror it, and a diagonal keeps what it had.
void SingleFaceStrategy::Turn(int facing) {
  if (!shown) return;
  if (facing == 0 || facing == 2) shown->SetDir(true);
  if (facing == 1 || facing == 3) shown->SetDir(false);
}

}  // namespace fern
