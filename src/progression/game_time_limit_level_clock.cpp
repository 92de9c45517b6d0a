#include "core/game_server.h"
#include "persistence/player.h"
#include "progression/game_time_limit_level.h"
#include "progression/views/ui_time_level_count_down_view.h"
#include "ranking/level_activity_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {

// A run with time on its clock goes on counting down; any other starts from the begin screen.
void GameTimeLimitLevel::StartClock() const {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const float remaining = player ? player->levelActivityControl->GetLevelRemainingTime(levelId) : 0;
  UIManager& views = UIManager::GetInstance();
  if (remaining != 0) {
    views.GetPanelView<UITimeLevelCountDownMsgView>(UIDefine::UITimeLevelCountDownView)
        ->Start(levelId, GetTime(levelId));
  } else {
    views.Open(UIDefine::UITimeLevelBeginView, Make<UILevelModel>(levelId));
  }
}

// The clock ends with the visit; the run keeps its time.
void GameTimeLimitLevel::StopClock() {
  if (const Ptr<UITimeLevelCountDownMsgView> clock =
          UIManager::GetInstance().GetPanelView<UITimeLevelCountDownMsgView>(UIDefine::UITimeLevelCountDownView)) {
    clock->Stop();
  }
}

}  // namespace fern
