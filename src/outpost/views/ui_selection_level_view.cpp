/*
 * Runs the level selection screen, where an outpost's page lays out its levels as buttons and a
 * balloon marks the level last gone to. The view's OnOpen fills the presenter, whose RequestData
 * fetches the level ids and hands them back to the view's Refresh; the matching page then sorts
 * them by FlowType onto its buttons. Scrolling, balloon and rewards wait for OnOpenAnimationDone,
 * which relies on the outpost id stored by Refresh. A tap passes from the button to its page,
 * which may move the balloon first, and then back to the button to open the level.
 * FinallyCompleteLevelId in the OutpostProxy is the shared memory of where the balloon stands, so
 * it outlives a single opening of the screen.
 */
#include "outpost/views/ui_selection_level_view.h"

#include <algorithm>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/messages.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "outpost/outpost_proxy.h"
#include "outpost/views/outpost_prize_panel.h"
#include "outpost/views/ui_selection_level_model.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "progression/level_control.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/messages.h"
#include "ui/overlays/ui_little_tips_model.h"

namespace fern {
namespace {

// The time of one leg of the pulse: a button takes 0.75 s to grow and as long to shrink, 1.5 s for
// a full beat.
constexpr float kPulseSeconds = 0.75f;
constexpr float kScrollSeconds = 0.15f;
// Used both for the balloon's wait and for restoring the elastic scroll. It must stay longer than
// kScrollSeconds, so that the 0.15 s scroll has ended before either happens.
constexpr float kFollowWait = 0.2f;
// Outposts are numbered from 1 and page nodes from 0, so outposts 1 to 4 use OutPost_View_0 to
// OutPost_View_3.
constexpr int kPages = 4;

// Null while there is no player, so callers check it before use.
Ptr<LevelControl> Levels() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->levelControl : nullptr;
}

// Without level data a level counts as locked.
bool Unlocked(int levelId) {
  const Ptr<LevelControl> levels = Levels();
  return levels && levels->UnlockLogic().IsLevelUnlocked(levelId);
}

// 1 is the main line, 2 the branch line and 3 the hidded line. A level without a value gives 0,
// which belongs to no line.
int FlowType(int levelId) { return TableRow("table_level", levelId).Int("FlowType", 0); }

Ptr<OutpostChapterData> CurrentChapter() {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  return outposts ? outposts->currChapterData() : nullptr;
}

}  // namespace

// ---- A level's button

UISelectionLevelBtn::UISelectionLevelBtn(const Ref<platform::Node>& go, const Ref<platform::Node>& objPath,
                                         const Action<>& callBack, const Continue& onLevel, const Action<int>& onFinal)
    : UIElement(go), m_objPath(objPath), m_callBack(callBack), m_callBack_01(onLevel), m_callBack_finalLevel(onFinal) {
  OnClick("btn_Level", {go.Get(), [this] { OnLevelClick(); }});
  OnClick("img_quan", {go.Get(), [this] { OnUnlockLevelCLick(); }});
}

void UISelectionLevelBtn::SetData(int levelId) {
  // -1 marks a slot with no level to show. Returning here keeps SetMsg from activating the root
  // again.
  if (levelId == -1) {
    isCanClick = false;
    m_levelId = -1;
    Root()->SetActive(false);
    return;
  }
  m_levelId = levelId;
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  m_outpostId = outposts ? outposts->GetOutpostId(levelId) : -1;
  const int flow = FlowType(levelId);
  // Levels of flow 2 and 3 start out hidden and SetMsg brings them back only if they are unlocked,
  // while a locked level of flow 1 stays in sight under img_quan. This has to come before SetMsg,
  // or unlocked levels of flow 2 and 3 would be hidden again.
  if (flow == 2 || flow == 3) Root()->SetActive(false);
  if (flow == 1) Root()->SetActive(true);
  SetMsg();
  SetBtnIcon();
  // The level marked as last reports itself to the page, which decides in ShowAllClear whether the
  // all-clear picture is due.
  if (TableRow("table_level", levelId).Text("Last") == "1" && m_callBack_finalLevel) m_callBack_finalLevel(levelId);
}

void UISelectionLevelBtn::SetMsg() {
  const Ptr<LevelControl> levels = Levels();
  if (levels && Unlocked(m_levelId)) {
    if (levels->GetLevelIsNewLevel(m_levelId)) {
      const std::string sound = TableRow("table_level", m_levelId).Text("NewlevelSound");
      if (!sound.empty()) SoundManager::GetInstance().PlayOneshotSound(sound);
      // Cleared even when the level has no sound, so the level counts as new for one refresh only.
      levels->SetIsNewLevel(m_levelId, false);
    }
    // Goes first because it shows StarsPanel for every open level; the line for IsHaveTask below
    // then hides it again where the level has no star task.
    SetComponentShow(true, levels->GetLevelStarNum(m_levelId));
    Show("text_OnGoing", levels->GetLevelStatu(m_levelId) == static_cast<int>(ENUM_LEVELSTATU::IsOnGoing));
    Show("StarsPanel", IsHaveTask());
    SetText("text_LevelName", Localize(TableRow("table_level", m_levelId).Text("NameKey")));
    Root()->SetActive(true);
  } else {
    // Qualified because this class has its own Hide() without arguments, which hides the base's
    // version by name.
    UIElement::Hide("text_OnGoing");
    // The star count has no effect here: with shown false all three stars are hidden.
    SetComponentShow(false, 3);
  }
}

// Switches between the open and the locked look, and sets isCanClick with it so that OnLevelClick
// agrees with what is seen. Stars fill from index 0: an open level with 2 stars shows img_Star0
// and img_Star1 and hides img_Star2.
void UISelectionLevelBtn::SetComponentShow(bool shown, int stars) {
  isCanClick = shown;
  Show("img_quan", !shown);
  Show("img_NameBg", shown);
  Show("text_LevelName", shown);
  Show("StarsPanel", shown);
  // Only buttons made from hiddedLevelBtn slots are given a path node, so for the others this is
  // null.
  if (m_objPath) m_objPath->SetActive(shown);
  for (int i = 0; i < 3; ++i) Show(Format("StarsPanel/Stars/img_Star{0}", i), shown && i < stars);
}

void UISelectionLevelBtn::SetBtnIcon() const {
  const std::string icon = TableRow("table_level", m_levelId).Text("Icon");
  // A level without an icon leaves the button with the sprite it already has.
  if (icon.empty()) return;
  const Ref<platform::Image> image = Get<platform::Image>("btn_Level");
  image->SetSprite(ResourceManager::GetInstance().LoadSpriteImage("Maps", icon));
  // Must follow SetSprite, since the size is taken from the sprite now set.
  image->SetNativeSize();
}

// A missing StarType reads as -1 too, so it also means no star task.
bool UISelectionLevelBtn::IsHaveTask() const { return TableRow("table_level", m_levelId).Int("StarType", -1) != -1; }

void UISelectionLevelBtn::OnLevelClick() {
  if (!isCanClick) return;
  BIEventHelper::SendInterfaceClickEvent(static_cast<BI::Interface_Click>(28));
  // The page gets the opening as a continuation instead of it running here, so that the balloon
  // can reach this button before the level's screen covers it.
  m_callBack_01(m_levelId, Action<>{Root().Get(), [this] { OpenLevel(); }});
}

void UISelectionLevelBtn::OpenLevel() const {
  GameConstants::isFromOutpostTaskMsgView = false;
  const std::string sound = TableRow("table_level", m_levelId).Text("HiddenlevelSound");
  if (!sound.empty()) SoundManager::GetInstance().PlayOneshotSound(sound);
  const int type = TableRow("table_level", m_levelId).Int("Type", -1);
  UIManager& views = UIManager::GetInstance();
  // Type 3 has its own start screen, and types 2, 4 and 5 share the other. Any other type opens
  // nothing, yet the callback below still runs.
  if (type == 3) {
    views.Open(UIDefine::UITimeLevelMsgView, Make<UILevelModel>(m_levelId));
  } else if (type == 2 || type == 4 || type == 5) {
    views.Open(UIDefine::UILevelMsgView, Make<UILevelModel>(m_levelId));
  }
  // This is the page's RefreshCurrentLevel, which checks again which button should pulse.
  if (m_callBack) m_callBack();
}

void UISelectionLevelBtn::OnUnlockLevelCLick() const {
  Ptr<UILittleTipsModel> tip = Make<UILittleTipsModel>(UILittleTipsModel::TipsType::LEVEL_BUTTON);
  tip->levelID = m_levelId;
  tip->trans = Child("img_quan");
  // Copied to a local so that the tip's callback holds the number itself and does not reach back
  // into this button. The UILevelModel it opens with carries the outpost's id here, not a level's.
  const int outpost = m_outpostId;
  tip->callback_CheckBtn = Action<>::Unowned(
      [outpost] { UIManager::GetInstance().Open(UIDefine::UIOutpostTaskMsgView, Make<UILevelModel>(outpost)); });
  Notify(MSG_UI_TIPSPANEL_OPEN, tip);
}

// Starts or stops the pulse according to the selected level. The tween is made once, on first
// selection, and afterwards only paused and played, so repeated calls do not stack tweens.
void UISelectionLevelBtn::IsCurrentSelectedLevel() {
  const Ptr<OutpostChapterData> chapter = CurrentChapter();
  // The check for -1 matters because both an empty slot and a cleared selection carry -1, and
  // would otherwise match each other.
  if (chapter && chapter->CurrentSelectedLevelID == m_levelId && m_levelId != -1) {
    if (m_tween) {
      m_tween.Play();
    } else {
      // Scales to 1.1 and back without end; -1 means endless loops.
      m_tween = platform::TweenScale(*Root(), 1.1f, kPulseSeconds).SetLoops(-1, platform::LoopType::Yoyo);
    }
  } else if (m_tween) {
    m_tween.Pause();
    // A pause can catch the button at any size between 1 and 1.1, so the scale is put back by
    // hand.
    Root()->SetLocalScale(Vec3(1));
  }
}

void UISelectionLevelBtn::RefreshLocalization() const { SetText("text_OnGoing", Localize("关卡选择界面内容")); }

// Stops the pulse when the page is left. The tween is kept, so IsCurrentSelectedLevel can play it
// again at the next opening.
void UISelectionLevelBtn::Hide() {
  if (!m_tween) return;
  m_tween.Pause();
  Root()->SetLocalScale(Vec3(1));
}

// ---- An outpost's page

UISelectionLevelOutpostItem::UISelectionLevelOutpostItem(const Ref<platform::Node>& page, int outpostId,
                                                         const Ref<platform::Node>& normalPrefab,
                                                         const Ref<platform::Node>& branchPrefab,
                                                         const Ref<platform::Node>& hiddedPrefab,
                                                         const Ref<platform::Node>& panel, Vec3 middlePoint)
    : UIElement(page), m_outpostID(outpostId), m_panel(panel), m_middlePoint(middlePoint) {
  m_hotAirBalloon = Child("Viewport/Content/Img_HotAirBalloon");
  // Stays hidden until Follow(true) has given it a position.
  m_hotAirBalloon->SetActive(false);
  const Ref<platform::Node> groups = Child("Viewport/Content/Btns");
  // The three callbacks shared by every button of the page: the tap with its continuation, the
  // refresh after opening, and the report of the last level.
  const UISelectionLevelBtn::Continue onLevel{page.Get(),
                                              [this](int level, Action<> next) { OnLevelBtnClick(level, next); }};
  const Action<> after{page.Get(), [this] { RefreshCurrentLevel(); }};
  const Action<int> onFinal{page.Get(), [this](int level) { ShowAllClear(level); }};
  // The same index names the group under Btns and its background under Bgs, so the two sets of
  // Item_ nodes must be numbered alike. A group that isn't found is skipped.
  for (int i = 0; i < groups->ChildCount(); ++i) {
    const Ref<platform::Node> slots = groups->Find(Format("Item_{0}/LevelBtns", i));
    if (!slots) continue;
    for (const Ref<platform::Node>& slot : slots->ChildList()) {
      const std::string& name = slot->Name();
      Ref<platform::Node> prefab;
      std::vector<std::unique_ptr<UISelectionLevelBtn>>* line = nullptr;
      Ref<platform::Node> path;
      // The start of the slot's name decides its line. Slots named hiddedLevelBtn go to the branch
      // line and take levels of FlowType 2, and slots named branchLevelBtn go to the hidded line
      // and take FlowType 3. Any other child is ignored.
      if (name.starts_with("levelBtn")) {
        prefab = normalPrefab;
        line = &m_mainLineBtn;
      } else if (name.starts_with("hiddedLevelBtn")) {
        prefab = branchPrefab;
        line = &m_branchLineBtn;
        // The path is the node in the background with the same name as the slot, so renaming one
        // means renaming the other.
        path = Child("Viewport/Content/Bgs")->Find(Format("Item_{0}/Bg/{1}", i, name));
      } else if (name.starts_with("branchLevelBtn")) {
        prefab = hiddedPrefab;
        line = &m_hiddedLineBtn;
      } else {
        continue;
      }
      const Ref<platform::Node> button = prefab->Clone(slot);
      button->SetLocalPosition(Vec3(0));
      button->SetActive(true);
      // The order of pushing is the order of the levels: Refresh gives the k-th id of a line to
      // its k-th button.
      line->push_back(std::make_unique<UISelectionLevelBtn>(button, path, after, onLevel, onFinal));
    }
  }
}

void UISelectionLevelOutpostItem::Refresh(const std::vector<int>& levelIds) {
  m_mainLineLevelIds.clear();
  m_branchLineLevelIds.clear();
  m_hiddedLineLevelIds.clear();
  // Hidden before the buttons get their data, because SetData on the last level may show it again
  // through ShowAllClear.
  Hide("Viewport/Content/img_AllClear");
  for (const int id : levelIds) {
    switch (FlowType(id)) {
      case 1: m_mainLineLevelIds.push_back(id); break;
      case 2: m_branchLineLevelIds.push_back(id); break;
      case 3: m_hiddedLineLevelIds.push_back(id); break;
      // A level with another FlowType gets no button and is not found by OnPage.
      default: break;
    }
  }
  // Every button gets a call, so none keeps a level from an earlier refresh. With 5 buttons and 3
  // ids, buttons 0 to 2 take the ids and 3 and 4 get -1; ids beyond the last button are not shown.
  const auto give = [](std::vector<std::unique_ptr<UISelectionLevelBtn>>& buttons, const std::vector<int>& ids) {
    for (size_t k = 0; k < buttons.size(); ++k) buttons[k]->SetData(k < ids.size() ? ids[k] : -1);
  };
  give(m_mainLineBtn, m_mainLineLevelIds);
  give(m_branchLineBtn, m_branchLineLevelIds);
  give(m_hiddedLineBtn, m_hiddedLineLevelIds);
}

void UISelectionLevelOutpostItem::ShowAllClear(int levelId) const {
  const Ptr<LevelControl> levels = Levels();
  Show("Viewport/Content/img_AllClear", levels && levels->GetLevelPassCount(levelId) > 0);
}

// Goes over all buttons, not just the selected one, because the button selected before has to stop
// pulsing.
void UISelectionLevelOutpostItem::RefreshCurrentLevel() {
  for (auto* line : {&m_mainLineBtn, &m_branchLineBtn, &m_hiddedLineBtn}) {
    for (const std::unique_ptr<UISelectionLevelBtn>& button : *line) button->IsCurrentSelectedLevel();
  }
}

// Searches from the end, so the last unlocked level wins even if one before it is locked. For ids
// 11, 12 and 13 with 11 and 12 unlocked it gives 12. With none unlocked it falls back to the
// first, and with no levels to -1.
int UISelectionLevelOutpostItem::FurthestMainLevel() const {
  for (auto id = m_mainLineLevelIds.rbegin(); id != m_mainLineLevelIds.rend(); ++id) {
    if (Unlocked(*id)) return *id;
  }
  return m_mainLineLevelIds.empty() ? -1 : m_mainLineLevelIds.front();
}

UISelectionLevelBtn* UISelectionLevelOutpostItem::ButtonOf(int levelId) {
  for (auto* line : {&m_mainLineBtn, &m_branchLineBtn, &m_hiddedLineBtn}) {
    for (const std::unique_ptr<UISelectionLevelBtn>& button : *line) {
      if (button->LevelId() == levelId) return button.get();
    }
  }
  return nullptr;
}

// Gives the button's own node, which the balloon, the scroll and the prizes use as a position.
// Null when no button carries the id, so callers check.
Ref<platform::Node> UISelectionLevelOutpostItem::GetLevelTranform(int levelId) const {
  for (const auto* line : {&m_mainLineBtn, &m_branchLineBtn, &m_hiddedLineBtn}) {
    for (const std::unique_ptr<UISelectionLevelBtn>& button : *line) {
      if (button->LevelId() == levelId) return button->Root();
    }
  }
  return nullptr;
}

// Looks through the ids sorted by Refresh, not the buttons, so it is only meaningful after
// Refresh.
bool UISelectionLevelOutpostItem::OnPage(int levelId) const {
  for (const std::vector<int>* line : {&m_mainLineLevelIds, &m_branchLineLevelIds, &m_hiddedLineLevelIds}) {
    if (std::ranges::find(*line, levelId) != line->end()) return true;
  }
  return false;
}

// Scrolls the page, held to its ends meanwhile, so that the furthest open level of the main line comes level with the
// middle point.
void UISelectionLevelOutpostItem::UpLevelPos(bool up) {
  if (!up) return;
  platform::ScrollView* scroll = Root()->PeekComponent<platform::ScrollView>();
  if (scroll) scroll->elastic = false;
  const Ref<platform::Node> target = GetLevelTranform(FurthestMainLevel());
  const Ref<platform::Node> content = Child("Viewport/Content");
  platform::RectLayout* panel = m_panel ? platform::RectLayout::Of(*m_panel) : nullptr;
  if (target && panel) {
    const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
    // Brings a world position into the panel's local space by way of the screen, so that both
    // heights are measured in the same units. Without a camera the world position is taken as the
    // screen position.
    const auto local = [&](Vec3 world) {
      const Vec3 screen = camera ? camera->WorldToScreenPoint(world) : world;
      return panel->ScreenToLocal(Vec2(screen), camera.Get());
    };
    // How far the level stands above the middle point. With the level at 300 and the middle at 100
    // the offset is 200, so the content moves down by 200.
    const float offset = local(target->Position()).y - local(m_middlePoint).y;
    // A second press during a scroll must not leave two tweens pulling at the same content.
    if (contentMove) contentMove.Kill();
    contentMove = platform::TweenLocalMoveY(*content, content->LocalPosition().y - offset, kScrollSeconds);
  }
  // Started even when there was nothing to scroll to, since elastic has been switched off above in
  // either case.
  StartRoutine(this, ElasticAgain());
}

Routine UISelectionLevelOutpostItem::ElasticAgain() {
  co_await Seconds(kFollowWait);
  if (platform::ScrollView* scroll = Root()->PeekComponent<platform::ScrollView>()) scroll->elastic = true;
}

// Without `move` the balloon keeps to what it followed last. With it, the balloon stands on the level last gone to and
// then goes to the furthest open one, which becomes the level last gone to.
void UISelectionLevelOutpostItem::Follow(bool move) {
  // Lets Update move the balloon; until then Update returns at once.
  IsFollow = true;
  if (!move) return;
  // IsMove keeps Update from pinning the balloon to the target of an earlier move, while
  // IsFollowCurrent pins it to its starting level during the wait in MoveToFurthest.
  IsMove = true;
  IsFollowCurrent = true;
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  // The level last gone to may belong to another outpost, with no button here. The balloon then
  // starts from this page's first main level.
  if (outposts && !OnPage(outposts->FinallyCompleteLevelId)) {
    outposts->FinallyCompleteLevelId = m_mainLineLevelIds.empty() ? -1 : m_mainLineLevelIds.front();
  }
  CurrentFollowObj = outposts ? GetLevelTranform(outposts->FinallyCompleteLevelId) : nullptr;
  // Placed before it is shown, so it does not appear at its old position.
  if (CurrentFollowObj) m_hotAirBalloon->SetPosition(CurrentFollowObj->Position());
  m_hotAirBalloon->SetActive(true);
  StartRoutine(this, MoveToFurthest());
}

Routine UISelectionLevelOutpostItem::MoveToFurthest() {
  co_await Seconds(kFollowWait);
  // Ends the hold on the starting level, which would otherwise pull the balloon back each frame.
  IsFollowCurrent = false;
  const int furthest = FurthestMainLevel();
  if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) outposts->FinallyCompleteLevelId = furthest;
  TargetFollowObj = GetLevelTranform(furthest);
  // When start and target are the same, IsMove becomes false at once and Update keeps the balloon
  // on the target.
  IsMove = TargetFollowObj != CurrentFollowObj;
  if (!IsMove || !TargetFollowObj) co_return;
  if (balloonMove) balloonMove.Kill();
  // IsMove stays true until the tween completes, so that Update does not set the position while
  // the tween does.
  balloonMove = platform::TweenMove(*m_hotAirBalloon, TargetFollowObj->Position(), 0).OnComplete({this, [this] {
                                                                                                    IsMove = false;
                                                                                                  }});
}

// A tap on another level than the balloon's sends the balloon there first; on its own level the level opens at once.
void UISelectionLevelOutpostItem::OnLevelBtnClick(int levelId, Action<> next) {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  // Read before the next line overwrites FinallyCompleteLevelId; the other way round start and
  // target would be equal and the balloon would never travel.
  CurrentFollowObj = outposts ? GetLevelTranform(outposts->FinallyCompleteLevelId) : nullptr;
  if (outposts) outposts->FinallyCompleteLevelId = levelId;
  TargetFollowObj = GetLevelTranform(levelId);
  IsMove = TargetFollowObj != CurrentFollowObj;
  // A level without a button on this page also continues at once, so the tap is not lost.
  if (!IsMove || !TargetFollowObj) {
    next();
    return;
  }
  // Only one tween may drive the balloon, so an earlier move is dropped before the new one starts.
  if (balloonMove) balloonMove.Kill();
  balloonMove = platform::TweenMove(*m_hotAirBalloon, TargetFollowObj->Position(), 0).OnComplete({this, [this, next] {
                                                                                                    IsMove = false;
                                                                                                    next();
                                                                                                  }});
}

// Keeps the balloon on a level between moves: on the starting level during the wait, then on the
// target once IsMove is false. While a move runs neither line applies and the tween has the
// balloon to itself.
void UISelectionLevelOutpostItem::Update(float) {
  if (!IsFollow) return;
  if (IsFollowCurrent && CurrentFollowObj) m_hotAirBalloon->SetPosition(CurrentFollowObj->Position());
  if (!IsMove && TargetFollowObj) m_hotAirBalloon->SetPosition(TargetFollowObj->Position());
}

// Stops the balloon from following and returns the pulsing button to its normal size when the
// screen is hidden. Follow sets the flags again at the next opening.
void UISelectionLevelOutpostItem::Replease() {
  IsFollowCurrent = false;
  IsFollow = false;
  IsMove = false;
  for (auto* line : {&m_mainLineBtn, &m_branchLineBtn, &m_hiddedLineBtn}) {
    for (const std::unique_ptr<UISelectionLevelBtn>& button : *line) button->Hide();
  }
}

void UISelectionLevelOutpostItem::RefreshLocalization() const {
  for (const auto* line : {&m_mainLineBtn, &m_branchLineBtn, &m_hiddedLineBtn}) {
    for (const std::unique_ptr<UISelectionLevelBtn>& button : *line) button->RefreshLocalization();
  }
}

// ---- The screen

void UISelectionLevelPresenter::RequestData() {
  // Needs OutpostId set beforehand, as OnOpen does. Without outpost data the view gets an empty
  // list, which hides all buttons of the page.
  UIBasePresenter::RequestData();
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  View().Refresh(OutpostId, outposts ? outposts->GetLevelIds(OutpostId) : std::vector<int>());
}

void UISelectionLevelView::OnCtor() { m_presenter = MakePresenter<UISelectionLevelPresenter>(); }

// Constructor and destructor are defined here, where OutpostRewardContent is a complete type,
// because a unique_ptr needs the full type to delete what it holds.
UISelectionLevelView::UISelectionLevelView() = default;
UISelectionLevelView::~UISelectionLevelView() = default;

void UISelectionLevelView::OnLoaded() {
  rewardContent = std::make_unique<OutpostRewardContent>(Child("Panel/BG/RewardContent"));
  // The prizes fly to the outpost screen's world-map button; the outpost screen is loaded before this page.
  const Ptr<UIBaseView> outpostView = UIManager::GetInstance().GetPanelView(UIDefine::UIOutpostView);
  const Ref<platform::Node> worldMapButton = outpostView && outpostView->m_uiPanelObject
                                                 ? outpostView->m_uiPanelObject->Find("Panel/RightDown/img_btnWorldMap")
                                                 : nullptr;
  // Without the world-map button the prizes fly to the reward content's own position.
  rewardContent->Init(worldMapButton ? worldMapButton->Position() : rewardContent->Root()->Position());
  const Ref<platform::Node> normal = Child("Panel/BG/NormalLevelBtn");
  const Ref<platform::Node> branch = Child("Panel/BG/BranchLevelBtn");
  const Ref<platform::Node> hidden = Child("Panel/BG/HiddedLevelBtn");
  const Vec3 middle = Child("Panel/BG/MiddlePoint")->Position();
  // The three button nodes are shared as prefabs by all pages, and each page clones them into its
  // own slots. The middle point is read once, as a world position.
  for (int a = 0; a < kPages; ++a) {
    pages[a] = std::make_unique<UISelectionLevelOutpostItem>(Child(Format("Panel/BG/Middle/OutPost_View_{0}", a)),
                                                             a + 1, normal, branch, hidden, Child("Panel"), middle);
  }
  OnClick("Panel/BG/Middle/btn_Up", {this, &UISelectionLevelView::OnBtnUpCLick});
}

void UISelectionLevelView::OnOpen(const Ptr<IUIModel>& args) {
  // With arguments of another type the presenter keeps its earlier values and no new data is
  // requested.
  if (const Ptr<UISelectionLevelModel> model = args.As<UISelectionLevelModel>()) {
    m_presenter->OutpostId = model->outpostId;
    m_presenter->IsUp = model->IsUp;
    m_presenter->RequestData();
  }
  rewardContent->AddListener();
  Hide("Panel/BG/RewardContent");
}

// Turns an outpost id into its page: 3 gives pages[2], while 0 or 5 gives null, which callers must
// check.
UISelectionLevelOutpostItem* UISelectionLevelView::Page(int outpostId) const {
  return outpostId >= 1 && outpostId <= kPages ? pages[outpostId - 1].get() : nullptr;
}

void UISelectionLevelView::Refresh(int outpostId, const std::vector<int>& levelIds) {
  // Kept for the steps after the opening animation and for btn_Up, which look up the page by it.
  m_outpostId = outpostId;
  for (int a = 0; a < kPages; ++a) pages[a]->Root()->SetActive(a + 1 == outpostId);
  if (UISelectionLevelOutpostItem* page = Page(outpostId)) page->Refresh(levelIds);
}

void UISelectionLevelView::OnOpenAnimationDone() {
  const Ptr<OutpostChapterData> chapter = CurrentChapter();
  // During a tutorial no level counts as selected, so no button pulses. It has to be set before
  // RefreshCurrentLevel reads it.
  if (Tutorial::GetInstance().InTutorial() && chapter) chapter->CurrentSelectedLevelID = -1;
  if (UISelectionLevelOutpostItem* page = Page(m_outpostId)) {
    page->RefreshCurrentLevel();
    // With IsUp false the page does not scroll and the balloon is neither shown nor moved by
    // Follow.
    page->UpLevelPos(m_presenter->IsUp);
    page->Follow(m_presenter->IsUp);
    // Found again at each opening, since each page has a balloon of its own.
    m_currentArrowsTran = page->Root()->Find("Viewport/Content/Img_HotAirBalloon/Image");
  }
  StartRoutine(this, SetRewardShow());
}

// Prepares the reward content with its outpost, start position and countdown, and fills in the
// reward after a short pause. The prizes start from the button of FinalCompleteLevelId, or from
// the middle point when this page has no such button.
Routine UISelectionLevelView::SetRewardShow() {
  const Ptr<OutpostChapterData> chapter = CurrentChapter();
  const UISelectionLevelOutpostItem* page = Page(m_outpostId);
  Ref<platform::Node> start = chapter && page ? page->GetLevelTranform(chapter->FinalCompleteLevelId) : nullptr;
  if (!start) start = Child("Panel/BG/MiddlePoint");
  rewardContent->SetOutpostId(m_outpostId);
  rewardContent->SetStartPos(start);
  rewardContent->SetCountDown();
  co_await Seconds(0.175f);
  rewardContent->SetReward();
  rewardContent->GetOutpostStarNums();
}

void UISelectionLevelView::Update(float deltaTime) {
  // Pages that aren't followed return at once, so in effect only the open page does work.
  for (const std::unique_ptr<UISelectionLevelOutpostItem>& page : pages) {
    if (page) page->Update(deltaTime);
  }
  UpdateTranRotate(deltaTime);
  if (rewardContent) rewardContent->Update(deltaTime);
}

// Turns the balloon's image by time and not by frame: at a rotateSpeed of 90, a frame of 0.02 s
// adds 1.8 degrees. The node is null before the opening animation is done and after OnHide, and
// then nothing turns.
void UISelectionLevelView::UpdateTranRotate(float deltaTime) const {
  if (!m_currentArrowsTran) return;
  Vec3 angles = m_currentArrowsTran->LocalEulerAngles();
  angles.z += deltaTime * rotateSpeed;
  m_currentArrowsTran->SetLocalEulerAngles(angles);
}

// Does what opening with IsUp does, whatever value the screen was opened with.
void UISelectionLevelView::OnBtnUpCLick() {
  if (UISelectionLevelOutpostItem* page = Page(m_outpostId)) {
    page->UpLevelPos(true);
    page->Follow(true);
  }
}

void UISelectionLevelView::Close() {
  UIBaseView::Close();
  Notify(MSG_BI_EVENT_OPERATION, 5);
  Hide("Panel/BG/RewardContent");
}

void UISelectionLevelView::RefreshLocalization() {
  SetText("Panel/BG/Up/text_Title", Localize("关卡选择界面标题"));
  // The pages are null until OnLoaded has made them, hence the checks here, in Update and in
  // OnHide.
  for (const std::unique_ptr<UISelectionLevelOutpostItem>& page : pages) {
    if (page) page->RefreshLocalization();
  }
  if (rewardContent) rewardContent->RefreshLocalization();
}

void UISelectionLevelView::OnHide() {
  for (const std::unique_ptr<UISelectionLevelOutpostItem>& page : pages) {
    if (page) page->Replease();
  }
  // Dropping the node ends the turning; OnOpenAnimationDone looks it up again.
  m_currentArrowsTran = nullptr;
  if (rewardContent) rewardContent->Release();
}

}  // namespace fern
