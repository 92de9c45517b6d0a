#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

struct UIAnimationInput;
struct UIAnimationOutput;
class UILittleTipsModel;
class UIPopUpBaseModel;
class UIWaitingModel;

// Views.
FERN_MESSAGE(MSG_UI_VIEW_OPEN, std::string);  // the view's name
FERN_MESSAGE(MSG_UI_VIEW_HIDE, std::string);  // the view's name, as its closing begins

// Popups.
FERN_MESSAGE(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>);
FERN_MESSAGE(MSG_POPUP_PROCESSING_END);
FERN_MESSAGE(MSG_HUD_NOTIFYPOPUP_CLOSE, int);  // the subtype of text popup to close
FERN_MESSAGE(MSG_UI_OPEN_MULTI_DEVICE_LOGIN);
FERN_MESSAGE(MSG_UI_OPEN_WAITING_VIEW, bool, Ptr<UIWaitingModel>);  // whether a wait begins; no model when it ends

// Tips.
FERN_MESSAGE(MSG_UI_TIPSBAR_SHOW, std::string);
FERN_MESSAGE(MSG_UI_TIPSPANEL_OPEN, Ptr<UILittleTipsModel>);
FERN_MESSAGE(MSG_UICOMMONTIPS_OPEN, int64_t, int, int, std::string);  // type, id, level where found, source text

// Flights. The action is told at once about the longest flight.
FERN_MESSAGE(MSG_COMMON_FLY_ANIMATION, UIAnimationInput, Action<UIAnimationOutput>);

// An item's table id, type and count, that action, from where to where, and the icon's scale. A text is a node's path.
FERN_MESSAGE(MSG_UI_FLY_ITEM, int, int64_t, int, Action<UIAnimationOutput>, Cell, std::string, float);
FERN_MESSAGE(MSG_UI_FLY_ITEM_TO_WORLD, int, int64_t, int, Action<UIAnimationOutput>, Cell, Vec3, float);
FERN_MESSAGE(MSG_UI_FLY_ITEM_FROM_WORLD_TO_UI, int, int64_t, int, Action<UIAnimationOutput>, Vec3, std::string, float);

}  // namespace fern
