#include "hud/core/hud_model.h"

namespace fern {

void HUDModelBase::Release() {
  HUDModelBase fresh;
  fresh.callback_3 = callback_3;
  *this = fresh;
}

void HUDModel::Release() {
  HUDModelBase::Release();
  coord = Cell(COORD_MULTIPLE);
  sprite = nullptr;
  pos = Vec3(0);
  progressArgs = {};
  preOperateType = PreOperateType::NONE;
  groupID = -1;
  scoreChangedWay = 0;
}

void HUDModel_Renovation::Release() {
  HUDModelBase::Release();
  puddleID = 0;
}

}  // namespace fern
