#include "hud/core/hud_model.h"

namespace fern {

namespace {

// Emptying a callback costs a good deal more than seeing that it is empty, which most of a model's are. Whatever binds
// a callback gives it a thunk, so one without is empty.
template <class Callback>
void Empty(Callback& callback) {
  if (callback.Bound().thunk) callback = nullptr;
}

}  // namespace

// Field by field, in place: a timed job's widget is given its model again every frame, and a model made afresh to copy
// from costs as much as the rest of that refresh. Keep this in step with the fields' initial values.
void HUDModelBase::Release() {
  hudType = HUDType::None;
  spriteID = -1;
  costType = -1;
  costValue = -1;
  hideCountdown = -1;
  descKey.clear();
  desc.clear();
  long_1 = 0;
  float_1 = float_2 = 0;
  bool_1 = bool_2 = bool_3 = false;
  int_1 = int_2 = int_3 = 0;
  string_1.clear();
  string_2.clear();
  string_3.clear();
  vector2_1 = vector2_2 = vector2_3 = vector2_4 = Vec2{COORD_MULTIPLE};
  list_1.clear();
  Empty(callback);
  Empty(callback_1);
  Empty(callback_2);
  Empty(OnHideCallback);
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

// Keep these two in step with the fields.
bool HUDModelBase::SameAs(const HUDModelBase& other) const {
  return hudType == other.hudType && spriteID == other.spriteID && costType == other.costType &&
         costValue == other.costValue && hideCountdown == other.hideCountdown && descKey == other.descKey &&
         desc == other.desc && long_1 == other.long_1 && float_1 == other.float_1 && float_2 == other.float_2 &&
         bool_1 == other.bool_1 && bool_2 == other.bool_2 && bool_3 == other.bool_3 && int_1 == other.int_1 &&
         int_2 == other.int_2 && int_3 == other.int_3 && string_1 == other.string_1 && string_2 == other.string_2 &&
         string_3 == other.string_3 && vector2_1 == other.vector2_1 && vector2_2 == other.vector2_2 &&
         vector2_3 == other.vector2_3 && vector2_4 == other.vector2_4 && list_1 == other.list_1 &&
         callback == other.callback && callback_1 == other.callback_1 && callback_2 == other.callback_2 &&
         callback_3 == other.callback_3 && OnHideCallback == other.OnHideCallback;
}

bool HUDModel::SameAs(const HUDModel& other) const {
  return HUDModelBase::SameAs(other) && coord == other.coord && sprite.Get() == other.sprite.Get() &&
         pos == other.pos && progressArgs == other.progressArgs && preOperateType == other.preOperateType &&
         groupID == other.groupID && scoreChangedWay == other.scoreChangedWay &&
         strongRelatedID == other.strongRelatedID && enableValue == other.enableValue &&
         groupTableId == other.groupTableId && iconName == other.iconName;
}

void HUDModel_Renovation::Release() {
  HUDModelBase::Release();
  puddleID = 0;
}

}  // namespace fern
