// Tips that the relay shows itself.

#include "config/localization.h"
#include "level/game_msg_center.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

// A double tap asked for a creature and none was free.
void GameMsgCenter::OnCharacterNoAnswer(int) {
  UICommonTools::GetInstance().ShowCommonTips(Localize("屏幕文字生物都去休息了"));
}

}  // namespace fern
