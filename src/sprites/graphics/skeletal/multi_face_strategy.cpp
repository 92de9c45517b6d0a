/*
 * Loads one skeleton for each side and shows one at a time.
 */
#include "sprites/graphics/skeletal/multi_face_strategy.h"

#include "platform/scene/node.h"
#include "sprites/graphics/skeletal/spine_normal_controller.h"
#include "sprites/graphics/skeletal/spine_res_data.h"

namespace fern {

void MultiFaceStrategy::LoadResource(std::string_view resName, const Ref<platform::Node>& go,
                                     const Action<>& loadOver) {
  scRoot = platform::Node::Create(resName, go);
  // The loading order matters: Turn uses a side's number as the index into `faces`.
  for (int side = 0; side < sideCount; ++side) {
    AddFace(Make<SpineNormalController>(), SpineResData::FormatAnim(resName, kSkeletonSides[side]));
    faces.back()->Hide();
  }
  SetDirection(defaultDir);
  if (loadOver) loadOver();
}

void MultiFaceStrategy::Turn(int facing) {
  const std::optional<SkeletonFacing> look = SkeletonFacing::Of(facing);
  // An unknown facing, or a side not loaded yet, leaves the current picture unchanged.
  if (!look || look->side >= std::ssize(faces)) return;
  const Ptr<SpineController>& face = faces[look->side];
  if (face != shown) {
    if (shown) shown->Hide();
    shown = face;
    shown->Display();
  }
  // Runs even when the skeleton stays, because facings can share a side and differ only in
  // asDrawn.
  shown->SetDir(look->asDrawn);
}

}  // namespace fern
