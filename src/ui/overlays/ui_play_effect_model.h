#pragma once

#include "core/bus/message.h"
#include "ui/core/ui_model.h"

namespace fern {

// Which celebration the play-effect view shows.
class UIPlayEffectModel : public UIModel {
 public:
  enum class EffectType { BUY_DIAMOND = 0 };

  explicit UIPlayEffectModel(EffectType type) : effectType(type) {}

  EffectType effectType;
};

FERN_MESSAGE(MSG_UI_OPEN_PLAYEFFECT_VIEW, UIPlayEffectModel::EffectType);

}  // namespace fern
