#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"
#include "hud/core/hud_type.h"
#include "hud/core/progress_args.h"

namespace fern {

class BaseSprite;

// What a heads-up widget shows. The numbered slots mean whatever a kind's handler and view agree on.
class HUDModelBase : public Object {
 public:
  // Marks a coordinate that is not set.
  static constexpr int COORD_MULTIPLE = 100000;
  // Seconds on screen.
  static constexpr float COMMON_HIDE_TIME_LONG = 5;
  static constexpr float COMMON_HIDE_TIME = 3;
  static constexpr float COMMON_HIDE_TIME_PURETEXT = 1.8f;
  static constexpr float COMMON_HIDE_TIME_FLASH = 0.18f;

  explicit HUDModelBase(HUDType type = HUDType::None) : hudType(type) {}

  // Makes the model as new, but for the fields that say otherwise.
  virtual void Release();
  // Whether every field holds the same as the other's, those that outlast Release too.
  bool SameAs(const HUDModelBase& other) const;

  HUDType hudType;
  int spriteID = -1;
  int64_t costType = -1;
  int costValue = -1;
  float hideCountdown = -1;  // seconds; with none the widget stays until it is hidden
  std::string descKey;
  std::string desc;

  int64_t long_1 = 0;
  float float_1 = 0, float_2 = 0;
  bool bool_1 = false, bool_2 = false, bool_3 = false;
  int int_1 = 0, int_2 = 0, int_3 = 0;
  std::string string_1, string_2, string_3;
  Vec2 vector2_1{COORD_MULTIPLE}, vector2_2{COORD_MULTIPLE}, vector2_3{COORD_MULTIPLE}, vector2_4{COORD_MULTIPLE};
  std::vector<std::pair<int, int>> list_1;

  Action<std::string> callback;
  Action<> callback_1, callback_2;
  Action<int> callback_3;   // outlasts Release
  Action<> OnHideCallback;  // when a hide has run its course
};

enum class PreOperateType { NONE, COLLECT, ATTACK, BUILD };

// The model of a widget on a map. The widget hangs on `sprite`, follows `coord` or stands at `pos`, by its kind.
class HUDModel : public HUDModelBase {
 public:
  using HUDModelBase::HUDModelBase;

  void Release() override;
  bool SameAs(const HUDModel& other) const;
  bool HasCell() const { return coord != Cell(COORD_MULTIPLE); }

  Cell coord{COORD_MULTIPLE};
  Ref<BaseSprite> sprite;
  Vec3 pos{0};
  ProgressArgs progressArgs;
  PreOperateType preOperateType = PreOperateType::NONE;
  int groupID = -1;
  uint8_t scoreChangedWay = 0;

  // These outlast Release.
  int strongRelatedID = 0;
  bool enableValue = false;
  std::string groupTableId;
  std::string iconName;
};

// The model of a widget in the decoration scene, which hangs on the sprite `spriteID` or marks an area.
class HUDModel_Renovation : public HUDModelBase {
 public:
  using HUDModelBase::HUDModelBase;

  void Release() override;

  int puddleID = 0;
};

}  // namespace fern
