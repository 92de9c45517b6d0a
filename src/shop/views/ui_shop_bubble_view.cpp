/*
 * Flies bought goods into a bubble over the screen, then sends that bubble to its landing place
 * and hands it to the map. The window passes a record to the first bubble whose buying has not
 * ended, or makes a new bubble for it. The bubble stores the goods first and then flies a copy of
 * their picture in, moved by Update. After SetBuyEnd it heads for the landing place, sends
 * MSG_SHOP_BUBBLE_CREATE on arrival and turns invalid. The window drops invalid bubbles and closes
 * once none is left.
 */
#include "shop/views/ui_shop_bubble_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/parse.h"
#include "config/data_center.h"
#include "config/table_datas.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "persistence/save_soon.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/widgets/rect_layout.h"
#include "shop/messages.h"
#include "shop/shop_in_bubble_data.h"
#include "specials/bubbles/bubble_landing.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "ui/core/ui_manager.h"
#include "ui/motion/tween_template.h"

namespace fern {
namespace {

using platform::Node;
using platform::RectLayout;

// Progress per second: at 1.3 a flight from 0 to 1 takes about 0.77 seconds.
constexpr float kFlightSpeed = 1.3f;
constexpr float kArrived = 0.1f;
// Local units per Update call, not per second.
constexpr float kCentreStep = 50;
constexpr float kSparkleSeconds = 0.4f;

// The depth is dropped before the projection. Without an interface camera the point's own x and y
// serve as the screen position.
Vec2 InterfaceToScreen(Vec3 world) {
  world.z = 0;
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const float u = 1 - t;
  return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

}  // namespace

// The keys of the flight's scale, held at the last value after the end.
float ShopBubble::CurveAt(float time) {
  static constexpr std::pair<float, float> kKeys[] = {{0.1f, 1.5f}, {0.2f, 2.5f},  {0.5f, 2.35f},
                                                      {0.7f, 1.5f}, {0.85f, 1.3f}, {1.0f, 1.0f}};
  // Between two keys the scale runs in a straight line: at 0.6, halfway from {0.5, 2.35} to {0.7,
  // 1.5}, it is 1.925. Times up to 0.1 give 1.5.
  if (time <= kKeys[0].first) return kKeys[0].second;
  for (size_t i = 1; i < std::size(kKeys); ++i) {
    if (time <= kKeys[i].first) {
      const auto [t0, v0] = kKeys[i - 1];
      const auto [t1, v1] = kKeys[i];
      return v0 + (v1 - v0) * (time - t0) / (t1 - t0);
    }
  }
  return kKeys[std::size(kKeys) - 1].second;
}

ShopBubble::ShopBubble(const Ref<Node>& panel, int bubbleId, Vec3 bubbleUIPos) : _bubbleId(bubbleId) {
  const Ref<Node> pattern = panel->Find("Item");
  _go = pattern->Clone(panel);
  _go->SetName("Bubble");
  _go->SetLocalScale(Vec3(1));
  _go->SetLocalPosition(Vec3(0));
  _go->SetLocalEulerAngles(Vec3(0));
  _go->SetActive(true);
  _childParent = _go->Find("ChildParent");
  _bubbleTr = _go->Find("Icon");
  UIElement(_go).SetSprite("Icon", OrEmpty(TableDatas::GetDataBubble(bubbleId, "StandbyImage")));
  _go->SetLocalPosition(ToLocal(panel, bubbleUIPos));
  const RectLayout* panelRect = RectLayout::Of(*panel);
  const Vec2 centre = platform::Screen::Size() * 0.5f;
  _centerPos =
      panelRect ? Vec3(panelRect->ScreenToLocal(centre, UIManager::GetInstance().UICamera().Get()), 0) : Vec3(0);
  // The answer comes through the callback. When nothing answers, _shopInBubbleData stays null and
  // AddSpriteItem drops the goods on the map instead.
  Notify(MSG_SHOP_BUBBLE_DATA, {this, [this](Ptr<ShopInBubbleData> data) { _shopInBubbleData = data; }});
  TweenTemplate::ScaleYoyoSequence(*_bubbleTr, 0.2f, 1, {0, 1.3f, 1});
}

// Turns a point of the interface's world into the local space of a node. A node with a layout goes
// by way of the screen and gets depth 0; any other uses its plain inverse transform.
Vec3 ShopBubble::ToLocal(const Ref<Node>& space, Vec3 interfaceWorld) const {
  const RectLayout* rect = RectLayout::Of(*space);
  if (!rect) return space->InverseTransformPoint(interfaceWorld);
  return Vec3(rect->ScreenToLocal(InterfaceToScreen(interfaceWorld), UIManager::GetInstance().UICamera().Get()), 0);
}

void ShopBubble::AddItem(const ShopBubbleData& record) {
  // A sprite record goes straight in. A drop record is rolled count times, and each entity rolled
  // comes back as a sprite record of its own; records of other types are ignored.
  if (record.uIShopBubbleType == UIShopBubbleType::SPRITE) return AddSpriteItem(record);
  if (record.uIShopBubbleType != UIShopBubbleType::DROP) return;
  _itemUIPos = record.itemUIPos;
  for (int i = 0; i < record.count; ++i) {
    // The callback reads the source type from this member, which is 0 again after the loop, so a
    // roll has to be answered while Notify runs.
    _sourceType = record.sourceType;
    Notify(MSG_DROP_TRYDROPDATA, record.id, {this, [this](TryDropData rolled) {
                                               for (const DropEntityData& entity : rolled.dataList) {
                                                 AddSpriteItem({.uIShopBubbleType = UIShopBubbleType::SPRITE,
                                                                .id = entity.tableId,
                                                                .itemType = entity.dropItemType,
                                                                .count = entity.productCount,
                                                                .toLevelId = entity.toLevelId,
                                                                .itemUIPos = _itemUIPos,
                                                                .sourceType = _sourceType});
                                               }
                                             }});
  }
  _sourceType = 0;
}

void ShopBubble::AddSpriteItem(const ShopBubbleData& record) {
  // The type in table_sprite wins over the record's; the record's stays when the row is missing or
  // does not parse.
  int64_t iconType = record.itemType;
  if (const MaybeText type = TableDatas::GetData("table_sprite", record.id, "Type"))
    iconType = TryParseLong(type).value_or(iconType);
  if (!_shopInBubbleData) {
    // A map that keeps no shop bubbles still takes what was paid for: the goods come down on it, as from a shut shop.
    DropEntityData drop(-1, record.sourceType, Cell(0), -1, -1);
    drop.DropItem(iconType, record.id, std::max(record.count, 1));
    Notify(MSG_DROP_ITEM_EVENT, drop);
    SaveSoon();
    return;
  }
  // The id starts at -1, and the one returned goes in with the next goods. The same id is sent in
  // MSG_SHOP_BUBBLE_CREATE at the end.
  _instanceId = _shopInBubbleData->AddItem(_instanceId, record);
  // The goods are the player's from here, in the map's save, before their bubble has flown in and landed.
  SaveSoon();
  const Ref<Node> pattern = _childParent->Find("child");
  const Ref<Node> copy = pattern->Clone(_childParent);
  copy->SetName("Child");
  copy->SetActive(true);
  UIElement child(copy);
  child.SetItem("IconBG/img_Icon", record.id, iconType);
  copy->Find("IconBG/img_Icon")->SetLocalPosition(MountLocalPosition("PreviewLocation"));
  // The clone still stands where the pattern stood, so its position is read as the goal before it
  // is moved to the start.
  const Vec3 end = copy->LocalPosition();
  const Vec3 start = ToLocal(_go, record.itemUIPos);
  copy->SetLocalPosition(start);
  const Vec3 d = end - start;
  const float length = glm::length(d);
  // A direction at right angles to the flight, turned so that it never points up; a flight of no
  // length gets none, which avoids dividing by zero. For d = (100, 0) it is (0, -1), and the
  // control points lie at start + (-30, -35) and start + (80, -5): the goods swing back and down
  // before they head for the goal.
  Vec3 p = length > 0 ? glm::cross(d / length, Vec3(0, 0, 1)) : Vec3(0);
  if (p.y > 0) p = -p;
  _itemList.push_back({.itemTr = copy,
                       .startPos = start,
                       .endPos = end,
                       .bezierController1 = start - 0.3f * d + 0.35f * length * p,
                       .bezierController2 = start + 0.8f * d + 0.05f * length * p});
  // The cards that wait in the queue, as an offer that the purchase set off, open once the goods have flown in.
  UIManager::GetInstance().HoldPopupsWhileLanding(1 / kFlightSpeed);
}

void ShopBubble::SetBuyEnd() {
  _buyEnd = true;
  if (const Ref<Node> note = _go ? _go->Find("Note") : nullptr) note->SetActive(false);
}

void ShopBubble::Update(float deltaTime) {
  for (size_t i = _itemList.size(); i-- > 0;) ItemMove(_itemList[i], deltaTime);
  if (_buyEnd) MoveToCenter();
  // The sparkle is switched off once, in the update in which its remaining time reaches 0.
  if (effectLeft > 0 && (effectLeft -= deltaTime) <= 0 && _bubbleTr) {
    if (const Ref<Node> sparkle = _bubbleTr->Find("Sparkle")) sparkle->SetActive(false);
  }
}

void ShopBubble::ItemMove(ShopBubbleViewItem& item, float deltaTime) {
  if (item.moveEnd || !item.itemTr) return;
  item.duration = std::clamp(item.duration + deltaTime * kFlightSpeed, 0.0f, 1.0f);
  Vec3 position = Bezier(item.startPos, item.bezierController1, item.bezierController2, item.endPos, item.duration);
  position.z = item.startPos.z;
  item.itemTr->SetLocalPosition(position);
  item.itemTr->SetLocalScale(Vec3(CurveAt(item.duration)));
  // The flight ends when the goods are within 0.1 of the goal, depth left out, or when the
  // progress is 1, whichever comes first.
  if (glm::length(Vec2(position - item.endPos)) > kArrived && item.duration < 1) return;
  // Goods that landed earlier make way for the new arrival. Its own moveEnd is set after this
  // loop, so that the loop does not hide it too.
  for (ShopBubbleViewItem& other : _itemList) {
    if (other.moveEnd && other.itemTr) other.itemTr->SetActive(false);
  }
  item.moveEnd = true;
  TweenTemplate::ScaleYoyoSequence(*_bubbleTr, 0.1f, 2, {1.3f, 0.8f, 1.2f, 1.0f});
  TweenTemplate::ScaleYoyoSequence(*item.itemTr, 0.1f, 2, {1.3f, 0.8f, 1.2f, 1.0f});
  if (const Ref<Node> sparkle = _bubbleTr->Find("Sparkle")) {
    sparkle->SetLocalPosition(MountLocalPosition("BirthEffectLocation"));
    sparkle->SetActive(true);
    effectLeft = kSparkleSeconds;
  }
}

void ShopBubble::MoveToCenter() {
  // A crowded middle sends the map's bubble to the nearest place where the player sees it whole: the bubble floats
  // there, so that the eye follows it to where it comes down rather than losing it in the middle.
  if (!std::exchange(_landingFound, true)) _centerPos = LandingPos();
  const Vec3 position = _go->LocalPosition();
  const Vec3 towards = _centerPos - position;
  const float distance = glm::length(towards);
  // The last stretch is covered in one jump, which also keeps the division from running at
  // distance 0. From 120 units away the bubble has 70 left, then 20, and the third call puts it on
  // the place.
  _go->SetLocalPosition(distance <= kCentreStep ? _centerPos : position + towards / distance * kCentreStep);
  if (glm::length(_centerPos - _go->LocalPosition()) > kArrived) return;
  _valid = false;
  Notify(MSG_SHOP_BUBBLE_CREATE, _instanceId, _bubbleId, _inReach);
  Release();
}

// Gives the panel's centre when the camera or the panel's layout is missing, or when the map
// leaves the middle as it is. Otherwise it gives the place that BubbleLanding chose, turned from
// world to screen to panel.
Vec3 ShopBubble::LandingPos() const {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const RectLayout* panelRect = _go && _go->Parent() ? RectLayout::Of(*_go->Parent()) : nullptr;
  if (!camera || !panelRect) return _centerPos;
  // As the shop's bubbles come down: under the middle of the screen by half the bubble's height.
  Vec3 middle = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  float lowered = 0;
  const std::string picture = OrEmpty(TableDatas::GetDataBubble(_bubbleId, "StandbyImage"));
  // Half the picture's height, at 100 picture units to one world unit: a height of 200 lowers the
  // point by 1. The same amount is added back to the landing place before it is projected.
  if (const SpriteMountData* mount =
          DataCenter::spriteMountConfig ? DataCenter::spriteMountConfig->GetData(picture) : nullptr)
    lowered = static_cast<float>(mount->spriteBoundsItem.hight) * 0.01f * 0.5f;
  middle.y -= lowered;
  middle.z = 0;
  Vec3 landed = _inReach ? BubbleLanding::InReach(_bubbleId, middle) : BubbleLanding::Near(_bubbleId, middle);
  if (landed == middle) return _centerPos;
  landed.y += lowered;
  const Vec2 screen(camera->WorldToScreenPoint(landed));
  return Vec3(panelRect->ScreenToLocal(screen, UIManager::GetInstance().UICamera().Get()), 0);
}

Vec3 ShopBubble::MountLocalPosition(std::string_view column) const {
  const std::string picture = OrEmpty(TableDatas::GetDataBubble(_bubbleId, "StandbyImage"));
  const std::string mount = OrEmpty(TableDatas::GetDataBubble(_bubbleId, column));
  const SpriteMountConfig* config = DataCenter::spriteMountConfig.Get();
  if (!config) return Vec3(0);
  const Vec3 point = config->GetSpriteMount(picture, mount) * 100.0f;
  const SpriteMountData* data = config->GetData(picture);
  if (!data) return point;
  const SpriteBoundsItem& bounds = data->spriteBoundsItem;
  return point - Vec3((0.5f - bounds.pivotX) * static_cast<float>(bounds.width),
                      (0.5f - bounds.pivotY) * static_cast<float>(bounds.hight), 0);
}

void ShopBubble::Release() {
  if (_go) _go->Destroy();
  _itemList.clear();
}

void UIShopBubbleView::OnCtor() { MakePresenter<UIShopBubblePresenter>(); }

void UIShopBubbleView::OnLoaded() { panel = Child("Panel"); }

void UIShopBubbleView::OnOpen(const Ptr<IUIModel>& args) {
  if (const auto model = args.As<UIShopBubbleModel>()) {
    // The bubble kind is set before Buy, which passes it to the bubble it makes.
    bubbleId = model->bubbleId;
    Buy(model->record);
  }
  Notify(MSG_SHOP_VIEW_SHOW, true);
  whileOpen.Add(MSG_SHOP_BUBBLE, {this, &UIShopBubbleView::BuyLoose});
  whileOpen.Add(MSG_SHOP_BUBBLE_WITH_DATA, {this, &UIShopBubbleView::Buy});
  whileOpen.Add(MSG_SHOP_BUBBLE_END, {this, &UIShopBubbleView::BuyEnd});
}

void UIShopBubbleView::BuyLoose(UIShopBubbleType type, int id, int64_t itemType, int count, int toLevelId,
                                Vec3 bubbleUIPos, Vec3 itemUIPos) {
  Buy(ShopBubbleData::Loose(type, id, itemType, count, toLevelId, bubbleUIPos, itemUIPos));
}

// The record's bubbleUIPos counts only for the goods that start a bubble; later goods join the
// open one wherever it stands.
void UIShopBubbleView::Buy(const ShopBubbleData& record) {
  const auto open = std::ranges::find_if(bubbles, [](const Ptr<ShopBubble>& b) { return !b->BuyEnd(); });
  if (open != bubbles.end()) return (*open)->AddItem(record);
  const auto bubble = Make<ShopBubble>(panel, bubbleId, record.bubbleUIPos);
  bubbles.push_back(bubble);
  bubble->AddItem(record);
}

void UIShopBubbleView::LandInReach() {
  const auto open = std::ranges::find_if(bubbles, [](const Ptr<ShopBubble>& b) { return !b->BuyEnd(); });
  if (open != bubbles.end()) (*open)->LandInReach();
}

// From here the bubble takes no more goods: the next Buy skips it and starts another, even while
// this one is still moving.
void UIShopBubbleView::BuyEnd() {
  const auto open = std::ranges::find_if(bubbles, [](const Ptr<ShopBubble>& b) { return !b->BuyEnd(); });
  if (open != bubbles.end()) (*open)->SetBuyEnd();
}

void UIShopBubbleView::Update(float deltaTime) {
  // Runs from the back, so that an erase does not shift the bubbles still to be visited. A bubble
  // that lands in this update is erased in the next one.
  for (size_t i = bubbles.size(); i-- > 0;) {
    const Ptr<ShopBubble> bubble = bubbles[i];
    if (bubble->Valid())
      bubble->Update(deltaTime);
    else
      bubbles.erase(bubbles.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (bubbles.empty()) Close();
}

void UIShopBubbleView::OnHide() {
  for (const Ptr<ShopBubble>& bubble : bubbles) bubble->Release();
  bubbles.clear();
  Notify(MSG_SHOP_VIEW_SHOW, false);
  whileOpen.Clear();
  // Put under the windows for goods that none of them gave, it comes back over them for the next goods.
  ChangePanelLayer(Config.layer);
}

}  // namespace fern
