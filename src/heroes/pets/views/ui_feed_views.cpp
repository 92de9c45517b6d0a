/*
 * Draws the pet feeding screens: a food count button, a gift progress button, their two
 * explanation popups and the popup that hands over a full gift box. The numbers are read from the
 * player's FeedSystem and not kept here; messages only say that they changed, and the handlers
 * then read them again. Both buttons start hidden on open and appear once the feeding system's
 * open message comes. The gift popup works in two steps, where hasGotten tells the tap that gives
 * from the tap that closes.
 */
#include "heroes/pets/views/ui_feed_views.h"

#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "heroes/messages.h"
#include "heroes/pets/feed_system.h"
#include "map/global_grid.h"
#include "persistence/player.h"
#include "persistence/save_soon.h"
#include "platform/draw/camera.h"
#include "platform/input/input_module.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {

namespace {

using namespace GameConstants;

constexpr int kFeedSystemId = 211;
constexpr int kFewRow = 519;
constexpr int kFullRow = 520;

// Borrowed pointer, null while there is no player or no feed system. Callers then fall back to
// zero or do nothing, so fetch it afresh instead of storing it.
const FeedSystem* Feeding() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->feedSystem ? player->feedSystem.Get() : nullptr;
}

}  // namespace

void UIFeedBtnView::OnCtor() { presenter = MakePresenter<UIFeedPresenter<UIFeedBtnView>>(); }

void UIFeedBtnView::OnLoaded() { OnClick("Panel/Anchor/IntroduceBtn", {this, &UIFeedBtnView::OnBtnClick}); }

void UIFeedBtnView::OnOpen(const Ptr<IUIModel>&) {
  // Hidden on each open; SystemOpenFunc brings it back when MSG_SYSTEM_OPEN names system 211.
  Hide("Panel/Anchor/IntroduceBtn");
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &UIFeedBtnView::SystemOpenFunc});
  SetFoodCount(Feeding() ? Feeding()->FoodCount() : 0);
  subscriptions.Add(MSG_FEED_COUNT_CHANGED, {this, &UIFeedBtnView::OnFoodChanged});
  subscriptions.Add(MSG_FEED_COUNT_USE_ANI, {this, &UIFeedBtnView::OnPlayAni});
}

void UIFeedBtnView::OnHide() { subscriptions.Clear(); }

void UIFeedBtnView::SystemOpenFunc(int systemId, int64_t) {
  if (systemId == kFeedSystemId) Show("Panel/Anchor/IntroduceBtn");
}

void UIFeedBtnView::SetFoodCount(int count) {
  SetText("Panel/Anchor/IntroduceBtn/Image/CountText", ToText(count));
  // Both thresholds come from config and are lower bounds. With few at 5 and full at 20, say, 4
  // shows Empty, 5 to 19 show Few, and 20 shows Full.
  const int few = BaseConfig(kFewRow).Int("Parameter1");
  const int full = BaseConfig(kFullRow).Int("Parameter1");
  for (const char* look : {"Empty", "Few", "Full"}) Hide(Format("Panel/Anchor/IntroduceBtn/{0}", look));
  Show(count < few    ? "Panel/Anchor/IntroduceBtn/Empty"
       : count < full ? "Panel/Anchor/IntroduceBtn/Few"
                      : "Panel/Anchor/IntroduceBtn/Full");
}

void UIFeedBtnView::OnFoodChanged() { SetFoodCount(Feeding() ? Feeding()->FoodCount() : 0); }

void UIFeedBtnView::OnBtnClick() { UIManager::GetInstance().Open(UIDefine::UIFeedIntroduceView); }

// A portion flies from the button to the fed pet.
void UIFeedBtnView::OnPlayAni(int tableId, Vec3 worldPos, Action<UIAnimationOutput> callback) {
  // The button lives in UI space while the flight message wants a map cell, so its position goes
  // through the UI camera to the screen, then through the main camera to the world, and then to a
  // cell. Without a camera the coordinates pass on unchanged.
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  const Vec3 button = Child("Panel/Anchor/IntroduceBtn")->Position();
  const Vec2 screen = camera ? Vec2(camera->WorldToScreenPoint(button)) : Vec2(button);
  const Cell cell = GlobalGrid::ConvertWorldToCell(
      platform::Camera::Main() ? platform::Camera::Main()->ScreenToWorldPoint({screen, 0}) : Vec3(screen, 0));
  Notify(MSG_UI_FLY_ITEM_TO_WORLD, tableId, GAMEOBJECT_FIGURE_FEED_FOOD, 1, callback, cell, worldPos, 0.5f);
}

void UIFeedGiftBtnView::OnCtor() { presenter = MakePresenter<UIFeedPresenter<UIFeedGiftBtnView>>(); }

void UIFeedGiftBtnView::OnLoaded() { OnClick("Panel/Anchor/GetBtn", {this, &UIFeedGiftBtnView::OnBtnClick}); }

void UIFeedGiftBtnView::RefreshLocalization() { SetLocalized("Panel/Anchor/GetBtn/Icon/Image/FullText", "按钮领取"); }

void UIFeedGiftBtnView::OnOpen(const Ptr<IUIModel>&) {
  Hide("Panel/Anchor/GetBtn");
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &UIFeedGiftBtnView::SystemOpenFunc});
  SetGiftScore(Feeding() ? Feeding()->GiftScore() : 0);
  UIImageSizeHelper::SetImageSize(UIFeedGetGiftView::GIFT_ID, Get<platform::Image>("Panel/Anchor/GetBtn/Icon/Icon"),
                                  {0, 0, 0}, {110, 110});
  subscriptions.Add(MSG_FEED_GIFT_COUNT_CHANGED, {this, &UIFeedGiftBtnView::OnGiftChanged});
}

void UIFeedGiftBtnView::OnHide() { subscriptions.Clear(); }

void UIFeedGiftBtnView::SystemOpenFunc(int systemId, int64_t) {
  if (systemId == kFeedSystemId) Show("Panel/Anchor/GetBtn");
}

// Two states: a waiting box shows the full text and its effect and leaves out the numbers;
// otherwise the count and slider show progress. With a score of 30 and a box of 120 the text is
// 30/120 and the slider stands at 0.25.
void UIFeedGiftBtnView::SetGiftScore(int score) {
  const UIElement icon = Part("Panel/Anchor/GetBtn/Icon");
  // Everything both states use is hidden first, so a redraw after a gift is taken does not leave
  // the old state showing.
  for (const char* part : {"Image/CountText", "Image/FullText", "fx_uiFeedGiftBtn_01", "Image/Slider"}) icon.Hide(part);
  const FeedSystem* feeding = Feeding();
  if (feeding && feeding->HasGift()) {
    icon.Show("Image/FullText");
    icon.Show("fx_uiFeedGiftBtn_01");
    return;
  }
  const int box = feeding ? feeding->GitfScorePerBox() : 0;
  icon.SetText("Image/CountText", Format("{0}/{1}", score, box));
  icon.Show("Image/CountText");
  icon.Show("Image/Slider");
  // A box size of zero, as when there is no feed system, gives an empty slider instead of a
  // division by zero.
  icon.Get<platform::Slider>("Image/Slider")->SetValue(box > 0 ? float(score) / float(box) : 0);
}

void UIFeedGiftBtnView::OnGiftChanged() { SetGiftScore(Feeding() ? Feeding()->GiftScore() : 0); }

void UIFeedGiftBtnView::OnBtnClick() {
  const FeedSystem* feeding = Feeding();
  UIManager::GetInstance().Open(feeding && feeding->HasGift() ? UIDefine::UIFeedGetGiftView
                                                              : UIDefine::UIFeedGiftIntroduceView);
}

void UIFeedIntroduceViewBase::OnLoaded() {
  for (const char* button : {"Panel/Img_Bg/BtnClose", "BG", "Panel/Img_Bg/BtnOK"}) {
    OnClick(button, {this, &UIFeedIntroduceViewBase::OnClose});
  }
}

void UIFeedIntroduceViewBase::OnOpen(const Ptr<IUIModel>&) {
  SetLocalized("Panel/Img_Bg/TitleImage/Text", titleKey);
  SetLocalized("Panel/Img_Bg/Introduce", bodyKey);
  SetLocalized("Panel/Img_Bg/BtnOK/Title", "按钮确定");
}

void UIFeedIntroduceViewBase::OnClose() {
  // Background, close and OK buttons share this handler, and a further tap after closing finds the
  // view no longer open and is ignored.
  if (IsOpen()) UIManager::GetInstance().Close(UIName());
}

void UIFeedIntroduceView::OnCtor() { presenter = MakePresenter<UIFeedPresenter<UIFeedIntroduceView>>(); }
void UIFeedGiftIntroduceView::OnCtor() { presenter = MakePresenter<UIFeedPresenter<UIFeedGiftIntroduceView>>(); }

void UIFeedGetGiftView::OnCtor() { presenter = MakePresenter<UIFeedPresenter<UIFeedGetGiftView>>(); }

void UIFeedGetGiftView::OnLoaded() { OnClick("Panel", {this, &UIFeedGetGiftView::OnCloseBtn}); }

void UIFeedGetGiftView::RefreshLocalization() {
  // OnOpen sets the same texts, so a closed view can skip a language change.
  if (!IsOpen()) return;
  SetLocalized("Panel/Title1", "弹窗获得奖励");
  SetLocalized("Panel/Reward/Title", "点击任意处继续");
}

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UIFeedGetGiftView::OnOpen(const Ptr<IUIModel>&) {
  platform::InputModule::TakeNoTapsYet(Root());
  // A view opened again still holds true from the last gift; without this reset the first tap
  // would close it and hand over nothing.
  hasGotten = false;
  UIImageSizeHelper::SetImageSize(GIFT_ID, Get<platform::Image>("Panel/Image/Icon/Image"), {0, 0, 0}, {198, 163});
  SetLocalized("Panel/Title1", "弹窗获得奖励");
  SetLocalized("Panel/Reward/Title", "点击任意处继续");
}

// The box goes into the shop bubble, which takes it onto the island; the score pays for it at the same tap.
void UIFeedGetGiftView::OnCloseBtn() {
  // hasGotten also keeps the gift from being used twice: it is set before the messages go out, so
  // any later tap takes this branch.
  if (hasGotten) {
    UIManager::GetInstance().Close(UIDefine::UIFeedGetGiftView);
    Notify(MSG_SHOP_BUBBLE_END);
    return;
  }
  hasGotten = true;
  const int64_t kind = TableRow("table_sprite", GIFT_ID).Long("Type");
  Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, GIFT_ID, kind, 1, -1, Child("Panel/EndPos")->Position(),
         Child("Panel/StartPos")->Position());
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (player && player->feedSystem) player->feedSystem->UseGift();
  SaveSoon();  // the box in the bubble and the score it cost go to the disk together, at the end of this frame
}

}  // namespace fern
