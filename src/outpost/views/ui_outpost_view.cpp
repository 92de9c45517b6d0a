/*
 * Runs the outpost's main screen and two popups, one for star progress and one for tasks. Opening
 * the screen stores the outpost's number in the presenter, whose RequestData finds the character,
 * fills the task icons and the star bubble and hands out a due repeat reward; Update then keeps
 * the bubble over the character frame by frame. Tutorial messages set flags in the presenter that
 * turn into arrows once the opening animation is done. The task popup leads on through the level
 * tip to a level's own popup, and StarsOfOutpost feeds both the bubble and the star popup.
 */
#include "outpost/views/ui_outpost_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "outpost/messages.h"
#include "outpost/outpost_proxy.h"
#include "outpost/outpost_task_control.h"
#include "outpost/views/ui_selection_level_model.h"
#include "outpost/world_map_control.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/slider.h"
#include "progression/level_control.h"
#include "progression/messages.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/overlays/ui_little_tips_model.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/ui_arrow_control.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using namespace GameConstants;

// Added to the bubble's anchored position, so it counts in layout units and not in world units.
constexpr float kBubbleRise = 120;

Ptr<OutpostProxy> Outposts() { return PlayerHelper::outpost(); }

}  // namespace

// TaskIcon wins when it is set. Otherwise TaskAimPara3 serves as the icon, but only if
// table_sprite has a row for it: with TaskIcon -1 and TaskAimPara3 12, picture 12 shows if row 12
// exists, and otherwise the image is hidden.
void ShowTaskIcon(const UIElement& item, std::string_view imagePath, const TaskModel& task) {
  const TableRow row("table_task", task.TaskIdNumber());
  int icon = row.Int("TaskIcon", -1);
  if (icon == -1) {
    const int target = row.Int("TaskAimPara3", -1);
    if (target != -1 && TableRow("table_sprite", target)) icon = target;
  }
  item.Show(imagePath, icon != -1);
  if (icon != -1) item.SetItem(imagePath, icon);
}

// The item's node is switched on again for a real task, because an earlier refresh may have
// switched it off.
void OutpostTaskItem::Refresh(const Ptr<TaskModel>& task) const {
  if (!task || !task->HasTask()) {
    Root()->SetActive(false);
    return;
  }
  Root()->SetActive(true);
  ShowTaskIcon(*this, "img_ShowBg/img_Show", *task);
  Show("img_Complete", task->taskStuta == TaskStuta::Completed);
}

// Gathers the plan, the stars earned and the stars needed in one place, so that the bubble and the
// popup show the same numbers. Without a proxy the defaults come back, and without a table row for
// the plan the target and the name key keep theirs.
OutpostStars StarsOfOutpost(int outpostId) {
  OutpostStars stars;
  const Ptr<OutpostProxy> outposts = Outposts();
  if (!outposts) return stars;
  stars.planId = outposts->GetOutpostPlanId(outpostId);
  stars.current = outposts->GetCurrOutpostAllLevelStars(outpostId);
  const UIOutpostTabData table;
  if (const UIOutpostTableData* plan = table.GetData(outpostId, stars.planId)) {
    stars.target = plan->unlockStars;
    stars.planNameKey = plan->PlanNameKey;
  }
  return stars;
}

void UIOutpostStarsPanel::RefreshShow(int current, int target, std::string_view planNameKey) const {
  if (const Ref<platform::Slider> slider = Get<platform::Slider>("Panel/Slider_Progress")) {
    slider->SetMaxValue(static_cast<float>(target));
    slider->SetValue(static_cast<float>(current));
  }
  SetText("Panel/text_Num", Format("{0} / {1}", current, target));
  SetText("Panel/text_Name", planNameKey.empty() ? std::string() : Localize(planNameKey));
}

void UIOutpostStarsPanel::Refresh(int outpostId, bool npcFound) const {
  const OutpostStars stars = StarsOfOutpost(outpostId);
  RefreshShow(stars.current, stars.target, stars.planNameKey);
  // The bubble shows only while stars are still wanted: 7 of 10 shows it, 10 of 10 hides it. This
  // runs every frame through Update, so the node is switched only when its state really changes.
  const bool shown = npcFound && stars.current < stars.target;
  if (Root()->ActiveSelf() != shown) Root()->SetActive(shown);
}

// ---- The presenter

void UIOutpostPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  // From here on tutorial messages reach TurotialFunc, even while the screen is not open; it then
  // keeps the state and leaves the arrows alone.
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &UIOutpostPresenter::TurotialFunc});
}

void UIOutpostPresenter::DetachView(UIBaseView& view) {
  // The subscription goes before the base class lets go of the view, so no tutorial message
  // arrives at a presenter that is half detached.
  subscriptions.Clear();
  UIBasePresenter::DetachView(view);
}

// Needs m_outpostId set beforehand, since the tasks and the stars are looked up by it. The
// character must be found before RefreshStarsPanel, which does nothing without one.
void UIOutpostPresenter::RequestData() {
  UIBasePresenter::RequestData();
  const Ptr<OutpostProxy> outposts = Outposts();
  const Ptr<OutpostChapterData> chapter = outposts ? outposts->currChapterData() : nullptr;
  // Cleared first, so that a missing chapter or plan row doesn't leave the bubble following the
  // character of an earlier opening.
  NpcTrans = nullptr;
  if (chapter) {
    const UIOutpostTabData table;
    if (const UIOutpostTableData* plan = table.GetData(outposts->currOutpostId, chapter->planId)) {
      NpcTrans = platform::Scene::Find(plan->NpcPath);
    }
  }
  RefreshOutpostTask();
  RefreshStarsPanel();
  LevelRepeatedPassReward();
}

void UIOutpostPresenter::RefreshOutpostTask() {
  const Ptr<OutpostProxy> outposts = Outposts();
  const Ptr<OutpostTaskControl> store = PlayerHelper::outpostTask();
  const Ptr<OutpostChapterData> chapter = outposts ? outposts->currChapterData() : nullptr;
  // Points into the store's own list rather than at a copy. The icons follow the store's order,
  // without the sorting that the task popup does, and items beyond the list's end get null and
  // hide.
  TaskList* tasks = chapter && store ? &store->GetModels(m_outpostId, chapter->planId) : nullptr;
  for (int i = 0; i < 3; ++i) {
    if (!OutpostTaskItems[i]) continue;
    OutpostTaskItems[i]->Refresh(tasks && i < static_cast<int>(tasks->size()) ? (*tasks)[i] : nullptr);
  }
}

// The bubble hangs a little over the character, wherever the cutscene has put it.
void UIOutpostPresenter::RefreshStarsPanel() {
  if (!NpcTrans || !starsPanel) return;
  const Ref<platform::Camera> scene = platform::Camera::Main();
  const Ref<platform::Camera>& ui = UIManager::GetInstance().UICamera();
  if (scene && ui) {
    // The character lives in the scene camera's world and the bubble in the UI camera's, so the
    // point goes through screen coordinates from one to the other. The bubble keeps its own z,
    // which holds its depth in the UI.
    const Vec3 screen = scene->WorldToScreenPoint(NpcTrans->Position());
    Vec3 world = ui->ScreenToWorldPoint(screen);
    const Ref<platform::Node> bubble = starsPanel->Root();
    bubble->SetPosition({world.x, world.y, bubble->Position().z});
    if (const Ref<platform::RectLayout> place = bubble->GetComponent<platform::RectLayout>()) {
      // The rise is added after SetPosition has put the bubble back on the character, so it
      // doesn't pile up from frame to frame.
      place->SetAnchoredPosition(place->AnchoredPosition() + Vec2(0, kBubbleRise));
    }
  }
  starsPanel->Refresh(m_outpostId, true);
}

// Turns the total of passes into the count that RepeatedRewardDue compares, by taking off the
// earlier rounds and then the marks already reached in this one. With 31 passes, round 2 and
// reward 2 it gives 31 - 17 - 6 = 8. Below round 1 the total comes back unchanged.
int UIOutpostPresenter::GetCurrentNum(int passCount, int circulCount, int rewardIndex) {
  if (circulCount < 1) return passCount;
  int n = passCount;
  // Round k takes 8 + 9k passes: 17 for the first and 26 for the second, so the third round starts
  // after 43.
  for (int k = 1; k <= circulCount - 1; ++k) n -= 8 + 9 * k;
  if (rewardIndex == 3) n -= 6 * circulCount + 2;
  if (rewardIndex == 2) n -= 3 * circulCount;
  return n;
}

// Within round c the rewards fall on passes 3c, 6c + 2 and 9c + 8. In round 1 these are passes 3,
// 8 and 17; in round 2, counted on from 17, they are 23, 31 and 43. The test is for equality, so
// one pass more or less is not due. The marks must stay in step with the subtractions in
// GetCurrentNum, and the third must equal the round's length there.
bool UIOutpostPresenter::RepeatedRewardDue(int passCount, int circulCount, int rewardIndex) {
  const int n = GetCurrentNum(passCount, circulCount, rewardIndex);
  switch (rewardIndex) {
    case 1: return n == 3 * circulCount;
    case 2: return n == 3 * circulCount + 2;
    case 3: return n == 3 * circulCount + 6;
    // Any other index counts as due and leaves the decision to the reward column in the table.
    default: return true;
  }
}

void UIOutpostPresenter::LevelRepeatedPassReward() {
  const GameServer& server = GameServer::GetInstance();
  const Ptr<Player>& player = server.player;
  // The flag lets one check through. The returns before the end leave it set, so a missing chapter
  // or level only puts the check off until the next RequestData.
  if (!player || !player->worldMap || !player->worldMap->IsHaveRewardForRepeated) return;
  const Ptr<OutpostChapterData> chapter = Outposts() ? Outposts()->currChapterData() : nullptr;
  if (!chapter || !player->levelControl || !player->levelControl->Data().HasLevel(chapter->FinalCompleteLevelId))
    return;
  const int level = chapter->FinalCompleteLevelId;
  const int r = player->levelControl->GetLevelRewardIndex(level);
  const int c = player->levelControl->GetLevelCirculCount(level);
  const int p = player->levelControl->GetLevelPassCount(level);
  if (RepeatedRewardDue(p, c, r)) {
    // The column's name is built from the reward index, so index 2 reads RepetitiveReward2Id. An
    // entry of -1 gives neither popup nor mail.
    const int article = TableRow("table_level", level).Int(Format("RepetitiveReward{0}Id", r), -1);
    if (article != -1) {
      // UILevelModel carries the article's number here, not a level's.
      UIManager::GetInstance().Open(UIDefine::UIRewardForRepeatedView, Make<UILevelModel>(article));
      if (server.mailPost) server.mailPost->SendMailByArticle(HomeLandLevelID, article, "Default", 3);
    }
  }
  // Cleared whether or not a reward was due, so that opening the screen again doesn't hand out the
  // same one twice.
  player->worldMap->IsHaveRewardForRepeated = false;
}

void UIOutpostPresenter::OnBtnSettingClick() { UIManager::GetInstance().Open(UIDefine::UISettingView); }

// Before the first outpost is complete the way leads home; after, to the world map over the outpost.
void UIOutpostPresenter::OnBtnToWorldMapClick() {
  Notify(MSG_BI_EVENT_OPERATION, 7);
  BIEventHelper::SendInterfaceClickEvent(static_cast<BI::Interface_Click>(26));
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::CampView_WorldMap);
  const Ptr<OutpostProxy> outposts = Outposts();
  if (outposts && outposts->IsFirstOutpostIsComplete()) {
    UIManager::GetInstance().Open(UIDefine::UIWorldMapView, Make<UIWorldMapModel>(m_outpostId, GAME_STATE_OUTPOST));
  } else {
    Notify(MSG_GAME_OUTPOSTTOLEVEL, HomeLandLevelID);
  }
  // The number is -1 unless this button's tutorial is showing, so an ordinary click completes no
  // tutorial step.
  if (m_tutorialIDMap != -1) Notify(MSG_TUTORIAL_EVENT_COMPLETE, m_tutorialIDMap);
}

void UIOutpostPresenter::OnBtnToLevelSelectionClick() {
  UIManager::GetInstance().Open(UIDefine::UISelectionLevelView, Make<UISelectionLevelModel>(m_outpostId, true));
  BIEventHelper::SendInterfaceClickEvent(static_cast<BI::Interface_Click>(27));
  if (m_tutorialID != -1) Notify(MSG_TUTORIAL_EVENT_COMPLETE, m_tutorialID);
}

void UIOutpostPresenter::OnBtnOpenOutpostTaskMsgPanelClick() {
  // The outpost's number travels in the model's levelId, and the popup's OnOpen reads it back from
  // there.
  UIManager::GetInstance().Open(UIDefine::UIOutpostTaskMsgView, Make<UILevelModel>(m_outpostId));
}

void UIOutpostPresenter::OnBtnOpenStarsPanelClick() {
  UIManager::GetInstance().Open(UIDefine::UIOutpostStarsProgressView, Make<UILevelModel>(m_outpostId));
}

// Keeps the state for each of the two buttons even when the screen is closed, and moves an arrow
// only when it is open. ShowTutorialEvent later draws whatever was kept. The kept number is what
// the button's click reports as complete.
void UIOutpostPresenter::TurotialFunc(int id, bool shown) {
  const bool open = UIManager::GetInstance().PanelIsOpen(UIDefine::UIOutpostView);
  if (id == LevelTutorialId) {
    m_isShowTutorial = shown;
    m_tutorialID = shown ? id : -1;
    if (open && m_uiArrowControlLevelBtn)
      shown ? m_uiArrowControlLevelBtn->StartTween() : m_uiArrowControlLevelBtn->HideArrow();
  }
  if (id == MapTutorialId) {
    m_isShowTutorialMap = shown;
    m_tutorialIDMap = shown ? id : -1;
    if (open && m_uiArrowControlMapBtn)
      shown ? m_uiArrowControlMapBtn->StartTween() : m_uiArrowControlMapBtn->HideArrow();
  }
}

void UIOutpostPresenter::ShowTutorialEvent() {
  if (m_uiArrowControlLevelBtn)
    m_isShowTutorial ? m_uiArrowControlLevelBtn->StartTween() : m_uiArrowControlLevelBtn->HideArrow();
  if (m_uiArrowControlMapBtn)
    m_isShowTutorialMap ? m_uiArrowControlMapBtn->StartTween() : m_uiArrowControlMapBtn->HideArrow();
}

void UIOutpostPresenter::Release() {
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UIHintView)) views.Close(UIDefine::UIHintView);
}

// Hides the arrows but keeps the tutorial flags, so ShowTutorialEvent can start them again at the
// next opening.
void UIOutpostPresenter::OnHide() {
  if (m_uiArrowControlLevelBtn) m_uiArrowControlLevelBtn->HideArrow();
  if (m_uiArrowControlMapBtn) m_uiArrowControlMapBtn->HideArrow();
}

// ---- The screen

void UIOutpostView::OnCtor() {
  m_uiPanelLayer = UIPanelLayer::Main;
  m_presenter = MakePresenter<UIOutpostPresenter>();
}

void UIOutpostView::OnLoaded() {
  // The task items, the bubble and the arrows are made here but belong to the presenter, which
  // tests for them before use. Most clicks need nothing from the view, so they are bound straight
  // to the presenter.
  UIOutpostPresenter* p = m_presenter.Get();
  for (int i = 0; i < 3; ++i) {
    p->OutpostTaskItems[i] = std::make_unique<OutpostTaskItem>(Child(Format("Panel/Middle/Panel/Item_{0}", i)), i);
  }
  p->starsPanel = std::make_unique<UIOutpostStarsPanel>(Child("Panel/StarsPanel"));
  p->m_uiArrowControlLevelBtn = Get<UIArrowControl>("Panel/LeftDown/img_btnLevelSelection");
  p->m_uiArrowControlMapBtn = Get<UIArrowControl>("Panel/RightDown/img_btnWorldMap");
  OnClick("Panel/RightDown/img_btnSetting/btn_Setting", {p, &UIOutpostPresenter::OnBtnSettingClick});
  OnClick("Panel/RightDown/img_btnWorldMap/btn_ToWorldMap", {p, &UIOutpostPresenter::OnBtnToWorldMapClick});
  OnClick("Panel/LeftDown/img_btnLevelSelection/btn_LevelSelectionView/icon",
          {p, &UIOutpostPresenter::OnBtnToLevelSelectionClick});
  OnClick("Panel/Middle", {p, &UIOutpostPresenter::OnBtnOpenOutpostTaskMsgPanelClick});
  OnClick("Panel/StarsPanel", {p, &UIOutpostPresenter::OnBtnOpenStarsPanelClick});
}

void UIOutpostView::RefreshLocalization() {
  SetText("Panel/LeftDown/img_btnLevelSelection/btn_LevelSelectionView/text", Localize("关卡界面入口按钮标题"));
}

void UIOutpostView::OnOpen(const Ptr<IUIModel>& args) {
  // Both parts are hidden before the model is checked, so an opening without a level model shows
  // neither. RequestData may bring the bubble back at once.
  Hide("Panel/StarsPanel");
  Hide("Panel/Middle");
  const Ptr<UILevelModel> model = args.As<UILevelModel>();
  if (!model) return;
  m_presenter->m_outpostId = model->levelId;
  SetFootBtnShow();
  m_presenter->RequestData();
}

void UIOutpostView::SetFootBtnShow() const {
  const Ptr<OutpostProxy> outposts = Outposts();
  const bool complete = outposts && outposts->IsFirstOutpostIsComplete();
  const std::string icon = "Panel/RightDown/img_btnWorldMap/btn_ToWorldMap/icon";
  SetSprite(icon, complete ? "ui_argb_main_shijie2" : "ui_argb_main_shijie1");
  if (const Ref<platform::RectLayout> place = Child(icon)->GetComponent<platform::RectLayout>()) {
    place->SetAnchoredPosition(complete ? Vec2(0, 0) : Vec2(0, 30.5f));
  }
  // Has to follow SetSprite, since the size is taken from the picture now in place.
  Get<platform::Image>(icon)->SetNativeSize();
  // Until the world map opens, the button leads straight to the homeland, and says so.
  if (const Ref<LocalizedText> label = Get<LocalizedText>("Panel/RightDown/img_btnWorldMap/btn_ToWorldMap/Text")) {
    label->SetKey(complete ? "营地按钮世界地图" : "地图卡片名称9999");
  }
}

// The character can move during a cutscene, so the bubble's place is worked out anew every frame.
void UIOutpostView::Update(float) { m_presenter->RefreshStarsPanel(); }

void UIOutpostView::OnHide() {
  Hide("Panel/Middle");
  Hide("Panel/StarsPanel");
  m_presenter->Release();
  m_presenter->OnHide();
}

void UIOutpostView::OnOpenAnimationDone() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const Ptr<OutpostProxy> outposts = Outposts();
  const Ptr<OutpostChapterData> chapter = outposts ? outposts->currChapterData() : nullptr;
  // The first entry sends its own trigger in place of the level one and then clears the mark, so
  // later openings take the other branch.
  if (player && player->tutorialProxy && player->tutorialProxy->IsFirstEnterGame()) {
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ENTER_OUTPOST, 0, 0);
    player->tutorialProxy->SetFirstEnterGame(false);
  } else {
    // Without a chapter the level goes out as 0. The last number tells whether the level selection
    // is already open over the outpost.
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::COMPLETE_LEVEL, chapter ? chapter->FinalCompleteLevelId : 0,
           UIManager::GetInstance().PanelIsOpen(UIDefine::UISelectionLevelView) ? 1 : 0);
  }
  // Comes in addition to either trigger above. A chapter exists only if the proxy does, so
  // outposts needs no test of its own.
  if (chapter && chapter->IsCompleted()) {
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::COMPLETE_OUTPOST, outposts->currOutpostId, chapter->step);
  }
  // Runs after the triggers, so the arrows are drawn from the flags as they stand by then.
  m_presenter->ShowTutorialEvent();
  Notify(MSG_OUTPOST_INTERACT, true);
}

// ---- The star-progress popup

void UIOutpostStarsProgressView::OnLoaded() {
  OnClick("Panel/Down/Bg/btn_OK", {this, [this] { Close(); }});
}

void UIOutpostStarsProgressView::RefreshLocalization() {
  SetText("Panel/Down/Bg/btn_OK/text_Ok", Localize("按钮好的"));
  SetText("Panel/Down/Bg/text_Desc", Localize("前哨祭祀气泡文字101"));
}

void UIOutpostStarsProgressView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UILevelModel> model = args.As<UILevelModel>();
  if (!model) return;
  const OutpostStars stars = StarsOfOutpost(model->levelId);
  if (const Ref<platform::Slider> slider = Get<platform::Slider>("Panel/Down/Bg/img_SliderBg/Slider_Progress")) {
    slider->SetMaxValue(static_cast<float>(stars.target));
    slider->SetValue(static_cast<float>(stars.current));
  }
  SetText("Panel/Down/Bg/img_SliderBg/text_Num", Format("{0} / {1}", stars.current, stars.target));
  // A plan without a name key gives an empty name, which then also goes into the sentence on the
  // cloud below.
  const std::string name = stars.planNameKey.empty() ? std::string() : Localize(stars.planNameKey);
  SetText("Panel/Down/Bg/img_SliderBg/text_Name", name);
  SetText("Panel/Up/img_cloud/text_Desc", Localize("前哨祭祀气泡文字100", name));
}

// ---- The task popup

void UIOutpostTaskMsgView::OnLoaded() {
  for (int i = 0; i < 3; ++i) {
    OnClick(Format("Panel/img_Bg/Content/OutpostItem{0}/btn_SelectionLevel", i),
            {this, [this, i] { OnBtnSelectLevelClick(i); }});
  }
}

// Asks for the tip that offers the task's levels. The tip places itself by trans, reads the levels
// from the task's table row and hands the chosen one to the callback. The row's task comes from
// m_taskIds, because the rows are sorted and their index says nothing about the store's order.
void UIOutpostTaskMsgView::OnBtnSelectLevelClick(int index) const {
  const Ptr<UILittleTipsModel> tip = Make<UILittleTipsModel>(UILittleTipsModel::TipsType::OUTPOSTSELECTLEVEL);
  tip->trans = Child(Format("Panel/img_Bg/Content/OutpostItem{0}/btn_SelectionLevel", index));
  tip->taskId = m_taskIds[index];
  tip->callBack_LevelBtn = Action<int>(this, [](int levelId) { OnBtnLevelNameClick(levelId); });
  Notify(MSG_UI_TIPSPANEL_OPEN, tip);
}

void UIOutpostTaskMsgView::OnBtnLevelNameClick(int levelId) {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const TableRow level("table_level", levelId);
  // The tip already closes the buttons of locked levels; here the lock is tested again before
  // anything opens, and a missing player counts as locked.
  if (!player || !player->levelControl || !player->levelControl->UnlockLogic().IsLevelUnlocked(levelId)) {
    UICommonTools::GetInstance().ShowCommonTips(Localize("屏幕文字关卡未解锁", Localize(level.Text("NameKey"))));
    return;
  }
  // Set before the level's popup opens, because the win-condition popup reads it in SetDefault to
  // choose its first page.
  isFromOutpostTaskMsgView = true;
  UIManager& views = UIManager::GetInstance();
  views.Close(UIDefine::UILittleTipsView);
  const int type = level.Int("Type", -1);
  const Ptr<UILevelModel> model = Make<UILevelModel>(levelId);
  if (type == GAME_LEVEL_TYPE_TIME) {
    // The type decides which popup opens. A type that matches neither branch opens none, though
    // the tip has closed by then.
    views.Open(UIDefine::UITimeLevelMsgView, model);
  } else if (type == 2 || type == 4 || type == 5) {
    views.Open(UIDefine::UILevelMsgView, model);
  }
}

void UIOutpostTaskMsgView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UILevelModel> model = args.As<UILevelModel>();
  if (!model) return;
  outpostId = model->levelId;
  const Ptr<OutpostProxy> outposts = Outposts();
  const Ptr<OutpostTaskControl> store = PlayerHelper::outpostTask();
  const Ptr<OutpostChapterData> chapter = outposts ? outposts->ChapterData(outpostId) : nullptr;
  if (!chapter || !store) return;
  const UIOutpostTabData table;
  if (const UIOutpostTableData* plan = table.GetData(outpostId, chapter->planId)) {
    SetText("Panel/img_Bg/Image_Desc/Text_Desc", plan->NpcTextKey.empty() ? plan->NpcText : Localize(plan->NpcTextKey));
  }
  const TaskList& tasks = store->GetModels(outpostId, chapter->planId);
  // Hands over a copy, so the sorting for display doesn't touch the store's list.
  Refresh(std::vector<Ptr<TaskModel>>(tasks.begin(), tasks.end()));
}

void UIOutpostTaskMsgView::Refresh(std::vector<Ptr<TaskModel>> tasks) {
  // The open tasks first, then the done ones, each in the order they have.
  std::vector<Ptr<TaskModel>> ordered;
  for (const Ptr<TaskModel>& task : tasks) {
    if (task->taskStuta != TaskStuta::Completed) ordered.push_back(task);
  }
  for (const Ptr<TaskModel>& task : tasks) {
    if (task->taskStuta == TaskStuta::Completed) ordered.push_back(task);
  }
  // The cut to three comes after the sorting, so an open task far down the list pushes a done one
  // out: done, open, open, open shows the three open ones.
  for (int i = 0; i < 3; ++i) {
    const UIElement item = Part(Format("Panel/img_Bg/Content/OutpostItem{0}", i));
    const Ptr<TaskModel> task = i < static_cast<int>(ordered.size()) ? ordered[i] : nullptr;
    const bool real = task && task->HasTask();
    item.Root()->SetActive(real);
    // Kept row by row for OnBtnSelectLevelClick; -1 marks a row without a task.
    m_taskIds[i] = real ? task->TaskIdNumber() : -1;
    if (!real) continue;
    const TableRow row("table_task", task->TaskIdNumber());
    item.SetText("text_taskDesc", Localize(row.Text("TaskdecKey")));
    // A task without a target in its row counts as needing 1, so it starts at 0/1.
    const int target = row.Int("TaskAimPara4", 1);
    const bool done = task->taskStuta == TaskStuta::Completed;
    item.SetText("text_taskNum", Format("{0}/{1}", done ? target : task->taskOwnedNum, target));
    item.Show("img_Complete", done);
    // A done task trades its count and its level button for the done mark, so levels are offered
    // for open tasks only.
    item.Show("text_taskNum", !done);
    item.Show("btn_SelectionLevel", !done);
    ShowTaskIcon(item, "img_showBg/img_Show", *task);
  }
}

void UIOutpostTaskMsgView::RefreshLocalization() {
  for (int i = 0; i < 3; ++i) {
    SetText(Format("Panel/img_Bg/Content/OutpostItem{0}/btn_SelectionLevel", i), Localize("关卡选择界面标题"));
  }
}

}  // namespace fern
