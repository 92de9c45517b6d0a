/*
 * Runs the shovel: a drag outlines what lies beneath, letting go over a removable article asks for
 * confirmation, and the answer digs it up or brings the icon back. The confirmation does not call
 * the gate; it closes itself and sends a message, which the gate hears while it is open. Between
 * question and answer the gate keeps just the sprite id in `toDestroyID` and looks the article up
 * again, since it may have died meanwhile. `hasBegin` and `curVector2Int` belong to the current
 * drag and are reset when it ends or is cancelled.
 */
#include "merge/views/ui_delete_article_views.h"

#include "core/bus/game_notifycation.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/util/game_coroutine_util.h"
#include "level/messages.h"
#include "map/borders/messages.h"
#include "map/input/ui_shovel_gesture_dispatcher.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "sprites/graphics/abs_sprite_graphic_strategy.h"
#include "sprites/graphics/skeletal/spine_strategy.h"
#include "sprites/graphics/sprite_graphic_strategy_factory.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kShovelFeature = 209;
constexpr float kEradicateSeconds = 1.5f;
constexpr const char* kButton = "Panel/Image";
constexpr const char* kIcon = "Panel/Image/img_icon/Image";

bool InTutorial() { return Tutorial::GetInstance().InTutorial(); }

TreasureProxy* Occupancy() { return GameServer::GetInstance().treasureProxy.Get(); }

// The ordinary article on a cell of the open map, if any.
Ptr<NormalArticle> ArticleOn(Cell cell) {
  // Null also covers an absent map and a cell without a model, so callers need a single test.
  TreasureProxy* map = Occupancy();
  return map && map->GetModel(cell) ? map->GetNormalArticle(cell) : nullptr;
}

void CloseIfOpen(std::string_view view) {
  if (UIManager::GetInstance().PanelIsOpen(view)) UIManager::GetInstance().Close(view, false);
}

}  // namespace

void UIDeleteArticleGateView::OnCtor() { m_presenter = MakePresenter<UIdeleteArticleGatePresenter>(); }

void UIDeleteArticleGateView::OnLoaded() {
  gesture = Get<UIShovelGestureDispatcher>(kButton);
  gesture->OnClickShovel = {this, &UIDeleteArticleGateView::OnClickShovel};
  gesture->OnDragShovel = {this, &UIDeleteArticleGateView::OnDragShovel};
  gesture->OnDragEndShovel = {this, &UIDeleteArticleGateView::OnDragEndShovel};
  gesture->OnCancel = {this, &UIDeleteArticleGateView::OnCancel};
  gesture->OnClose = {this, &UIDeleteArticleGateView::OnClose};
  InitShovel();
  // The figure stays hidden until a drag begins; the icon on the button stands for it.
  ShowTool(false);
}

void UIDeleteArticleGateView::InitShovel() {
  toolGo = Node::Create("DeleteTool");
  toolGraphic = SpriteGraphicStrategyFactory::GetStrategy(SPRITE_GRAPHICTYPE_SPINE, SPRITE_DIRTYPE_H_DOUBLE);
  // Without a graphic the node still exists, and `ShowTool` does nothing.
  if (!toolGraphic) return;
  toolGraphic->LoadResource("ui_argb_main_xiaochanzi", toolGo);
  toolGraphic->SetSortingLayer("EffectLayer");
}

void UIDeleteArticleGateView::OnOpen(const Ptr<IUIModel>&) {
  // Hidden until MSG_SYSTEM_OPEN arrives with the shovel's feature id.
  Hide(kButton);
  whileOpen.Add(MSG_SYSTEM_OPEN, {this, &UIDeleteArticleGateView::OnSystemOpen});
  whileOpen.Add(MSG_UI_CONFIRM_DESTROY_BY_TOOL, {this, &UIDeleteArticleGateView::OnDestroyOK});
  whileOpen.Add(MSG_UI_CONFIRM_CANCEL_DESTROY_BY_TOOL, {this, &UIDeleteArticleGateView::OnDestroyCancel});
}

// Undoes the three additions of `OnOpen`; without it a second opening would add the handlers
// again.
void UIDeleteArticleGateView::OnHide() { whileOpen.Clear(); }

void UIDeleteArticleGateView::OnSystemOpen(int systemId, int64_t) {
  if (systemId == kShovelFeature) Show(kButton);
}

void UIDeleteArticleGateView::OnClickShovel() {
  if (InTutorial()) return;
  UIManager::GetInstance().Open(UIDefine::UIDeleteArticleIntroduceView);
}

void UIDeleteArticleGateView::OnDragShovel(Vec2 screenPosition, Vec2) {
  if (InTutorial()) return;
  // Runs once for each drag, on its first move. A hide still pending from the last dig is stopped,
  // as it would take the tool away and show the icon in the middle of this drag.
  if (!hasBegin) {
    StopRoutine(hideTool);
    ShowIcon(false);
    hasBegin = true;
    Notify(MSG_UI_BEGIN_TO_DRAG_DESTROY_TOOL);
    ShowTool(true);
    if (const auto skeleton = toolGraphic.As<SpineStrategy>()) skeleton->SetAnimation("idle", true);
  }
  UpdateBehindCellBorder(screenPosition);
  UpdateShovelPos(screenPosition);
}

void UIDeleteArticleGateView::UpdateBehindCellBorder(Vec2 screenPosition) {
  const Cell cell = MapTransfer::ConvertScreenToCell(screenPosition);
  // Moving about within one cell sends no messages.
  if (cell == curVector2Int) return;
  TreasureProxy* map = Occupancy();
  // The old outline is removed by the same test that chose it: where the cell has a model the
  // outline belongs to its article, and elsewhere to the cell itself.
  if (curVector2Int != INVALID_CELL) {
    if (map && map->GetModel(curVector2Int)) {
      if (const auto old = ArticleOn(curVector2Int)) Notify(MSG_BOTTOM_REMOVE_BORDER, old->SpriteID());
    } else {
      Notify(MSG_CELL_REMOVE_BORDER, curVector2Int);
    }
  }
  if (map && map->GetModel(cell)) {
    if (const auto article = ArticleOn(cell)) {
      // The look tells the player before letting go whether `TryShowConfirmUI` will ask, since
      // both go by `CanDestroy`.
      const bool removable = article->CanDestroy();
      Notify(MSG_BOTTOM_ADD_BORDER, article->SpriteID(),
             removable ? BorderFunctionEnum::Choose : BorderFunctionEnum::ChooseToInfectedCell, false, true, true,
             removable);
    }
  } else {
    Notify(MSG_CELL_ADD_BORDER, Cell(1, 1), cell);
  }
  // Stored even where nothing was outlined, so that the next move is compared with the cell now
  // under the finger.
  curVector2Int = cell;
}

void UIDeleteArticleGateView::OnDragEndShovel(Vec2 screenPosition) {
  // Must come before the reset below, because the outline is found through `curVector2Int`.
  RemoveCurBorder();
  hasBegin = false;
  curVector2Int = INVALID_CELL;
  Notify(MSG_UI_STOP_DRAGGING_DESTROY_TOOL);
  // The target is worked out anew from the point of release, not from the last outlined cell.
  TryShowConfirmUI(screenPosition);
  ShowTool(false);
}

void UIDeleteArticleGateView::RemoveCurBorder() {
  Notify(MSG_CELL_REMOVE_BORDER, curVector2Int);
  if (curVector2Int == INVALID_CELL) return;
  if (const auto article = ArticleOn(curVector2Int)) Notify(MSG_BOTTOM_REMOVE_BORDER, article->SpriteID());
}

void UIDeleteArticleGateView::TryShowConfirmUI(Vec2 screenPosition) {
  const auto article = ArticleOn(MapTransfer::ConvertScreenToCell(screenPosition));
  if (!article || !article->CanDestroy()) {
    // With nothing to ask about, the icon returns at once; otherwise it stays hidden until an
    // answer comes.
    ShowIcon(true);
    return;
  }
  // Stored before the window opens, since the answer comes back without an id.
  toDestroyID = article->SpriteID();
  UIManager::GetInstance().Open(UIDefine::UIDeleteArticleConfirmView,
                                Make<UIDeleteArticleConfirmModel>(article->TableData().ArticleID));
}

// Ends the drag as `OnDragEndShovel` does but asks nothing, so the icon comes straight back.
void UIDeleteArticleGateView::OnCancel() {
  RemoveCurBorder();
  hasBegin = false;
  curVector2Int = INVALID_CELL;
  Notify(MSG_UI_STOP_DRAGGING_DESTROY_TOOL);
  ShowTool(false);
  ShowIcon(true);
}

void UIDeleteArticleGateView::OnClose() {
  toDestroyID = -1;
  ShowIcon(true);
}

void UIDeleteArticleGateView::OnDestroyOK() {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<NormalArticle> article = sprites ? sprites->GetSprite<NormalArticle>(toDestroyID) : nullptr;
  // Cleared before either way out, so that a repeated answer does not name this article again.
  toDestroyID = -1;
  if (!article || article->MonitorDead()) {
    ShowIcon(true);
    return;
  }
  Notify(MSG_SPRITE_DESTROY, article->SpriteID());
  ShowTool(true);
  if (const auto skeleton = toolGraphic.As<SpineStrategy>()) skeleton->SetAnimation("eradicate", true);
  if (const Ref<platform::Camera> camera = platform::Camera::Main()) {
    // `UpdateShovelPos` takes a screen point, so the article's world position is projected first.
    UpdateShovelPos(Vec2(camera->WorldToScreenPoint(article->Position())));
  }
  EffectManager::GetInstance().AddToWorld("fx_smoke_q1", article->Position());
  // A second dig within 1.5 seconds must not have its tool hidden by the countdown of the first.
  StopRoutine(hideTool);
  hideTool = GameCoroutineUtil::Instance()->StartCoroutine(HideToolSoon());
}

// Leaves the tool over the article for 1.5 seconds and then swaps it for the icon. Stopping
// `hideTool` before that cancels both steps.
Routine UIDeleteArticleGateView::HideToolSoon() {
  co_await Seconds(kEradicateSeconds);
  ShowTool(false);
  ShowIcon(true);
}

void UIDeleteArticleGateView::OnDestroyCancel() {
  toDestroyID = -1;
  ShowIcon(true);
}

void UIDeleteArticleGateView::UpdateShovelPos(Vec2 screenPosition) {
  if (toolGo) toolGo->SetPosition(MapTransfer::ConvertScreenToWorld(screenPosition));
}

void UIDeleteArticleGateView::ShowIcon(bool shown) { Show(kIcon, shown); }

void UIDeleteArticleGateView::ShowTool(bool shown) {
  if (!toolGraphic) return;
  if (shown) {
    toolGraphic->Display();
  } else {
    toolGraphic->Hide();
  }
}

void UIDeleteArticleConfirmView::OnCtor() { m_presenter = MakePresenter<UIdeleteArticleConfirmPresenter>(); }

void UIDeleteArticleConfirmView::OnLoaded() {
  OnClick("Panel/Img_Bg/BtnOK", {this, [this] { Answer(true); }});
  OnClick("Panel/Img_Bg/BtnNo", {this, [this] { Answer(false); }});
  // A tap on the background counts as no.
  OnClick("BG", {this, [this] { Answer(false); }});
}

void UIDeleteArticleConfirmView::RefreshLocalization() {
  SetLocalized("Panel/Img_Bg/TitleImage/Text", "铲除道具确认弹窗标题文字");
  SetLocalized("Panel/Img_Bg/Introduce", "铲除道具确认弹窗描述文字");
  SetLocalized("Panel/Img_Bg/BtnOK/Title", "铲除道具确认弹窗按钮文字");
  SetLocalized("Panel/Img_Bg/BtnNo/Title", "按钮取消");
}

void UIDeleteArticleConfirmView::OnOpen(const Ptr<IUIModel>& args) {
  const auto model = args.As<UIDeleteArticleConfirmModel>();
  SetItem("Panel/Img_Bg/Image", model ? model->ArticleID : -1);
}

void UIDeleteArticleConfirmView::Answer(bool destroy) {
  // Comes before the message, so that the gate acts after the question has been told to close.
  CloseIfOpen(UIDefine::UIDeleteArticleConfirmView);
  if (destroy) {
    Notify(MSG_UI_CONFIRM_DESTROY_BY_TOOL);
  } else {
    Notify(MSG_UI_CONFIRM_CANCEL_DESTROY_BY_TOOL);
  }
}

void UIDeleteArticleIntroduceView::OnCtor() { m_presenter = MakePresenter<UIdeleteArticleIntroducePresenter>(); }

void UIDeleteArticleIntroduceView::OnLoaded() {
  // All three just close the window; the gate waits for no answer from it.
  for (const char* button : {"Panel/Img_Bg/BtnClose", "Panel/Img_Bg/BtnOK", "BG"}) {
    OnClick(button, {this, [] { CloseIfOpen(UIDefine::UIDeleteArticleIntroduceView); }});
  }
}

void UIDeleteArticleIntroduceView::RefreshLocalization() {
  SetLocalized("Panel/Img_Bg/TitleImage/Text", "铲子功能说明弹窗标题文字");
  SetLocalized("Panel/Img_Bg/Introduce", "铲子功能说明弹窗描述文字");
  SetLocalized("Panel/Img_Bg/BtnOK/Title", "按钮好的");
}

}  // namespace fern
