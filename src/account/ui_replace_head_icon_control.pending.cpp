/*
 * Gives Init, ChangeUser and the server report empty bodies.
 */
#include "account/ui_replace_head_icon_control.h"

namespace fern {

void UIReplaceHeadIconControl::Init() {}

void UIReplaceHeadIconControl::ChangeUser() {}

void UIReplaceHeadIconControl::NotifyServer_HeadIconID() {}

}  // namespace fern
