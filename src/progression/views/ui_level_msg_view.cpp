/*
 * Presents a level before play and starts it. OnOpen gives the presenter the level's number,
 * RequestData reads the energy cost and calls ShowData, and the setters fill the panel from the
 * level's table row, the best time and the state of the run. The begin button enters without a
 * charge when the run is under way, pays first when it is not, and opens the shop when that
 * payment does not happen.
 */
#include "progression/views/ui_level_msg_view.h"

#include <algorithm>

#include "ads_analytics/obtain_path.h"
#include "ai/energy/physical_proxy.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "level/messages.h"
#include "persistence/player.h"
#include "persistence/player/player_data_helper.h"
#include "progression/level_control.h"
#include "progression/messages.h"
#include "ranking/level_activity_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

constexpr char kBegin[] = "Panel/Down/btn_Begin";
constexpr char kDesc[] = "Panel/Down/LevelDesc";
constexpr char kTimes[] = "Panel/Down/LevelDesc/TimePanel";

// Gives null while there is no player, so callers test the result before use.
LevelActivityControl* Runs() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->levelActivityControl.Get() : nullptr;
}

bool IsTimeLimited(int levelId) {
  return TableRow("table_level", levelId).Int("Type") == GameConstants::GAME_LEVEL_TYPE_TIME;
}

}  // namespace

void UILevelMsgPresenter::RequestData() {
  // Has to run after SetLevelId and before ShowData, since SetNeedPhy prints this value.
  needPhy = TableRow("table_level", levelId).Int("EnergyExpend");
  View().ShowData(nullptr);
}

void UILevelMsgPresenter::OnBtnClickGameBegin() {
  LevelActivityControl* runs = Runs();
  if (!runs) return;
  // A run under way is resumed without a charge and reported with a cost of 0.
  if (runs->LevelActivityLevelIsOnGoing(levelId)) {
    EnterLevel();
    runs->SendEntryLevelBI(levelId, 0);
    return;
  }
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // The conditions are tested in order, so the energy is taken only by the last one, and success
  // means that it is already spent. With a cost of -1 no payment is attempted.
  if (needPhy != -1 && player->physical &&
      player->physical->OperationCoin(needPhy, MonitorOperation::Minus, BI::ObtainPath::进入关卡)) {
    EnterLevel();
    runs->SendEntryLevelBI(levelId, needPhy);
    return;
  }
  UIManager::GetInstance().Open(UIDefine::UINewLevelActivityShopView);
}

void UILevelMsgPresenter::EnterLevel() const {
  UIManager& views = UIManager::GetInstance();
  views.Close(UIDefine::UILevelMsgView);
  views.Close(UIDefine::UILevelActivityView);
  // Marked as under way before the level change is announced; from here on the begin button treats
  // this level as a run to resume.
  if (LevelActivityControl* runs = Runs()) runs->SetOnGoingLevel(true, levelId);
  // The outpost hears its own message only: the level would be paid for and never started.
  if (GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_OUTPOST) {
    Notify(MSG_GAME_OUTPOSTTOLEVEL, levelId);
  } else {
    Notify(MSG_GAME_LEVELTOLEVEL, levelId);
  }
}

void UILevelMsgView::OnCtor() { m_presenter = MakePresenter<UILevelMsgPresenter>(); }

void UILevelMsgView::OnLoaded() { OnClick(kBegin, {m_presenter.Get(), &UILevelMsgPresenter::OnBtnClickGameBegin}); }

void UILevelMsgView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UILevelModel> level = args.As<UILevelModel>();
  if (!level) return;
  m_presenter->SetLevelId(level->levelId);
  m_presenter->RequestData();
}

void UILevelMsgView::RefreshLocalization() {
  SetLocalized("Panel/Down/LevelCondition/text_BestScore", "普通关卡信息界面内容6");
  for (int i = 0; i < 3; ++i) SetLocalized(Format("{0}/RewardItem_{1}/img_Ok/text_Complete", kTimes, i), "已完成");
}

void UILevelMsgView::ShowData(const Ptr<IUIModel>&) {
  SetMinTime();
  SetNeedPhy();
  SetName();
  SetDesc();
}

void UILevelMsgView::SetMinTime() const {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // A missing player, a missing control and no best time all end as 0, which prints dashes instead
  // of a clock.
  const float best = player && player->levelControl ? player->levelControl->BestTimeShown(m_presenter->LevelId()) : 0;
  SetText("Panel/Down/LevelCondition/TimerCondition/img_bg/text_Num",
          best > 0 ? TimeHelper::GetNotHourTimeFormat(static_cast<int>(best)) : std::string("--:--:--"));
}

void UILevelMsgView::SetNeedPhy() const {
  const LevelActivityControl* runs = Runs();
  const bool underWay = runs && runs->LevelActivityLevelIsOnGoing(m_presenter->LevelId());
  const int cost = m_presenter->NeedPhy();
  const UIElement begin = Part(kBegin);
  // The cost is hidden for a run under way and for a level that costs 0. A cost of 5 reads x5, and
  // the clamp keeps a negative number out of the text.
  begin.Show("Cost", !underWay && cost != 0);
  begin.SetText("Cost/Text", Format("x{0}", std::max(cost, 0)));
  begin.SetLocalized("text_Begin", underWay ? "按钮继续游戏" : "普通关卡信息界面内容3");
}

void UILevelMsgView::SetName() const {
  const TableRow row("table_level", m_presenter->LevelId());
  SetLocalized("Panel/Up/text_LevelName", row.Text("NameKey"));
  // Both captions get the same text; SetDesc then shows one of them, depending on whether the
  // level is timed.
  SetLocalized(Format("{0}/text_Desc", kDesc), row.Text("CompletedConditionDescribeKey"));
  SetLocalized(Format("{0}/text_Desc", kTimes), row.Text("CompletedConditionDescribeKey"));
  SetLocalized("Panel/Down/TargetTittlePanel/text_targetTittle", row.Text("CompletedConditionTitleKey"));
}

void UILevelMsgView::SetDesc() const {
  const int levelId = m_presenter->LevelId();
  const TableRow row("table_level", levelId);
  const int article = row.Int("CompletedConditionId");
  const UIElement icon = Part(Format("{0}/img_Bg/img_bg", kDesc));
  // An id above 0 names an item, whose icon is shown; otherwise the score picture takes its place.
  icon.Show("panel_Icon/img_Show", article > 0);
  icon.Show("panel_Icon/img_Score", article <= 0);
  if (article > 0) icon.SetItem("panel_Icon/img_Show", article);
  icon.SetText("text_Num", Format("x{0}", row.Int("CompletedConditionNum")));
  const bool timed = IsTimeLimited(levelId);
  Show(Format("{0}/text_Desc", kTimes), timed);
  Show(Format("{0}/text_Desc", kDesc), !timed);
  SetTimtPanel(timed);
}

void UILevelMsgView::SetTimtPanel(bool timeLimited) const {
  Show(kTimes, timeLimited);
  if (!timeLimited) return;
  const int levelId = m_presenter->LevelId();
  const TableRow row("table_level", levelId);
  const LevelActivityControl* runs = Runs();
  const int stars = runs ? runs->GetLevelTotalStarNum(levelId) : 0;
  for (int star = 1; star <= 3; ++star) {
    // The table numbers the star times from 1, the widgets from 0. With 2 stars, RewardItem_0 and
    // RewardItem_1 get their mark (0 < 2, 1 < 2) and RewardItem_2 does not.
    const UIElement item = Part(Format("{0}/RewardItem_{1}", kTimes, star - 1));
    item.SetText("time_Msg/text_Time", TimeHelper::GetHaveHourTimeFormat(row.Int(Format("LimitingTime{0}", star))));
    item.Show("img_Ok", star - 1 < stars);
  }
}

}  // namespace fern
