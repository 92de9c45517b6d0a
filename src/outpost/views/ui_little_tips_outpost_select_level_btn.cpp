#include "outpost/views/ui_little_tips_outpost_select_level_btn.h"

#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "progression/level_control.h"

namespace fern {
namespace {

std::string Button(int index) { return Format("Panel/Content/levelBtn_{0}", index); }

int IntOf(MaybeText text, int otherwise) { return TryParseInt(text.value_or("")).value_or(otherwise); }

}  // namespace

void UILittleTips_OutpostSelectLevelBtn::Init(const Ref<Node>& item) {
  LittleTipsContent::Init(item);
  for (int i = 0; i < 3; ++i) OnClick(Button(i), {this, [this, i] { OnLevelBtnClick(i); }});
}

void UILittleTips_OutpostSelectLevelBtn::Refresh(const UILittleTipsModel& model) {
  if (model.tipsType != UILittleTipsModel::TipsType::OUTPOSTSELECTLEVEL) {
    Root()->SetActive(false);
    return;
  }
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  const Ptr<Player>& player = GameServer::GetInstance().player;
  for (int i = 0; i < 3; ++i) {
    int level = IntOf(TableDatas::GetData("table_task", model.taskId, Format("LinkLevel{0}", i + 1)), 0);
    levelIds[i] = level;
    if (level == -1) {
      Hide(Button(i));
      continue;
    }
    // A time-limited level that this outpost has replaced offers its replacement.
    if (IntOf(TableDatas::GetDataLevel(level, "Type"), -1) == GameConstants::GAME_LEVEL_TYPE_TIME && outposts &&
        !outposts->IsHasLevelID(outposts->currOutpostId, level)) {
      level = IntOf(TableDatas::GetDataLevel(level, "ReplacedId"), 0);
      levelIds[i] = level;
    }
    Show(Button(i));
    SetText(Button(i) + "/levelName", Localize(TableDatas::GetDataLevel(level, "NameKey").value_or("")));
    const bool open = player && player->levelControl && player->levelControl->UnlockLogic().IsLevelUnlocked(level);
    SetGrey(Button(i), !open);
    SetInteractable(Button(i), open);
  }
  m_callBack = model.callBack_LevelBtn;
  if (model.trans) Root()->SetPosition(model.trans->Position());
}

void UILittleTips_OutpostSelectLevelBtn::OnLevelBtnClick(int index) const {
  if (m_callBack) m_callBack(levelIds[index]);
}

}  // namespace fern
