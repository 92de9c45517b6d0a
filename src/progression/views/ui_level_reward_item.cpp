/*
 * Runs one reward card and the list layout that moves such cards. SetData fills a card and chooses
 * its buttons by state; a tap then takes or gives back the reward, updates the container, blocks
 * input through the raycaster callback and plays the start clip. When the clip ends, the buy or
 * cancel callback reports the card's index, and EndMove later plays the closing clip and lets
 * input in again. The layout keeps its children in slot order, so a move first reorders them and
 * then animates the affected ones to their new slots.
 */
#include "progression/views/ui_level_reward_item.h"

#include <cstdlib>

#include "base/format.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/sound/sound_manager.h"
#include "core/util/game_utils.h"
#include "persistence/player/player_data_helper.h"
#include "platform/app/log.h"
#include "platform/draw/particle_system.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "ui/motion/animation_event_listener.h"
#include "ui/widgets/photo_text_helper.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_common_tools.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

using namespace GameConstants;
using Stute = LevelRewardStute;

constexpr char kName[] = "img_Bg/img_NameBg/text_Name";
constexpr char kShow[] = "img_Bg/img_ShowBg/img_Show";
constexpr char kShowBg[] = "img_Bg/img_ShowBg";
constexpr char kFigure[] = "img_Bg/img_ShowBg/spine_Icon";
constexpr char kLevel[] = "img_Bg/img_Level";
constexpr char kLevelText[] = "img_Bg/img_Level/text_Level";
constexpr char kDiamond[] = "img_Bg/btn_ByDiamon";
constexpr char kPriceIcon[] = "img_Bg/btn_ByDiamon/img_Icon";
constexpr char kPrice[] = "img_Bg/btn_ByDiamon/text_Num";
constexpr char kFree[] = "img_Bg/btn_Free";
constexpr char kCancel[] = "img_Bg/btn_Cancel";
constexpr char kCheck[] = "img_Bg/img_BackGround";
constexpr char kReceived[] = "img_Bg/text_IsReceived";
constexpr char kDesc[] = "img_Bg/img_Desc";
constexpr char kDescText[] = "img_Bg/img_Desc/text_Desc";
constexpr char kCount[] = "img_Bg/text_Count";
constexpr char kPulse[] = "img_Bg";
constexpr char kCard[] = "img_Bg/Bg";
constexpr char kFlash[] = "img_Bg/UIRewardFlash01";
constexpr char kStart[] = "UIRewardView_itemstart";
constexpr char kEnd[] = "UIRewardView_itemend";
constexpr int kClickSound = 15;
constexpr Vec2 kShowSize{170, 170};

}  // namespace

void UILevelRewardItem::Init(const Ref<Node>& go) {
  root = go;
  animation = go->GetComponent<platform::ClipPlayer>();
  m_listener = go->GetComponent<AnimationEventListener>();
  OnClick(kDiamond, {go.Get(), [this] { OnBtnBuyDiamondClick(); }});
  OnClick(kFree, {go.Get(), [this] { OnBtnBuyFreeClick(); }});
  OnClick(kCancel, {go.Get(), [this] { OnBtnCancalBuyClick(); }});
  OnClick(kCard, {go.Get(), [this] { OnBgBuyClick(); }});
}

// Has to be called before the card can be tapped, because the handlers invoke these callbacks
// directly. Only priceCallBack is tested first, and without it a payment counts as refused.
void UILevelRewardItem::SetCallBack(Action<> selectedNum, Action<MonitorOperation, int> diamond,
                                    Delegate<bool(int)> priceCallBack, Action<> order, Action<int> buy,
                                    Action<int, int> cancel, Action<bool> raycaster) {
  m_callBackSelectedNum = std::move(selectedNum);
  m_callBackDiamond = std::move(diamond);
  m_priceCallBack = std::move(priceCallBack);
  m_callBackOrder = std::move(order);
  m_callBackBuy = std::move(buy);
  m_callBackCancle = std::move(cancel);
  m_callBackRaycaster = std::move(raycaster);
}

void UILevelRewardItem::SetData(int index, const Ptr<LevelRewardItemData>& data) {
  levelRewardItemData = data;
  // Both indexes begin at the same slot; cancelling passes on the two, the present place and the
  // original one.
  currentIndex = defaultIndex = index;
  root->SetLocalScale(Vec3(1));
  if (!data) return;
  price = data->price;
  SetTitle();
  SetDesc();
  SetShow();
  SetBtnShow();
  SetLevel();
  SetCount();
}

// Callers use one set of column names, mapped here to the table that holds the item: "Name" is
// Namekey for an article and NameKey for a creature, and an empty name asks for the picture.
// Unlisted names pass through unchanged, and an item of neither kind gives an empty string.
std::string UILevelRewardItem::GetTableData(const std::string& column) const {
  const LevelRewardItemData& data = *levelRewardItemData;
  if (GameUtils::EqualState(data.dropItemType, GAMEOBJECT_SPRITE_ARTICLE)) {
    const std::string field = column == "level"  ? "ArticleLevel"
                              : column == "desc" ? "DescriptKey"
                              : column == "Name" ? "Namekey"
                              : column.empty()   ? "Image"
                                                 : column;
    return TableRow("table_article", data.articleId).Text(field);
  }
  if (GameUtils::EqualState(data.dropItemType, GAMEOBJECT_SPRITE_BIOLOGY)) {
    const std::string field = column == "level"  ? "CreatureLevel"
                              : column == "desc" ? "DesKey"
                              : column == "Name" ? "NameKey"
                              : column.empty()   ? "Res"
                                                 : column;
    return TableRow("table_creature", data.articleId).Text(field);
  }
  return {};
}

void UILevelRewardItem::SetTitle() const { SetLocalized(kName, GetTableData("Name")); }

void UILevelRewardItem::SetDesc() const {
  Show(kDesc);
  SetLocalized(kDescText, GetTableData("desc"));
}

void UILevelRewardItem::SetShow() const {
  const int id = levelRewardItemData->articleId;
  if (const Ptr<platform::Picture> frame = QualitySystem::GetInstance().GetQualityFrameBySpriteID(id)) {
    Get<platform::Image>(kShowBg)->SetSprite(frame);
  }
  UIImageSizeHelper::SetImageSize(id, levelRewardItemData->dropItemType, Get<platform::Image>(kShow), {}, kShowSize,
                                  Child(kFigure));
}

// Sets all the buttons for the state, so a card can be filled again with other data. The card as a
// whole takes taps only in the Initial state, the one from which a reward can be taken, and m_type
// is renewed only there.
void UILevelRewardItem::SetBtnShow() {
  switch (levelRewardItemData->state) {
    case Stute::IsReceived:
      for (const char* path : {kFree, kDiamond, kReceived, kCard}) Hide(path);
      Show(kCancel);
      Show(kCheck);
      break;
    case Stute::IsCollected:
      // The description was shown by SetDesc just before, so SetData has to call this method later
      // for a collected card to hide it.
      for (const char* path : {kFree, kDiamond, kCancel, kDesc, kCheck, kCard}) Hide(path);
      Show(kReceived);
      break;
    case Stute::Initial:
      m_type = levelRewardItemData->payType;
      Show(kDiamond, m_type == LevelRewardPayType::Pay);
      Show(kFree, m_type == LevelRewardPayType::Free);
      if (m_type == LevelRewardPayType::Pay) SetBuyPrice();
      for (const char* path : {kReceived, kCancel, kCheck}) Hide(path);
      Show(kCard);
      break;
  }
}

void UILevelRewardItem::SetLevel() const {
  const std::string level = GetTableData("level");
  Show(kLevel, !level.empty());
  if (level.empty()) return;
  PhotoTextHelper::SetNumAndLevelText(Get<platform::Text>(kLevelText), "Lv." + level);
}

void UILevelRewardItem::SetCount() const {
  PhotoTextHelper::SetNumAndLevelText(Get<platform::Text>(kCount), Format("X{0}", levelRewardItemData->count));
}

void UILevelRewardItem::SetBuyPrice() const {
  SetSprite(kPriceIcon, "ui_argb_common_db3");
  SetText(kPrice, price);
}

void UILevelRewardItem::RefershLocalization() const {
  SetLocalized("img_Bg/btn_Free/text_Title", "按钮免费");
  SetLocalized("img_Bg/btn_Cancel/text_Title", "按钮取消");
  SetLocalized(kReceived, "关卡奖励界面内容3");
}

void UILevelRewardItem::OnBgBuyClick() {
  if (m_type == LevelRewardPayType::Pay) return OnBtnBuyDiamondClick();
  OnBtnBuyFreeClick();
}

void UILevelRewardItem::Pulse() {
  if (const auto flash = Get<platform::ParticleSystem>(kFlash)) flash->Play();
  tween.Kill();
  // Two yoyo loops make one trip there and back, 0.3 seconds up to 1.1 and 0.3 back. The previous
  // pulse is stopped first, so two never scale the same node together.
  tween = platform::TweenScale(*Child(kPulse), 1.1f, 0.3f).SetLoops(2, platform::LoopType::Yoyo).Play();
}

void UILevelRewardItem::PlaySounds() const {
  SoundManager& sounds = SoundManager::GetInstance();
  sounds.PlayOneshotSound(TableDatas::GetData("table_sound_config", kClickSound, "SoundSource"));
  const int id = levelRewardItemData->articleId;
  if (TableRow("table_article", id)) {
    sounds.PlayOneshotSound(TableRow("table_article", id).Get("RewardquaSound"));
  } else if (TableRow("table_creature", id)) {
    sounds.PlayOneshotSound(TableRow("table_creature", id).Get("RewardquaSound"));
  }
}

void UILevelRewardItem::SetSortingOrder(int order) {
  sortingOrder = order;
  // Above its neighbours while it animates.
  if (order == ordeUp) root->SetAsLastSibling();
}

// The start animation's end event finishes the step.
void UILevelRewardItem::PlayItemStart(Action<> done) {
  SetSortingOrder(ordeUp);
  if (m_listener) m_listener->OnLevelRewardItemAnimationDoneCB = done;
  // If the clip cannot play there is no end event to wait for, so the step finishes at once.
  if (!animation || !animation->Play(kStart)) done();
}

void UILevelRewardItem::Take(const char* button) {
  // The state changes before anything else: a second tap on a buy button then fails its Initial
  // test, and nothing is taken twice.
  levelRewardItemData->state = Stute::IsReceived;
  Pulse();
  PlaySounds();
  Hide(button);
  Show(kCancel);
  if (container) container->Add(levelRewardItemData);
}

// Shared by buying and cancelling. Input goes off before the clip starts and is still off on
// arrival; EndMove is the method that turns it on again.
void UILevelRewardItem::Slide(Action<> arrived) {
  m_callBackSelectedNum();
  m_callBackOrder();
  m_callBackRaycaster(false);
  PlayItemStart({root.Get(), [this, arrived] {
                   SetSortingOrder(orderDown);
                   arrived();
                 }});
}

void UILevelRewardItem::OnBtnBuyFreeClick() {
  if (!isCanClick || !levelRewardItemData || levelRewardItemData->state != Stute::Initial) return;
  platform::Log::Info(Format("free reward, price {0}", price));
  Take(kFree);
  Slide({root.Get(), [this] {
           Show(kCheck);
           m_callBackBuy(currentIndex);
         }});
}

void UILevelRewardItem::OnBtnBuyDiamondClick() {
  if (!isCanClick || !levelRewardItemData || levelRewardItemData->state != Stute::Initial) return;
  // The answer is kept because cancelling refunds only a purchase that was paid. A refusal leaves
  // the card and the container as they were.
  paySucceed = m_priceCallBack && m_priceCallBack(price);
  if (!paySucceed) return UICommonTools::GetInstance().ShowLackOfDustView(false);
  Take(kDiamond);
  m_callBackDiamond(MonitorOperation::Minus, price);
  Slide({root.Get(), [this] {
           Show(kCheck);
           m_callBackBuy(currentIndex);
         }});
}

void UILevelRewardItem::OnBtnCancalBuyClick() {
  // The pulse that follows a purchase has to end before the purchase can be cancelled.
  if (!isCanClick || tween.IsPlaying() || !levelRewardItemData || levelRewardItemData->state != Stute::IsReceived) {
    return;
  }
  SoundManager::GetInstance().PlayOneshotSound(TableDatas::GetData("table_sound_config", kClickSound, "SoundSource"));
  const auto back = [this] {
    if (container) container->Remove(levelRewardItemData);
    Slide({root.Get(), [this] {
             Hide(kCheck);
             m_callBackCancle(currentIndex, defaultIndex);
           }});
  };
  if (price < 1) {
    Show(kFree);
    back();
  } else {
    if (paySucceed) {
      Show(kDiamond);
      // Gives back exactly what was taken: a card bought for 30 was reported as Minus 30 and is
      // now Plus 30. Clearing paySucceed below keeps one payment from being refunded twice.
      m_callBackDiamond(MonitorOperation::Plus, price);
      back();
    }
    paySucceed = false;
  }
  levelRewardItemData->state = Stute::Initial;
  Show(kCard);
  Hide(kCancel);
}

void UILevelRewardItem::EndMove() {
  // Replaces the callback left by PlayItemStart, so the end of this clip turns input on. With no
  // clip to play, input comes back at once.
  if (m_listener) m_listener->OnLevelRewardItemAnimationDoneCB = {root.Get(), [this] { m_callBackRaycaster(true); }};
  if (!animation || !animation->Play(kEnd)) m_callBackRaycaster(true);
}

bool UILevelRewardItem::GetClick(int index) const {
  // A taken card qualifies wherever it began. For index 3, an untaken card qualifies if its first
  // slot was 3 or later, but not from 0 to 2.
  return (levelRewardItemData && levelRewardItemData->state == Stute::IsReceived) || defaultIndex >= index;
}

// ---- The list's layout

float UILevelRewardViewScrollViewTools::SlotOf(int index) const {
  // The centre of the slot, measured from the leading edge. With left 10, weight 100 and spaceX
  // 20, slot 2 lies at 10 + 50 + 2 * 120 = 300.
  if (type == ScrollType::Horizontal) return static_cast<float>(left + weight / 2 + index * (weight + spaceX));
  return static_cast<float>(top + height / 2 + index * (height + spaceY));
}

// From here on, position i in children is slot i. The list is a snapshot of the content's nodes,
// so it has to be taken again when cards are added or removed.
void UILevelRewardViewScrollViewTools::SetData(int count) {
  children.clear();
  for (const Ptr<Node>& child : content->Children()) {
    child->SetLocalScale(Vec3(1));
    children.push_back(child);
  }
  if (type == ScrollType::Horizontal) {
    CalculateWeight(count);
  } else {
    CalculateHeight(count);
  }
}

void UILevelRewardViewScrollViewTools::CalculateWeight(int count) {
  if (const auto rect = content->GetComponent<platform::RectLayout>()) {
    // Each item counts with one gap, the last included: 3 items of 100 with gaps of 20 and margins
    // of 10 give 10 + 10 + 360 = 380.
    rect->SetSize(platform::Axis::X, static_cast<float>(left + right + count * (weight + spaceX)));
  }
  for (int i = 0; i < count && i < static_cast<int>(children.size()); ++i) Snap(children[i], i);
}

void UILevelRewardViewScrollViewTools::CalculateHeight(int count) {
  if (const auto rect = content->GetComponent<platform::RectLayout>()) {
    rect->SetSize(platform::Axis::Y, static_cast<float>(top + button + count * (height + spaceY)));
  }
  for (int i = 0; i < count && i < static_cast<int>(children.size()); ++i) Snap(children[i], i);
}

void UILevelRewardViewScrollViewTools::Snap(const Ref<Node>& child, int index) const {
  Vec3 at = child->LocalPosition();
  // The list runs rightwards from the content's left edge, or downwards from its top.
  if (type == ScrollType::Horizontal) {
    at.x = SlotOf(index);
  } else {
    at.y = -SlotOf(index);
  }
  child->SetLocalPosition(at);
}

platform::Tween UILevelRewardViewScrollViewTools::DoMove(const Ref<Node>& child, int index, float seconds) const {
  const platform::Tween move = type == ScrollType::Horizontal
                                   ? platform::TweenLocalMoveX(*child, SlotOf(index), seconds)
                                   : platform::TweenLocalMoveY(*child, -SlotOf(index), seconds);
  return move.SetEase(platform::Ease::InOutQuad);
}

// Ends an interrupted move by placing each child in its slot. Has to come before ChangeOrder,
// while children still matches the slots the cards were heading for.
void UILevelRewardViewScrollViewTools::TweenIsPlaying() {
  if (!tween.IsPlaying()) return;
  tween.Kill();
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    children[i]->SetLocalScale(Vec3(1));
    Snap(children[i], i);
  }
}

void UILevelRewardViewScrollViewTools::ChangeOrder(int from, int to) {
  // Held in a reference of its own, since the erase drops the one in the list. Moving 1 to 3 turns
  // A B C D into A C D B, and the node gets the same sibling index.
  const Ref<Node> moving = children[from];
  moving->SetSiblingIndex(to);
  children.erase(children.begin() + from);
  children.insert(children.begin() + to, moving);
}

void UILevelRewardViewScrollViewTools::Move(int from, int to, bool back, Action<int> done) {
  if (from < 0 || to < 0 || from >= static_cast<int>(children.size()) || to >= static_cast<int>(children.size())) {
    // The callback runs here too, so an owner waiting for the move can go on.
    if (done) done(to);
    return;
  }
  const int steps = std::abs(to - from);
  TweenIsPlaying();
  ChangeOrder(from, to);
  // The time grows with the distance: from 4 to 1 takes three times currentMoveTime, while the
  // neighbours take otherMoveTime for their single slot.
  tween = DoMove(children[to], to, currentMoveTime * static_cast<float>(steps))
              .OnComplete({content.Get(),
                           [done, to] {
                             if (done) done(to);
                           }})
              .Play();
  // The flag has to be true when the card moves to a lower index. From 4 to 1, the cards now at 2,
  // 3 and 4 slide by one slot; from 1 to 4, those now at 1, 2 and 3 do. With the opposite flag the
  // loop runs zero times and the neighbours stay where they are.
  if (back) {
    for (int i = to + 1; i <= from; ++i) DoMove(children[i], i, otherMoveTime).Play();
  } else {
    for (int i = from; i < to; ++i) DoMove(children[i], i, otherMoveTime).Play();
  }
}

}  // namespace fern
