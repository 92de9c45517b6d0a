#include "outpost/views/ui_world_map_view.h"

#include <algorithm>
#include <vector>
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/messages.h"

#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "level/messages.h"
#include "newhome/messages.h"
#include "outpost/messages.h"
#include "outpost/outpost_proxy.h"
#include "outpost/world_map_control.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "progression/messages.h"
#include "tutorial/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_little_tips_model.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kContent[] = "Panel/Scroll View/Viewport/Content";
constexpr int kPlaces = 5;
constexpr int kPlayablePlaces = 4;

Ptr<OutpostChapterData> Chapter(int outpostId) {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  return outposts ? outposts->ChapterData(outpostId) : nullptr;
}

}  // namespace

// ---- An outpost's place

OutPostBtnItem::OutPostBtnItem(int outpostId, const Ref<Node>& button, const Ref<Node>& panel)
    : UIElement(button), m_outPostId(outpostId), prizePanel(panel) {
  OnClick("btn_OutPost", {button.Get(), [this] { OnBtnClickToOutPost(); }});
  OnClick("img_Lock", {button.Get(), [this] { OnBtnClickUnlockOutpost(); }});
  SetText("text_Name", Localize(TableRow("table_worldmap", outpostId).Text("NameKey")));
  SetComponentsShow(false);
  Hide("img_Lock");
}

void OutPostBtnItem::SetComponentsShow(bool shown) const {
  Show("img_Plan", shown);
  // The prizes beside an outpost wait for their panel.
  if (prizePanel) prizePanel->SetActive(false);
}

void OutPostBtnItem::Refresh(int currentOutpost, int gameState) {
  m_currentOutpost = currentOutpost;
  m_gameState = gameState;
  const Ptr<OutpostChapterData> chapter = Chapter(m_outPostId);
  const bool entered = chapter && chapter->statu != 0 && chapter->IsEnteredOutpost;
  Show("img_Grey", !entered);
  if (!chapter || chapter->statu == 0) {
    SetComponentsShow(false);
    Hide("img_Lock");
  } else if (!chapter->IsEnteredOutpost) {
    SetComponentsShow(false);
    Show("img_Lock");
  } else {
    SetComponentsShow(true);
    Hide("img_Lock");
    const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
    const UIOutpostTabData table;
    const std::vector<int>* plans = table.GetAllPlanIDs(m_outPostId);
    const int reached =
        std::min(outposts->GetOutpostPlanId(m_outPostId) % 100, plans ? static_cast<int>(plans->size()) : 0);
    SetText("img_Plan/text_Plan", Format("{0}/{1}", reached, plans ? plans->size() : 0));
  }
}

void OutPostBtnItem::OnAnimationDone() const {}

void OutPostBtnItem::OnBtnClickToOutPost() const {
  if (m_outPostId > kPlayablePlaces) return;
  const Ptr<OutpostChapterData> chapter = Chapter(m_outPostId);
  if (!chapter) return;
  if (chapter->statu == 0) {
    Ptr<UILittleTipsModel> tip = Make<UILittleTipsModel>(UILittleTipsModel::TipsType::SHOWTEXT);
    tip->trans = Root();
    tip->textShow = Localize(Format("tips营地{0}未解锁", m_outPostId));
    Notify(MSG_UI_TIPSPANEL_OPEN, tip);
    return;
  }
  if (!chapter->IsEnteredOutpost) return;
  UIManager::GetInstance().Close(UIDefine::UIWorldMapView);
  if (m_gameState == GAME_STATE_LEVEL_HOMELAND) {
    Notify(MSG_GAME_HOMELANDTOOUTPOST, m_outPostId, false);
  } else if (m_gameState == GAME_STATE_HEROIC_INSTANCE) {
    Notify(MSG_GAME_HEROICINSTANCE_TO_OUTPOST, m_outPostId, false);
  } else if (m_gameState == GAME_STATE_OUTPOST && m_outPostId != m_currentOutpost) {
    Notify(MSG_GAME_OUTPOSTTOOUTPOST, m_outPostId, false);
  }
  BIEventHelper::SendClickBtnEvent(static_cast<BI::BIButtonType>(18 + m_outPostId));
}

// The first entry of an open outpost. Its prizes start their cool-down from here; the panel that pays them is the
// prize panel's.
void OutPostBtnItem::OnBtnClickUnlockOutpost() {
  const Ptr<OutpostChapterData> chapter = Chapter(m_outPostId);
  if (!chapter) return;
  chapter->IsEnteredOutpost = true;
  Refresh(m_currentOutpost, m_gameState);
  OnAnimationDone();
}

// ---- The presenter

void UIWorldMapPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  subscriptions.Add(MSG_TUTORIAL_EVENT, {this, &UIWorldMapPresenter::TutorialFunc});
}

void UIWorldMapPresenter::DetachView(UIBaseView& view) {
  subscriptions.Clear();
  UIBasePresenter::DetachView(view);
}

void UIWorldMapPresenter::RequestData() {
  UIBasePresenter::RequestData();
  for (int i = 0; i < kPlayablePlaces; ++i) {
    m_btnItems[i]->Open();
    m_btnItems[i]->Refresh(CurrentOutpostId, GameState);
  }
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  m_maxUnlockOutpostId = outposts ? outposts->GetMaxUnlockOutpostId() : 1;
}

void UIWorldMapPresenter::OnBtnToHomelandClick() {
  UIManager::GetInstance().Close(UIDefine::UIWorldMapView);
  Notify(MSG_BI_EVENT_OPERATION, 8);
  if (GameState == GAME_STATE_HEROIC_INSTANCE) {
    Notify(MSG_GAME_LEVELTOLEVEL, HomeLandLevelID);
  } else if (GameState == GAME_STATE_OUTPOST) {
    Notify(MSG_GAME_OUTPOSTTOLEVEL, HomeLandLevelID);
  }
  if (m_tutorialIdHome != -1) Notify(MSG_TUTORIAL_EVENT_COMPLETE, m_tutorialIdHome);
}

void UIWorldMapPresenter::OnBtnSetting() { UIManager::GetInstance().Open(UIDefine::UISettingView); }

void UIWorldMapPresenter::OnBtnCloseClick() { UIManager::GetInstance().Close(UIDefine::UIWorldMapView); }

void UIWorldMapPresenter::OnAnimationDone() {
  for (int i = 0; i < kPlayablePlaces; ++i) m_btnItems[i]->OnAnimationDone();
  View().SetTutorialEffectActive(m_isShowTutorial, m_maxUnlockOutpostId);
  if (m_homeArrowControl) m_isShowTutorialHome ? m_homeArrowControl->StartTween() : m_homeArrowControl->HideArrow();
}

void UIWorldMapPresenter::TutorialFunc(int id, bool shown) {
  UIManager& views = UIManager::GetInstance();
  if (id == OutpostTutorialId) {
    m_isShowTutorial = shown;
    m_tutorialId = shown ? id : -1;
    if (views.PanelIsOpen(UIDefine::UIWorldMapView))
      View().SetTutorialEffectActive(shown, shown ? m_maxUnlockOutpostId : -1);
  }
  if (id == HomeTutorialId) {
    m_isShowTutorialHome = shown;
    m_tutorialIdHome = shown ? id : -1;
    if (views.PanelIsOpen(UIDefine::UIOutpostView) && m_homeArrowControl) {
      shown ? m_homeArrowControl->StartTween() : m_homeArrowControl->HideArrow();
    }
  }
}

// ---- The screen

void UIWorldMapView::OnCtor() {
  m_pauseGame = true;
  m_uiPanelLayer = UIPanelLayer::PopUp;
  m_uiHideVirtualMainView = true;
  m_presenter = MakePresenter<UIWorldMapPresenter>();
}

void UIWorldMapView::OnLoaded() {
  UIWorldMapPresenter* p = m_presenter.Get();
  OnClick(Format("{0}/img_btnHomaland/btn_Homeland", kContent), {p, &UIWorldMapPresenter::OnBtnToHomelandClick});
  OnClick(Format("{0}/LeftDown/img_btnSetting/btn_Setting", kContent), {p, &UIWorldMapPresenter::OnBtnSetting});
  OnClick("Panel/UpRight/btnClose", {p, &UIWorldMapPresenter::OnBtnCloseClick});
  for (int i = 0; i < kPlaces; ++i) {
    const int outpost = TableRow("table_worldmap", i + 1).Int("OutpostID");
    p->m_btnItems[i] = std::make_unique<OutPostBtnItem>(outpost, Child(Format("{0}/Button_{1}", kContent, i)),
                                                        TryChild(Format("{0}/OutPostReward_{1}", kContent, i)));
  }
  p->m_homeArrowControl = Get<UIArrowControl>(Format("{0}/img_btnHomaland", kContent));
}

void UIWorldMapView::OnOpen(const Ptr<IUIModel>& args) {
  if (const Ptr<UIWorldMapModel> model = args.As<UIWorldMapModel>()) {
    m_presenter->CurrentOutpostId = model->id;
    m_presenter->GameState = model->stateType;
    m_presenter->RequestData();
  }
}

void UIWorldMapView::OnOpenAnimationDone() { m_presenter->OnAnimationDone(); }

void UIWorldMapView::OnHide() {
  SetTutorialEffectActive(false, -1);
  if (m_presenter->m_homeArrowControl) m_presenter->m_homeArrowControl->HideArrow();
}

void UIWorldMapView::SetTutorialEffectActive(bool shown, int key) const {
  for (int i = 0; i < kPlaces; ++i) {
    if (key != -1 && key != i + 1) continue;
    const std::string mark = Format("{0}/Button_{1}/ui_argb_tutorial_effect_00", kContent, i);
    if (TryChild(mark)) Show(mark, shown);
  }
}

void UIWorldMapView::NotifyTutorialEventComplete() const {
  if (m_presenter->m_tutorialId != -1) Notify(MSG_TUTORIAL_EVENT_COMPLETE, m_presenter->m_tutorialId);
}

}  // namespace fern
