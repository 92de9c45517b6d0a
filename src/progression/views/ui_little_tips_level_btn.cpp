#include "progression/views/ui_little_tips_level_btn.h"

#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "outpost/outpost_proxy.h"
#include "outpost/outpost_tables.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "progression/level_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr char kFirst[] = "Type_1";
constexpr char kSecond[] = "Type_2";

// -1 for a level that waits for no other.
int LockOf(int levelId) { return TryParseInt(TableDatas::GetDataLevel(levelId, "LockedId").value_or("")).value_or(-1); }

}  // namespace

void UILittleTips_LevelBtn::Init(const Ref<Node>& item) {
  LittleTipsContent::Init(item);
  m_levelID = -1;
  OnClick("Type_2/btn_Check", {this, &UILittleTips_LevelBtn::OnCheckBtnClick});
  RefreshLocalization();
}

void UILittleTips_LevelBtn::RefreshLocalization() {
  if (root) SetText("Type_2/btn_Check", Localize("按钮查看"));
}

void UILittleTips_LevelBtn::Refresh(const UILittleTipsModel& model) {
  if (model.tipsType != UILittleTipsModel::TipsType::LEVEL_BUTTON) {
    Root()->SetActive(false);
    return;
  }
  m_levelID = model.levelID;
  SwitchType(m_levelID);
  SetDesc_1(m_levelID);
  SetDesc_2(m_levelID);
  m_OnBtnClickCB = model.callback_CheckBtn;
  SetPosition(model.trans);
  Root()->SetActive(true);
}

// The second kind when nothing but the outpost's progress holds the level: no level locks it, or its lock is open and
// cleared.
void UILittleTips_LevelBtn::SwitchType(int levelId) const {
  const int lock = LockOf(levelId);
  bool outpostsTurn = lock == -1;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!outpostsTurn && player && player->levelControl) {
    outpostsTurn =
        player->levelControl->UnlockLogic().IsLevelUnlocked(lock) && player->levelControl->GetLevelPassCount(lock) > 0;
  }
  Show(kSecond, outpostsTurn);
  Show(kFirst, !outpostsTurn);
}

void UILittleTips_LevelBtn::SetDesc_1(int levelId) const {
  const int lock = LockOf(levelId);
  if (lock == -1) return;
  SetText("Type_1/text_Desc",
          Localize("tips关卡未解锁", Localize(TableDatas::GetDataLevel(lock, "NameKey").value_or(""))));
}

void UILittleTips_LevelBtn::SetDesc_2(int levelId) const {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  const int outpost = outposts ? outposts->GetOutpostId(levelId) : -1;
  const UIOutpostTabData plans;
  const UIOutpostTableData* plan =
      outpost == -1 ? nullptr : plans.GetData(outpost, outposts->GetOutpostPlanId(outpost));
  // Before the camp's story has reached its first plan, that plan is the one being worked on.
  if (!plan && outpost != -1) plan = plans.GetData(outpost, outposts->GetPlanId(outpost));
  // A level of no outpost is never offered a tip; it would show no number.
  SetText("Type_2/text_Desc", Localize("tips营地进度未解锁", plan ? plan->unlockStars : 0));
}

void UILittleTips_LevelBtn::SetPosition(const Ref<Node>& anchor) const {
  if (anchor) Root()->SetPosition(anchor->Position());
}

void UILittleTips_LevelBtn::OnCheckBtnClick() {
  UIManager::GetInstance().Close(UIDefine::UILittleTipsView, false);
  if (m_OnBtnClickCB) m_OnBtnClickCB();
}

}  // namespace fern
