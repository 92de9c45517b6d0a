/*
 * Decides what stands between the player and a locked plot, draws the panel for it and routes the
 * tap. Refresh drives it: the row is read when the group changes, the state is worked out anew
 * each time, and the drawing follows from the state. Judging the conditions also writes needed
 * totals into the model's progress, which the panels and popups then read. A tap acts on the state
 * as last set, so new progress counts only once Refresh has run.
 */
#include "map/plots/views/hud_unlock_plot.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "ai/views/ui_population_pop_up_model.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/levels/level_config.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/score/score_system_control.h"
#include "heroes/views/ui_hero_pop_up_model.h"
#include "hud/parts/hud_icon.h"
#include "hud/parts/hud_slider.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/plots/group_logic.h"
#include "map/plots/preview_logic.h"
#include "map/plots/unlock_helper.h"
#include "map/plots/unlock_plot_system.h"
#include "map/plots/views/ui_place_pop_up_model.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/log.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/messages.h"

namespace fern {
namespace {

using Condition = UnlockPlotConditionType;
using State = UnlockPlotState;

// The six panels, of which one shows at most.
constexpr std::string_view kRoots[] = {"UnlockPlot", "Population", "OutPost", "Embed", "magic_satisfied", "Money"};
constexpr int kIceGroupWithoutBar = 41;
constexpr int kHeroGroup1 = 100;
constexpr int kHeroGroup2 = 101;

const CoinProxy& Coins() { return *GameServer::GetInstance().player->coin; }

// Shows the child with that index, and hides the others.
void SwitchTo(const Ref<platform::Node>& switcher, int index) {
  if (!switcher) return;
  for (int i = 0; i < switcher->ChildCount(); ++i) switcher->Children()[i]->SetActive(i == index);
}

Ptr<platform::Picture> LoadPicture(std::string_view name) {
  return name.empty() ? nullptr : ResourceManager::GetInstance().LoadAssets<platform::Picture>(name);
}

}  // namespace

void HUDUnlockPlot::Init(const Ref<Node>& go) {
  HUDViewBase::Init(go);
  const char* rows[] = {"article", "grade", "population"};
  for (int i = 0; i < HUDLock::kRowCount; ++i) {
    previewLocks[i] = HUDLock(Child(Format("Preview/{0}", rows[i])));
    unlockLocks[i] = HUDLock(Child(Format("Unlock/{0}", rows[i])));
  }
  magicButton = Child("magic_satisfied/btn_Unlock");
  m_unlockConditionDic.Clear();
  // With -1 here, the next Refresh for a real group finds a difference and reads its row.
  m_groupID = -1;
  m_unlockPlotState = State::NONE;
}

// Needs a model, which is why Refresh stops before judging or drawing when it has none. It returns
// a reference, so what the judging writes lands in the model itself.
ProgressArgs& HUDUnlockPlot::Progress() const { return HudModel()->progressArgs; }

void HUDUnlockPlot::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> plot = HudModel();
  if (!plot) return;
  ReadUnlockCondition(plot->groupID, plot->groupTableId);
  UpdateUnlockPlotState();
  OnRefresh();
}

// What opens it.

void HUDUnlockPlot::ReadUnlockCondition(int groupId, const std::string& tableId) {
  // Refreshes for the same group keep the row, the pictures and the price already read; only the
  // state is worked out again.
  if (groupId == m_groupID) return;
  row = UnlockPlotSystem::GetInstance().GetTableDataByTableID(tableId);
  if (!row) {
    platform::Log::Error(Format("error when groupId : {0} , tableId {1}", groupId, tableId));
    // Remembering the group even so means the error is logged once, not on every refresh. The row
    // stays null, which later code tests for before using it.
    m_groupID = groupId;
    return;
  }
  // Each picture is fitted to its box, about its place in the template.
  const auto show = [&](std::string_view path, const std::string& picture) {
    const Ptr<platform::Picture> loaded = LoadPicture(picture);
    Get<platform::SpriteRenderer>(path)->SetPicture(loaded);
    if (loaded) Get<HUDIcon>(path)->Show(loaded);
    return loaded != nullptr;
  };
  const bool first = show("magic_satisfied/content1/article1", row->magic_article1);
  // The first picture goes into both layouts, since which one shows is known only after the second
  // has been tried.
  show("magic_satisfied/content2/article1", row->magic_article1);
  const bool second = show("magic_satisfied/content2/article2", row->magic_article2);
  // With "a,b" both load and layout 2 shows; with "a" alone it is 1; with none it is 0, and the
  // background's height scale drops from 1.36 to 1 and the text from 3.53 to 2.88.
  const int layout = second ? 2 : first ? 1 : 0;
  Child("magic_satisfied/content1")->SetActive(layout == 1);
  Child("magic_satisfied/content2")->SetActive(layout == 2);
  const auto bg = Child("magic_satisfied/magic_bg");
  bg->SetLocalScale({bg->LocalScale().x, layout == 0 ? 1 : 1.36f, bg->LocalScale().z});
  const auto desc = Child("magic_satisfied/text_Desc");
  desc->SetLocalPosition({desc->LocalPosition().x, layout == 0 ? 2.88f : 3.53f, desc->LocalPosition().z});

  m_unlockConditionDic = row->unlockPlotConditionsDic;
  // Cash is looked for first, so a row with both prices is sold for cash.
  if (const float* cash = m_unlockConditionDic.Find(Condition::DOLLOR)) {
    m_costValue = *cash;
    m_costType = PayType::USD;
  } else if (const float* diamonds = m_unlockConditionDic.Find(Condition::DIAMOND)) {
    m_costValue = *diamonds;
    m_costType = PayType::DIAMOND;
  }
  m_plotGroupType = row->plotGroupType;
  m_groupID = groupId;
}

// True while the group has a preview set up and is not being previewed. A missing map or preview
// logic counts as not previewing, so the plot goes on waiting.
bool HUDUnlockPlot::GetPreview() const {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  const bool waits = gl->Config().unlock.HavePreviewConfig(m_groupID);
  return waits && !(map && map->Logic().previewLogic && map->Logic().previewLogic->IsPreviewing(m_groupID));
}

void HUDUnlockPlot::UpdateUnlockPlotState() {
  m_unlockPlotState = State::UNLOCK_BUTTON;
  if (GetPreview()) {
    m_unlockPlotState = State::PREVIEW;
  } else if (!m_unlockConditionDic.Empty()) {
    // Conditions are judged in column order, each able to overwrite the state, until one returns
    // false. Say population 50 comes first and group 7 second: with 30 it stops at POPULATION, and
    // with 60 it goes on and ends at NEED_UNLOCK_OTHER_GROUP while group 7 is closed.
    for (const auto& [condition, value] : m_unlockConditionDic) {
      if (!JudgementPlotState(condition, value)) break;
    }
  } else if (m_plotGroupType == UnlockPlotTableData::PlotGroupType::EMBED) {
    m_unlockPlotState = State::EMBED;
  }
  if (m_plotGroupType == UnlockPlotTableData::PlotGroupType::POPULATION && m_unlockPlotState == State::UNLOCK_BUTTON) {
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::CAN_OPEN_CLOUD, m_groupID, 0);
  }
}

// Sets the state for one condition and returns whether the next may be judged. Several cases set
// the waiting state first and replace it once the condition is met, so that an early return leaves
// the waiting state behind.
bool HUDUnlockPlot::JudgementPlotState(Condition condition, float value) {
  ProgressArgs& progress = Progress();
  switch (condition) {
    case Condition::NOT_USE:
    case Condition::NO_CONDITION: return true;
    case Condition::OUTPOST_PROGRESS: {
      m_unlockPlotState = State::OUTPOST;
      // Kept for the popup that a tap on the locked plot opens. Without an outpost proxy the plan
      // counts as not passed.
      m_outPostPlanID = static_cast<int>(value);
      const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
      if (!outposts || !outposts->IsPlanPassed(m_outPostPlanID)) return false;
      m_unlockPlotState = State::UNLOCK_WITH_OUTPOST;
      return true;
    }
    case Condition::GROUP_ID:
      m_unlockPlotState = State::NEED_UNLOCK_OTHER_GROUP;
      if (!UnlockPlotSystem::GetInstance().GetGroupHasUnlockOrNot(static_cast<int>(value))) return false;
      m_unlockPlotState = State::UNLOCK_BUTTON;
      return true;
    case Condition::ARTICLE: m_unlockPlotState = State::ARTICLE; return false;
    // Once the level has come, a plot that waits for nothing else opens by a tap, as one whose population is there.
    case Condition::HERO_GRADE:
      m_unlockPlotState = State::HERO_GRADE;
      if (!UnlockHelper::IsConditionSatisfied(Condition::HERO_GRADE, static_cast<int>(value))) return false;
      m_unlockPlotState = State::UNLOCK_BUTTON;
      return true;
    case Condition::MAGIC_VALUE:
      m_unlockPlotState = State::MAGIC;
      // Stored before the comparison, as the bar needs it while magic falls short and the tap
      // spends it once there is enough. With 80 of 100 the bar shows; at exactly 100 the button
      // does.
      progress.totalNum = static_cast<int>(value);
      if (progress.currentMagic < progress.totalNum) return false;
      m_unlockPlotState = State::MAGIC_SATISFIED;
      return true;
    case Condition::DIAMOND: m_unlockPlotState = State::UNLOCK_WITH_MONEY; return false;
    case Condition::ICE_SCORE: {
      const std::optional<SingleGroupInfo> turn = gl->currentIceGroup();
      // Only the group whose turn it is gets a bar, with the total taken from the turn and not
      // from the row's value. Other groups, and kIceGroupWithoutBar even at its turn, show no
      // panel unless a later condition sets another state.
      if (turn && turn->groupId == m_groupID && m_groupID != kIceGroupWithoutBar) {
        m_unlockPlotState = State::ICE_SCORE;
        progress.totalNum = turn->val;
        progress.currentNum = Coins().IceScore();
      } else {
        m_unlockPlotState = State::NONE;
      }
      return true;
    }
    case Condition::PET_LEVEL:
      if (GameServer::GetInstance().player->scoreSystem->PetsEdenLevel() < value) m_unlockPlotState = State::PET_LEVEL;
      return false;
    case Condition::PET_STICK: m_unlockPlotState = State::PET_STICK; return false;
    case Condition::HABITAT: m_unlockPlotState = State::HABITAT; return false;
    case Condition::CODE_CONTROL: m_unlockPlotState = State::CODE_CONTROL; return true;
    case Condition::DOLLOR:
      m_unlockPlotState = State::UNLOCK_WITH_MONEY;
      BIEventHelper::SendSystemPurchaseBIEvent(row ? row->appleShopID : "", BI::StepOfBuySomething::系统入口展示);
      return false;
    case Condition::POPULATION:
      m_unlockPlotState = State::POPULATION;
      progress.totalNum = static_cast<int>(value);
      // currentNum is only compared here; unlike the ice score, it must already be in the model.
      if (progress.currentNum < progress.totalNum) return false;
      m_unlockPlotState = State::UNLOCK_BUTTON;
      return true;
  }
  // The type is cast from a plain number in the table, so it may match no case; the state then
  // stays as it was and the judging ends.
  return false;
}

// How it looks.

void HUDUnlockPlot::SetActiveRoots(std::initializer_list<std::string_view> shown) const {
  // Every panel is set on each call, so an empty list hides all six and none lingers from the
  // state before.
  for (const std::string_view panel : kRoots) Show(panel, std::ranges::find(shown, panel) != shown.end());
}

void HUDUnlockPlot::OnRefresh() {
  const ProgressArgs& progress = Progress();
  switch (m_unlockPlotState) {
    case State::POPULATION:
    case State::MAGIC:
    case State::ICE_SCORE: {
      SetActiveRoots({"Population"});
      // The children of the icon and slider nodes must keep this order: population, magic, ice.
      const int index = m_unlockPlotState == State::POPULATION ? 0 : m_unlockPlotState == State::MAGIC ? 1 : 2;
      SwitchTo(Child("Population/icon"), index);
      const int current = m_unlockPlotState == State::MAGIC ? progress.currentMagic : progress.currentNum;
      // A total of 0 would mean dividing by zero, so the slider is then left as it was. The casts
      // keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
      if (progress.totalNum > 0) {
        SwitchTo(Child("Population/slider"), index);
        Child("Population/slider")->Children()[index]->GetComponent<HUDSlider>()->Value =
            static_cast<float>(current) / static_cast<float>(progress.totalNum);
      }
      SetText("Population/text_Count", Format("{0}/{1}", current, progress.totalNum));
      SetLocalized("UnlockPlot/text_Desc", "家园可清除迷雾提示内容");
      break;
    }
    case State::UNLOCK_BUTTON:
    case State::UNLOCK_WITH_POPUP:
    case State::NEED_UNLOCK_OTHER_GROUP:
      SetActiveRoots({"UnlockPlot"});
      SetLocalized("UnlockPlot/text_Desc", "家园可清除迷雾提示内容");
      break;
    case State::UNLOCK_WITH_OUTPOST:
    case State::OUTPOST:
      SetActiveRoots({"OutPost"});
      Show("OutPost/sprite_Unlocked", m_unlockPlotState == State::UNLOCK_WITH_OUTPOST);
      Show("OutPost/sprite_Locked", m_unlockPlotState == State::OUTPOST);
      RefreshOutPost();
      break;
    case State::EMBED: SetActiveRoots({"Embed"}); break;
    case State::MAGIC_SATISFIED:
      SetActiveRoots({"magic_satisfied"});
      SetLocalized("magic_satisfied/text_Desc", "家园可清除迷雾提示内容");
      SetText("magic_satisfied/btn_Unlock/text_Count", progress.totalNum);
      SetLocalized("magic_satisfied/btn_Unlock/ok_text", "按钮解锁");
      Show("magic_satisfied/btn_Unlock/text_Count", progress.totalNum > 0);
      Show("magic_satisfied/btn_Unlock/ok_text", progress.totalNum < 1);
      break;
    case State::HABITAT:
      SetActiveRoots({});
      if (row) {
        Get<platform::SpriteRenderer>("Habitat/icon")
            ->SetPicture(ResourceManager::GetInstance().LoadSpriteImage("Order", row->cloudHeadRes));
      }
      break;
    case State::UNLOCK_WITH_MONEY:
      SetActiveRoots({"Money"});
      SetLocalized("Money/text_Desc", "家园可清除迷雾提示内容");
      SetText("Money/text_Price",
              m_costType == PayType::USD ? Format("${0}", m_costValue) : Format("{0}", m_costValue));
      Show("Money/icon_Diamond", m_costType == PayType::DIAMOND);
      break;
    default: SetActiveRoots({}); break;
  }
  Show("Preview", true);
  Show("Unlock", true);
  // Refreshed in every state, as PREVIEW has no panel of its own and relies on these rows.
  HUDLock::Helper::RefreshPreviewHUD(previewLocks, m_groupID);
  HUDLock::Helper::RefreshUnlockHUD(unlockLocks, m_groupID);
  Show("Habitat", m_unlockPlotState == State::HABITAT);
}

void HUDUnlockPlot::RefreshOutPost() {
  // Skips the load when the badge already has this picture. The name is remembered only after a
  // load that worked, so a failed one is tried again the next time the panel is drawn.
  if (!row || heroIcon == row->cloudHeadRes) return;
  if (const Ptr<platform::Picture> hero = ResourceManager::GetInstance().LoadSpriteImage("Hero", row->cloudHeadRes)) {
    Get<platform::SpriteRenderer>("OutPost/sprite_LockIcon/sprite_HeroIcon")->SetPicture(hero);
    heroIcon = row->cloudHeadRes;
  }
}

// Taps.

void HUDUnlockPlot::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  // States without a case, such as MAGIC, HABITAT and DONE, ignore the tap.
  switch (m_unlockPlotState) {
    case State::POPULATION: OnClick_Population(); break;
    case State::UNLOCK_BUTTON:
    case State::UNLOCK_WITH_OUTPOST:
    case State::MAGIC_SATISFIED: OnClick_UnlockButton(); break;
    case State::UNLOCK_WITH_POPUP:
    case State::UNLOCK_WITH_MONEY: OnClick_UnlockWithPopUp(); break;
    case State::NEED_UNLOCK_OTHER_GROUP: OnClick_NeedUnlockOtherGroup(); break;
    case State::OUTPOST: OnClick_OutPost(); break;
    case State::EMBED: OnClick_Embed(); break;
    case State::ICE_SCORE: OnClick_IceButton(); break;
    default: break;
  }
}

void HUDUnlockPlot::OnClick_Population() {
  // A payment plot short of population is offered for its price; others get a popup about the
  // number needed.
  if (IsPayment()) {
    OnClick_UnlockWithPopUp();
    return;
  }
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(Make<UIPopulationPopUpModel>(Progress().totalNum)));
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::OPEN_CLOUD, m_groupID, 1);
}

void HUDUnlockPlot::OnClick_UnlockButton() {
  // The tap may take this widget away; what follows needs only these.
  const int groupId = m_groupID;
  // Must run before the state becomes DONE, or the magic would not be spent.
  if (m_unlockPlotState == State::MAGIC_SATISFIED) {
    CoinHelper::OperationNumber(CoinTypeEnum::Magic_Heroic, Progress().totalNum, MonitorOperation::Minus,
                                BI::ObtainPath::新家园_解锁云);
  }
  // Set before the message goes out, so a further tap while the listeners run does nothing, unless
  // they refresh the widget.
  m_unlockPlotState = State::DONE;
  Notify(MSG_MAP_GROUP_UNLOCK, groupId);
  if (root) OnRefresh();
}

void HUDUnlockPlot::OnClick_UnlockWithPopUp() {
  const auto popup = Make<UIPlacePopUpModel>();
  popup->placeGroupID = m_groupID;
  popup->currentPopulation = Coins().DragonPower();
  popup->needTotlePopulation = Progress().totalNum;
  // A missing row or an id that is not a number gives 0.
  popup->tableID = row ? TryParseInt(row->tableID).value_or(0) : 0;
  popup->costType = m_costType;
  popup->costValue = m_costValue;
  popup->appleshopID = row ? row->appleShopID : "";
  popup->CoinObtainPath = m_costType == PayType::USD ? BI::ObtainPath::充值 : BI::ObtainPath::购买钻石岛屿_新家园;
  // Without such a condition the popup keeps its 0, which stands for no group to open first.
  if (const float* front = m_unlockConditionDic.Find(Condition::GROUP_ID)) {
    popup->frontUnlockGroupID = static_cast<int>(*front);
  }
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(popup));
}

void HUDUnlockPlot::OnClick_NeedUnlockOtherGroup() {
  if (IsPayment()) OnClick_UnlockWithPopUp();
}

void HUDUnlockPlot::OnClick_OutPost() {
  Notify(MSG_UI_OPEN_POPUPPANEL,
         Ptr<UIPopUpBaseModel>(Make<UIHeroPopUpModel>(m_outPostPlanID, row ? row->tableID : "")));
  if (m_groupID == kHeroGroup1) BIEventHelper::SendClickBtnEvent(BI::BIButtonType::HeroInMap_1);
  if (m_groupID == kHeroGroup2) BIEventHelper::SendClickBtnEvent(BI::BIButtonType::HeroInMap_2);
}

void HUDUnlockPlot::OnClick_Embed() { Logger::Log("HUDUnlockPlot OnClick_Embed!"); }

void HUDUnlockPlot::OnClick_IceButton() { Notify(MSG_UI_OPEN_POPUPPANEL, Make<UIPopUpBaseModel>(PopUpType::IceCell)); }

}  // namespace fern
