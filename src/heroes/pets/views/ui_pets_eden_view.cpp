/*
 * Runs the main screen of the pets' island through a view and a presenter. The view passes its
 * open, hide and tick calls to the presenter, which owns the button controls and the message
 * subscriptions. Messages carry no display state: a handler asks the view to work out a red point
 * again from the player, the map and the helpers. AttachView has to come before BindButtons,
 * because binding uses the controls that attaching makes. Subscriptions last from OnPanelOpen to
 * OnPanelHide, so a hidden screen does not react to messages.
 */
#include "heroes/pets/views/ui_pets_eden_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "homeland/renovation/renovation_task_control.h"
#include "illustration/messages.h"
#include "illustration/ui_illustration_view_helper.h"
#include "map/map_transfer.h"
#include "packs/views/ui_permanent_three_pack_button_control.h"
#include "packs/views/ui_special_offer_pack_button_control.h"
#include "packs/views/ui_trigger_pack_button_control.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "progression/level_control.h"
#include "shop/messages.h"
#include "shop/views/ui_shop_button_control.h"
#include "tutorial/messages.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/overlays/ui_main_right_btn_msg_control.h"
#include "ui/widgets/redpoint_helper.h"

namespace fern {

namespace {

// The one coin type whose changes in value refresh the world map's red point; changes of other
// types are ignored.
constexpr int64_t kClover = 1031;
constexpr int kPetsEdenSystemId = 214;
constexpr int kDecorationShopSystemId = 204;

}  // namespace

// Constructor and destructor are defined here because the header only declares the control
// classes, while their full definitions are included in this file.
UIPetsEdenPresenter::UIPetsEdenPresenter() = default;
UIPetsEdenPresenter::~UIPetsEdenPresenter() = default;

// The controls are made without a node; BindButtons gives them their nodes once the view has
// loaded.
void UIPetsEdenPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  for (int index = 0; index < int(m_triggerPackButtonControl.size()); ++index) {
    m_triggerPackButtonControl[index] = Make<UITriggerPackButtonControl>();
    // BindButtons builds the node's name from this number, so index 1 finds btn_TriggerPack_1.
    m_triggerPackButtonControl[index]->Index = index;
  }
  m_shopButtonControl = Make<UIShopButtonControl>();
  m_uiPermanentThreePackButtonControl = Make<UIPermanentThreePackButtonControl>();
  m_uiSpecialOfferPackButtonControl = Make<UISpecialOfferPackButtonControl>();
}

void UIPetsEdenPresenter::DetachView(UIBaseView& view) {
  // The handlers hold this presenter and call View(), so they must be gone before the base class
  // lets go of the view. This also covers a detach that no hide came before.
  whileOpen.Clear();
  UIBasePresenter::DetachView(view);
}

void UIPetsEdenPresenter::BindButtons() {
  const UIPetsEdenView& view = View();
  m_shopButtonControl->Init(view.Child("Panel/Content_RB/btn_Shop"), Shop_SystemOpenID, -1, UIDefine::UIPetsEdenView);
  // This control is made here and not in AttachView, because its constructor needs the button's
  // node.
  m_propMsgControl = Make<UIMainRightBtnMsgControl>(view.Child("Panel/Content_RB/btn_Prop"));
  for (const Ptr<UITriggerPackButtonControl>& pack : m_triggerPackButtonControl) {
    pack->Init(view.Child(Format("Panel/Content_RM/btn_TriggerPack_{0}", pack->Index)), "");
  }
  m_uiPermanentThreePackButtonControl->Init(view.Child("Panel/Content_RM0/btn_PermanentThreePacks"),
                                            UIDefine::UIPetsEdenView);
  m_uiSpecialOfferPackButtonControl->Init(view.Child("Panel/Content_RM/btn_SpecialOfferPack"), "");
}

void UIPetsEdenPresenter::OnPanelOpen() {
  // Every subscription goes into whileOpen, so a single Clear ends them all. A new message for
  // this screen belongs there too, or it would outlive the hide.
  whileOpen.Add(MSG_ILLUSTRACTION_CAN_UNLOCK_COUNT_CHANGED, {this, [this] { View().OnPropsInfoChanged(); }});
  whileOpen.Add(MSG_COIN_MODIFY_VALUE, {this, [this](int64_t type, int) {
                                          if (type == kClover) View().MapRedPointActive();
                                        }});
  whileOpen.Add(MSG_WORKERPHYSICALSHOP_REFRESH_DIALTIME, {this, [this] { View().MapRedPointActive(); }});
  whileOpen.Add(MSG_SYSTEM_OPEN, {this, &UIPetsEdenPresenter::OnSystemOpen});
  // Changes made while the screen was hidden reached no handler, so both red points are worked out
  // again on opening: this one here and the map's at the end.
  View().OnPropsInfoChanged();
  m_shopButtonControl->OnPanelOpen();
  for (const Ptr<UITriggerPackButtonControl>& pack : m_triggerPackButtonControl) pack->OnPanelOpen();
  m_uiPermanentThreePackButtonControl->OnPanelOpen();
  m_uiSpecialOfferPackButtonControl->OnPanelOpen();
  View().MapRedPointActive();
}

// Mirrors OnPanelOpen. A control added there needs its OnPanelHide call here as well.
void UIPetsEdenPresenter::OnPanelHide() {
  whileOpen.Clear();
  m_shopButtonControl->OnPanelHide();
  for (const Ptr<UITriggerPackButtonControl>& pack : m_triggerPackButtonControl) pack->OnPanelHide();
  m_uiPermanentThreePackButtonControl->OnPanelHide();
  m_uiSpecialOfferPackButtonControl->OnPanelHide();
}

// Of the controls, just the shop button is ticked from here.
void UIPetsEdenPresenter::OnUpdate(float deltaTime) { m_shopButtonControl->OnUpdate(deltaTime); }

void UIPetsEdenPresenter::OnSystemOpen(int systemId, int64_t) {
  if (systemId == kPetsEdenSystemId || systemId == kDecorationShopSystemId) View().MapRedPointActive();
}

// Does nothing while a tutorial runs, so a guide cannot be left through the world map. The prop
// button has no such check.
void UIPetsEdenPresenter::OnWorldMapBtnClick() {
  if (Tutorial::GetInstance().InTutorial()) return;
  UIManager::GetInstance().Open(UIDefine::UIEntranceView);
}

void UIPetsEdenPresenter::OnPropBtnClick() {
  UIManager& views = UIManager::GetInstance();
  // An illustration view that is already open is not opened a second time, but the click is still
  // reported below.
  if (!views.PanelIsOpen(UIDefine::UIIllustrationView)) views.Open(UIDefine::UIIllustrationView);
  BIEventHelper::SendClickBtnEvent(BI::BIButtonType::MainView_Props);
}

void UIPetsEdenView::OnCtor() { m_presenter = MakePresenter<UIPetsEdenPresenter>(); }

void UIPetsEdenView::OnLoaded() {
  m_presenter->BindButtons();
  OnClick("Panel/Content_RB/btn_Prop", {m_presenter.Get(), &UIPetsEdenPresenter::OnPropBtnClick});
  OnClick("Panel/Content_RB/btn_WorldMap", {m_presenter.Get(), &UIPetsEdenPresenter::OnWorldMapBtnClick});
  // The bound equals the size of m_triggerPackButtonControl and must change with it. The lambda
  // copies index, so each button keeps its own number after the loop has ended.
  for (int index = 0; index < 3; ++index) {
    OnClick(Format("Panel/Content_RM/btn_TriggerPack_{0}", index),
            {m_presenter.Get(), [this, index] { m_presenter->m_triggerPackButtonControl[index]->OnClick(); }});
  }
}

void UIPetsEdenView::OnOpen(const Ptr<IUIModel>&) { m_presenter->OnPanelOpen(); }

void UIPetsEdenView::OnHide() {
  m_presenter->OnPanelHide();
  Hide("Panel/Content_RB/btn_Shop");
}

void UIPetsEdenView::Update(float deltaTime) { m_presenter->OnUpdate(deltaTime); }

// The island's guides start the first time its screen has come in.
void UIPetsEdenView::OnOpenAnimationDone() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const int island = GameConstants::PetsEdenLevelID;
  // Read before the message goes out and cleared after it, so a listener that runs during Notify
  // still finds the first visit marked. The first visit sends 1 and later ones 0; without a player
  // or level control it sends 0 and clears nothing.
  const bool first = player && player->levelControl && player->levelControl->GetLevelIsFirstEnterLevel(island);
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::ENTER_LEVEL, island, first ? 1 : 0);
  if (first) player->levelControl->SetIsFirstEnterLevel(island, false);
}

void UIPetsEdenView::OnPropsInfoChanged() const {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  // Without a map the count is 0, which hides the red point; one unlockable entry is enough to
  // show it.
  const int count = map ? UIIllustrationViewHelper::GetCanUnlockCount(map->LevelId()) : 0;
  Part("Panel/Content_RB/btn_Prop").Show("RedPoint", count >= 1);
}

void UIPetsEdenView::MapRedPointActive() const {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Either reason lights the point. The helper is asked only when no renovation task can be
  // completed, and a missing player or task control counts as no task.
  const bool design = player && player->renovationTaskControl && player->renovationTaskControl->JudgeCanCompleteTask();
  Show("Panel/Content_RB/btn_WorldMap/img_RedPoint", design || RedpointHelper::MapRedPointActive());
}

}  // namespace fern
