#include "tutorial/views/ui_tutorial_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/errors.h"
#include "config/levels/guide_layer_config.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_component.h"
#include "hud/hud_clearance.h"
#include "hud/hud_manager.h"
#include "hud/parts/hud_button.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/plots/group_hud.h"
#include "map/plots/group_logic.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/picture.h"
#include "platform/draw/screen.h"
#include "platform/input/collider.h"
#include "platform/motion/tweens.h"
#include "platform/scene/scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_help.h"
#include "tutorial/views/ui_tutorial_model.h"
#include "ui/core/ui_config.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/clear_of_views.h"

namespace fern {
namespace {

using platform::Node;
using platform::RectLayout;

// The cloud group whose unlock button a guide's step may point at.
constexpr int kGuidedCloudGroup = 2;
// How far a hint's box keeps from the screen's edges: the arrow's bob of 50, and a little more.
constexpr float kInfoMargin = 70;
// How far a hint's arrow bobs towards what it points at.
constexpr float kBob = 50;

std::string LocalizedOrEmpty(const std::string& key) { return key.empty() ? std::string() : Localize(key); }

const platform::Camera* UICamera() { return UIManager::GetInstance().UICamera().Get(); }

// A point of the screen in the interface's world.
Vec3 ScreenToInterface(Vec2 screen) {
  const platform::Camera* camera = UICamera();
  return camera ? camera->ScreenToWorldPoint(Vec3(screen, 0)) : Vec3(screen, 0);
}

Vec2 InterfaceToScreen(Vec3 world) {
  const platform::Camera* camera = UICamera();
  return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

// Gives a node the pivot and size of another, and puts it at that one's place.
void Cover(Node& node, Vec3 position, Vec2 pivot, Vec2 size) {
  if (RectLayout* rect = RectLayout::Of(node)) {
    rect->SetPivot(pivot);
    rect->SetSize(size);
  }
  node.SetPosition(position);
}

// A control's size in the units of the node that is to cover it: the screens that hold them may be drawn at different
// scales, as a panel shrunk to fit a narrow screen. The control's own scale is left out: a button that pops or bobs
// is covered at its size at rest.
Vec2 SizeAsDrawnUnder(const Node& control, Vec2 size, const Node& cover) {
  const Ref<Node> parent = cover.Parent();
  const Ref<Node> holder = control.Parent();
  const Vec3 under = parent ? parent->LossyScale() : Vec3(1);
  const Vec3 drawn = holder ? holder->LossyScale() : Vec3(1);
  if (under.x == 0 || under.y == 0) return size;
  return {size.x * drawn.x / under.x, size.y * drawn.y / under.y};
}

// An object template, or none when there is no such one.
Ref<Node> TryInstantiate(const std::string& name, const Ref<Node>& parent) {
  if (name.empty()) return nullptr;
  try {
    return platform::Scene::Instantiate(name, parent);
  } catch (const KeyError&) {
    return nullptr;
  }
}

// Where a sprite of the map shows on the screen: its cell, and what stands on it up to a cell over it, where the
// arrow that points at it bobs.
std::optional<Rect> SpriteOnScreen(int spriteId) {
  const GameServer& server = GameServer::GetInstance();
  const Ptr<BaseSprite> sprite = server.spriteProxy ? server.spriteProxy->GetSprite<BaseSprite>(spriteId) : nullptr;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!sprite || !camera) return std::nullopt;
  const Vec2 cell = GlobalGrid::CellSize();
  const Vec3 middle = sprite->Position();
  const Vec2 low(camera->WorldToScreenPoint(middle - Vec3(cell.x / 2, cell.y / 2, 0)));
  const Vec2 high(camera->WorldToScreenPoint(middle + Vec3(cell.x / 2, cell.y * 1.5f, 0)));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

void SetGraphicColor(const Ref<Node>& node, Color color) {
  if (!node) return;
  if (const Ref<platform::Graphic> graphic = node->GetComponent<platform::Graphic>()) graphic->SetColor(color);
}

}  // namespace

// Panels.

void TutorialPanel::Init(UITutorialView& owner, const Ref<Node>& panelRoot) {
  view = &owner;
  root = panelRoot;
}

void TutorialPanel::SetActive(bool active) const {
  if (root && root->ActiveSelf() != active) root->SetActive(active);
}

LocationArrow::LocationArrow(const Ref<Node>& arrow, UILocation where) : UIElement(arrow), location(where) {
  Node& moving = *Child("Panel");
  const Vec3 at = moving.LocalPosition();
  panelAt = at;
  infoAt = Child("Panel/BG")->LocalPosition();
  fittedAt = infoAt;
  if (const RectLayout* box = RectLayout::Of(*Child("Panel/BG"))) infoSize = box->Size();
  if (const RectLayout* words = RectLayout::Of(*Child("Panel/BG/Info"))) textSize = words->Size();
  switch (where) {
    case UILocation::UP: tween = platform::TweenLocalMoveY(moving, at.y - 50, 1); break;
    case UILocation::DOWN: tween = platform::TweenLocalMoveY(moving, at.y + 50, 1); break;
    case UILocation::LEFT: tween = platform::TweenLocalMoveX(moving, at.x + 50, 1); break;
    default: tween = platform::TweenLocalMoveX(moving, at.x - 50, 1); break;
  }
  tween.SetEase(platform::Ease::Linear).SetLoops(-1, platform::LoopType::Yoyo).SetTarget(this).Pause();
  root->SetActive(false);
}

void LocationArrow::Show(bool shown) {
  if (root->ActiveSelf() == shown) return;
  root->SetActive(shown);
  if (shown) {
    tween.Play();
  } else {
    tween.Pause();
  }
}

void LocationArrow::SetInfo(const std::string& text) {
  SetText("Panel/BG/Info", text);
  fittedAt = infoAt;
  const Ref<Node> box = Child("Panel/BG");
  const Ref<Node> info = Child("Panel/BG/Info");
  RectLayout* boxRect = RectLayout::Of(*box);
  RectLayout* infoRect = RectLayout::Of(*info);
  const Ref<platform::Text> words = info->GetComponent<platform::Text>();
  if (!boxRect || !infoRect || !words) return;
  // The words' width on one line, or the template's where they break; then the height of their lines at that width.
  infoRect->SetSize(Vec2(std::min(words->PreferredWidth(), textSize.x), textSize.y));
  const Vec2 room(infoRect->Width(), std::min(std::ceil(words->PreferredHeight()), textSize.y));
  infoRect->SetSize(room);
  const Vec2 fitted = room + (infoSize - textSize);
  boxRect->SetSize(fitted);
  // The box's near edge stays where the template has it, on the arrow's far side from what it points at.
  for (int axis = 0; axis < 2; ++axis) {
    if (infoAt[axis] == 0) continue;
    const float side = infoAt[axis] > 0 ? 1.0f : -1.0f;
    fittedAt[axis] = infoAt[axis] - side * (infoSize[axis] - fitted[axis]) / 2;
  }
  box->SetLocalPosition(fittedAt);
}

void LocationArrow::KeepInfoInside(const Node& screen, const Node& target) const {
  const Ref<Node> box = Child("Panel/BG");
  box->SetLocalPosition(fittedAt);
  const RectLayout* boxRect = RectLayout::Of(*box);
  const RectLayout* room = RectLayout::Of(screen);
  const Ref<Node> parent = box->Parent();
  if (!boxRect || !room || !parent) return;
  // Measured with the arrow at rest: it bobs 50 along its line, so the margin leaves room for that.
  const Vec3 scale = parent->LossyScale();
  const Vec2 bob = Vec2(Child("Panel")->LocalPosition() - panelAt) * Vec2(scale);
  const Rect bounds = boxRect->WorldBounds();
  const Rect inside = room->WorldBounds();
  const Vec2 margin = Vec2(kInfoMargin) * Vec2(scale);
  const Vec2 low = bounds.Min() - bob;
  const Vec2 high = bounds.Max() - bob;
  Vec2 shift(0);
  for (int axis = 0; axis < 2; ++axis) {
    if (high[axis] - low[axis] > inside.Max()[axis] - inside.Min()[axis] - 2 * margin[axis]) continue;
    if (low[axis] < inside.Min()[axis] + margin[axis]) shift[axis] = inside.Min()[axis] + margin[axis] - low[axis];
    if (high[axis] > inside.Max()[axis] - margin[axis]) shift[axis] = inside.Max()[axis] - margin[axis] - high[axis];
  }
  // Along the arrow's line the slide stops a bob short of what the arrow points at: the words beside a control never
  // stand on it.
  if (const RectLayout* aimed = RectLayout::Of(target)) {
    const int along = location == UILocation::UP || location == UILocation::DOWN ? 1 : 0;
    const Rect covered = aimed->WorldBounds();
    const float side = infoAt[along] > 0 ? 1.0f : -1.0f;
    const float nearEdge = (side > 0 ? low[along] : high[along]) + shift[along];
    const float clear = (side > 0 ? covered.Max()[along] : covered.Min()[along]) + side * kBob * scale[along];
    if ((nearEdge - clear) * side < 0) shift[along] += clear - nearEdge;
  }
  if (scale.x == 0 || scale.y == 0) return;
  box->SetLocalPosition(fittedAt + Vec3(shift.x / scale.x, shift.y / scale.y, 0));
}

// The click area.

void ClickAreaPanel::Init(UITutorialView& owner, const Ref<Node>& panelRoot) {
  TutorialPanel::Init(owner, panelRoot);
  OnClick("ScreenBtn", {this, &ClickAreaPanel::OnScreenButton});
  OnClick("FakeBtn", {this, &ClickAreaPanel::OnFakeButton});
  const Ref<Node> black = Child("UnMask/Black");
  FitOverlay();
  if (const Ref<platform::Graphic> graphic = black->GetComponent<platform::Graphic>()) {
    blackOnColor = graphic->GetColor();
    blackOffColor = blackOnColor;
    blackOffColor.a = 0;
  }
  const std::pair<const char*, UILocation> kinds[] = {{"LocationArrow_UP", UILocation::UP},
                                                      {"LocationArrow_DOWN", UILocation::DOWN},
                                                      {"LocationArrow_LEFT", UILocation::LEFT},
                                                      {"LocationArrow_RIGHT", UILocation::RIGHT}};
  for (int i = 0; i < 4; ++i) arrows[i] = Make<LocationArrow>(Child(kinds[i].first), kinds[i].second);
  InValidButton();
  SetMaskEnable(false, {}, {}, nullptr);
}

void ClickAreaPanel::FitOverlay() const {
  const Ref<Node> black = Child("UnMask/Black");
  const RectLayout* panel = RectLayout::Of(*root);
  if (RectLayout* rect = RectLayout::Of(*black); rect && panel) rect->SetSize(panel->Size());
  black->SetPosition(root->Position());
}

void ClickAreaPanel::Clean() {
  clickArea = nullptr;
  reallyBtn = nullptr;
  reallyTog = nullptr;
  HideArrows();
  InValidButton();
  CleanEffect();
}

void ClickAreaPanel::InValidButton() {
  SetText("ScreenInfo", "");
  Hide("ScreenBtn");
  Hide("FakeBtn");
}

void ClickAreaPanel::Refresh(const Ptr<ClickArea>& step) {
  clickArea = step;
  SetText("ScreenInfo", LocalizedOrEmpty(step->ScreenInfoKey));
  reallyBtn = nullptr;
  reallyTog = nullptr;
  Hide("FakeBtn");
  Hide("ScreenBtn");
  switch (step->clickType) {
    case ClickType::SCREEN:
      Show("ScreenBtn");
      OnScreenButton();
      return;
    case ClickType::HUD: {
      bool firstWidget = false;
      const Ref<Node> target = FindHudTarget(firstWidget);
      if (!target) return;
      const Ref<platform::BoxCollider> box = target->GetComponentInChildren<platform::BoxCollider>();
      const Vec3 centre = target->Position() + (box ? Vec3(box->Offset(), 0) : Vec3(0));
      const Vec3 half = box ? Vec3(box->Size(), 0) * 0.5f : Vec3(0.5f, 0.5f, 0);
      Show("FakeBtn");
      SetMaskEnable(true, centre - half, centre + half);
      return;
    }
    default: break;
  }
  const Ref<Node> control = step->ControlPath.empty() ? nullptr : platform::Scene::Find(step->ControlPath);
  // A button that has just been shown, as a feature's button is when the feature opens, takes its place in its row
  // only at the frame's layout: the spotlight goes where it will stand.
  if (control) platform::FlushLayout();
  const Vec2 screen = control ? InterfaceToScreen(control->Position()) : Vec2(-1);
  if (!control || screen.x < 0 || screen.x >= platform::Screen::Width() || screen.y < 0 ||
      screen.y >= platform::Screen::Height()) {
    Tutorial::GetInstance().EndTutorial(false, "Find Control Failed");
    return;
  }
  if (step->clickType == ClickType::BUTTON) {
    Show("FakeBtn");
    reallyBtn = control->GetComponent<platform::Button>();
  } else if (step->clickType == ClickType::TOGGLE) {
    Show("FakeBtn");
    reallyTog = control->GetComponent<platform::Toggle>();
  } else {
    Show("ScreenBtn");
  }
  SetMaskEnable(step->Focus, step->MaskRes, step->MaskEffect, control);
  SetLocation(step->uiLocation, step->UITextKey, control);
}

void ClickAreaPanel::SetMaskEnable(bool on, const std::string& shape, const std::string& effect,
                                   const Ref<Node>& control) {
  const Ref<Node> mask = Child("UnMask");
  const Ref<Node> black = Child("UnMask/Black");
  const RectLayout* rect = control ? RectLayout::Of(*control) : nullptr;
  if (rect) {
    const Vec3 at = ScreenToInterface(InterfaceToScreen(control->Position()));
    Cover(*mask, at, rect->Pivot(), SizeAsDrawnUnder(*control, rect->Size(), *mask));
    Cover(*Child("FakeBtn"), at, rect->Pivot(), SizeAsDrawnUnder(*control, rect->Size(), *Child("FakeBtn")));
    FitOverlay();
    if (const Ref<Node> made = TryInstantiate(effect, Child("EffectPanel")))
      Cover(*made, at, rect->Pivot(), SizeAsDrawnUnder(*control, rect->Size(), *made));
  }
  if (const Ref<platform::Image> image = mask->GetComponent<platform::Image>()) {
    image->SetSprite(on && !shape.empty() ? platform::Picture::Find(shape) : nullptr);
  }
  SetGraphicColor(mask, on ? maskOnColor : maskOffColor);
  SetGraphicColor(black, on ? blackOnColor : blackOffColor);
  if (!on && effect.empty()) CleanEffect();
}

void ClickAreaPanel::SetMaskEnable(bool on, Vec3 lowerLeft, Vec3 upperRight) {
  const Ref<Node> mask = Child("UnMask");
  const Ref<Node> black = Child("UnMask/Black");
  if (on) {
    const Ref<platform::Camera> camera = platform::Camera::Main();
    const Vec3 a = ScreenToInterface(camera ? Vec2(camera->WorldToScreenPoint(lowerLeft)) : Vec2(lowerLeft));
    const Vec3 b = ScreenToInterface(camera ? Vec2(camera->WorldToScreenPoint(upperRight)) : Vec2(upperRight));
    const Vec3 centre = (a + b) * 0.5f;
    const float scale = root->LossyScale().x != 0 ? root->LossyScale().x : 1;
    const Vec2 size = Vec2(b - a) / scale;
    Cover(*mask, centre, {0.5f, 0.5f}, size);
    Cover(*Child("FakeBtn"), centre, {0.5f, 0.5f}, size);
    FitOverlay();
  }
  SetGraphicColor(mask, on ? maskOnColor : maskOffColor);
  SetGraphicColor(black, on ? blackOnColor : blackOffColor);
}

void ClickAreaPanel::CleanEffect() {
  for (const Ref<Node>& effect : Child("EffectPanel")->ChildList()) effect->Destroy();
}

void ClickAreaPanel::HideArrows() {
  for (const Ptr<LocationArrow>& arrow : arrows) {
    if (arrow) arrow->Show(false);
  }
}

void ClickAreaPanel::SetLocation(UILocation location, const std::string& textKey, const Ref<Node>& control) {
  HideArrows();
  const int index = static_cast<int>(location) - 1;
  if (index < 0 || index > 3 || !control) return;
  Vec3 at = control->Position();
  if (const RectLayout* rect = RectLayout::Of(*control)) {
    const Vec2 pivot = rect->Pivot();
    const Vec3 scale = control->LossyScale();
    at += Vec3((0.5f - pivot.x) * rect->Width() * scale.x, (0.5f - pivot.y) * rect->Height() * scale.y, 0);
  }
  const Vec3 rootScale = root->LossyScale();
  at += Vec3(clickArea ? clickArea->OffsetX * rootScale.x : 0, clickArea ? clickArea->OffsetY * rootScale.y : 0, 0);
  LocationArrow& arrow = *arrows[index];
  arrow.Root()->SetPosition(at);
  arrow.Show(true);
  arrow.SetInfo(LocalizedOrEmpty(textKey));
  arrow.KeepInfoInside(*root, *control);
}

Ref<Node> ClickAreaPanel::FindHudTarget(bool& firstWidget) {
  Tutorial& guide = Tutorial::GetInstance();
  const HUDManager::HUDList widgets = HUDManager::GetInstance().GetHUDBaseBySpriteID(clickArea->spriteId);
  const int function = clickArea->CustomFunction;
  firstWidget = function < 1;
  if (function < 1) {
    if (widgets.empty()) {
      guide.EndTutorial(false, "Get HUD List Failed");
      return nullptr;
    }
    const Ptr<HUDBase>& first = widgets.front();
    if (!first || !first->IsShowing()) {
      guide.EndTutorial(false, "Find HUD Failed");
      return nullptr;
    }
    const Ref<HUDComponent> component = first->HudObject() ? first->HudObject()->GetComponent<HUDComponent>() : nullptr;
    if (!component) {
      guide.EndTutorial(false, "Sprite Missing HUDComponent");
      return nullptr;
    }
    return first->HudObject();
  }
  if (function == 1) {
    // The unlock button of the cloud group 2, on the map's plot widgets, which are no sprite's.
    const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
    const GroupLogic* groups = map ? map->Logic().groupLogic.Get() : nullptr;
    if (groups && groups->hud) {
      if (const Ref<Node> unlock = groups->hud->magic_btn_unlock(kGuidedCloudGroup)) return unlock;
    }
  }
  if (function == 2) {
    for (const Ptr<HUDBase>& widget : widgets) {
      if (!widget || !widget->HudObject()) continue;
      if (const Ref<Node> harvest = widget->HudObject()->FindDescendant("btn_Harvest")) return harvest;
    }
  }
  guide.EndTutorial(false, "Can not get HUD gameObject");
  return nullptr;
}

void ClickAreaPanel::OnScreenButton() {
  InValidButton();
  SetMaskEnable(false, {}, {}, nullptr);
  SetLocation(UILocation::NONE, {}, nullptr);
  ToNextStep();
}

void ClickAreaPanel::OnFakeButton() {
  InValidButton();
  SetMaskEnable(false, {}, {}, nullptr);
  SetLocation(UILocation::NONE, {}, nullptr);
  if (!clickArea) return;
  if (clickArea->clickType == ClickType::HUD) {
    bool firstWidget = false;
    const Ref<Node> target = FindHudTarget(firstWidget);
    if (!target) return;
    if (firstWidget) {
      target->GetComponent<HUDComponent>()->OnButtonClick(target);
    } else if (const Ref<HUDButton> button = target->GetComponent<HUDButton>()) {
      button->OnClick();
    } else {
      Tutorial::GetInstance().EndTutorial(false, "HUD gameObject has no HUDButton");
      return;
    }
  } else if (reallyBtn) {
    reallyBtn->Click();
  } else if (reallyTog) {
    reallyTog->SetOn(true);
  } else {
    Tutorial::GetInstance().EndTutorial(false, "Find Really Button Failed");
    return;
  }
  ToNextStep();
}

void ClickAreaPanel::ToNextStep() {
  if (!clickArea) return;
  if (clickArea->NextId == TutorialHelp::__END_STEP__) {
    Tutorial::GetInstance().EndTutorial(true, {});
    return;
  }
  StartRoutine(this, DelayToNextStep(clickArea->WaitTime, clickArea->NextId));
}

Routine ClickAreaPanel::DelayToNextStep(float seconds, int nextId) {
  co_await Seconds(seconds);
  if (!clickArea) co_return;
  Tutorial::GetInstance().ToNextStep(nextId);
}

// The hand.

void HandArrowPanel::Clean() {
  waitMerge = nullptr;
  if (seq) seq.Kill(false);
  seq = {};
}

void HandArrowPanel::Refresh(const Ptr<WaitMerge>& step) {
  waitMerge = step;
  if (seq) seq.Kill(false);
  seq = {};
  Hide("HandArrow");
  if (!step->HasHand) return;
  const Ptr<platform::Picture> picture = platform::Picture::Find(step->SpriteRes);
  if (picture) {
    const Ref<platform::Image> image = Get<platform::Image>("HandArrow/Item");
    image->SetSprite(picture);
    image->SetNativeSize();
    Show("HandArrow/Item");
    Hide("HandArrow/SpineRoot");
  } else {
    const Ref<Node> spineRoot = Child("HandArrow/SpineRoot");
    if (step->SpriteRes != lastSpineRes) {
      for (const Ref<Node>& old : spineRoot->ChildList()) old->Destroy();
      lastSpineRes = step->SpriteRes;
      TryInstantiate(step->SpriteRes, spineRoot);
    }
    Hide("HandArrow/Item");
    Show("HandArrow/SpineRoot");
  }
  Show("HandArrow");
  BringPathClear();
  start = ScreenToInterface(Vec2(step->ScreneStartPos));
  end = ScreenToInterface(Vec2(step->ScreneEndPos));
  StartMotion();
}

// A button of the screen over the hand or the cells it shows the drag on would take the player's finger: the map
// slides under them, at once and by as little as it takes, before the hand starts, and the slide's ends go with it.
// The guide holds the map still from then on.
void HandArrowPanel::BringPathClear() {
  const std::vector<Rect> path = PathOnScreen();
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (path.empty() || !camera) return;
  Rect all = path.front();
  for (const Rect& each : path) all = platform::Union(all, each);
  const std::vector<Rect> buttons = HUDManager::GetInstance().ScreenParts();
  if (buttons.empty()) return;
  const Vec2 screen = platform::Screen::Size();
  const Vec2 shift = HUDClearance::ShiftClear(all, {0, 0, screen.x, screen.y}, buttons, ClearOfViews::kMargin,
                                              HUDClearance::Reach::Whole);
  if (shift == Vec2(0)) return;
  // The camera goes the other way by as much of the world as the shift spans on the screen.
  const Vec3 from = camera->ScreenToWorldPoint(Vec3(screen / 2.0f, 0));
  const Vec3 to = camera->ScreenToWorldPoint(Vec3(screen / 2.0f + shift, 0));
  platform::Node& node = camera->GetNode();
  node.SetPosition(node.Position() - Vec3(Vec2(to - from), 0));
  waitMerge->ScreneStartPos += Vec3(shift, 0);
  waitMerge->ScreneEndPos += Vec3(shift, 0);
}

std::vector<Rect> HandArrowPanel::PathOnScreen() const {
  std::vector<Rect> path;
  if (!waitMerge || !waitMerge->HasHand) return path;
  const Ref<Node> hand = TryChild("HandArrow");
  if (!hand || !hand->ActiveInHierarchy()) return path;
  // The hand's picture where the slide begins and where it ends, from where it is now.
  const Vec2 now = InterfaceToScreen(hand->Position());
  Rect drawn = ClearOfViews::OnScreen(*Child("HandArrow/Item"));
  if (const Ref<Node> spine = Child("HandArrow/SpineRoot"); spine->ActiveInHierarchy()) {
    drawn = ClearOfViews::OnScreen(*spine);
  }
  for (const Vec3 end : {waitMerge->ScreneStartPos, waitMerge->ScreneEndPos}) {
    path.push_back({drawn.x + end.x - now.x, drawn.y + end.y - now.y, drawn.width, drawn.height});
  }
  // The cells of the guide, each with what stands on it up to a cell over it.
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  const GuideLayer* layer = map ? map->GetGuideLayer(map->GuideLayerId()) : nullptr;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!layer || !camera) return path;
  const Vec2 cell = GlobalGrid::CellSize();
  for (const Cell coordinate : layer->coordinates) {
    const Vec3 middle = GlobalGrid::ConvertCellToWorld(coordinate);
    const Vec2 low(camera->WorldToScreenPoint(middle - Vec3(cell.x / 2, cell.y / 2, 0)));
    const Vec2 high(camera->WorldToScreenPoint(middle + Vec3(cell.x / 2, cell.y, 0)));
    path.push_back(Rect::FromCorners(glm::min(low, high), glm::max(low, high)));
  }
  return path;
}

void HandArrowPanel::StartMotion() {
  Node& hand = *Child("HandArrow");
  hand.SetPosition(start);
  seq = platform::MakeSequence()
            .AppendInterval(0.2f)
            .Append(platform::TweenMove(hand, end, 1))
            .AppendCallback({this, [this] {
                               if (const Ref<Node> moving = TryChild("HandArrow")) moving->SetPosition(start);
                             }});
  seq.SetLoops(-1).SetTarget(this);
}

void HandArrowPanel::OnChangeHandState(bool state) {
  if (!waitMerge || !waitMerge->HasHand) return;
  Show("HandArrow", state);
  if (state) {
    if (seq) seq.Kill(false);
    StartMotion();
  } else if (seq) {
    seq.Pause();
  }
}

// Pages.

void ImageTextPanel::Init(UITutorialView& owner, const Ref<Node>& panelRoot) {
  TutorialPanel::Init(owner, panelRoot);
  OnClick("BG", {this, &ImageTextPanel::OnNextPage});
}

void ImageTextPanel::Refresh(const Ptr<ImageText>& step) {
  imageText = step;
  SetLocalized("Panel/ContinueText", "提示继续");
  const char* pages[] = {"Panel/TextPanel", "Panel/ImagePanel", "Panel/AnimationPanel"};
  for (const char* page : pages) Hide(page);
  const int kind = static_cast<int>(step->displayType);
  if (kind >= 0 && kind <= 2) {
    if (RectLayout* rect = RectLayout::Of(*Child("Panel"))) {
      rect->SetSize({1270, step->displayType == DisplayType::TEXT ? 520.0f : 700.0f});
    }
    const std::string page = pages[kind];
    SetText(page + "/PageText", LocalizedOrEmpty(step->PageTextKey));
    if (step->displayType == DisplayType::IMAGE) {
      const Ref<platform::Image> image = Get<platform::Image>(page + "/DisplayImage");
      const Ptr<platform::Picture> picture = platform::Picture::Find(step->ImageRes);
      image->SetSprite(picture);
      if (picture) image->SetNativeSize();
      Show(page + "/DisplayImage", picture != nullptr);
    } else if (step->displayType == DisplayType::ANIMATION) {
      if (animation) animation->Destroy();
      animation = TryInstantiate(step->MovieRes, Child(page + "/Animation"));
      if (animation) animation->SetAsFirstSibling();
    }
    Show(page);
  }
  Hide("Portrait/Image");
  if (!step->Portrait.empty()) {
    if (const Ptr<platform::Picture> portrait = platform::Picture::Find(step->Portrait)) {
      const Ref<platform::Image> image = Get<platform::Image>("Portrait/Image");
      image->SetSprite(portrait);
      image->SetNativeSize();
      Show("Portrait/Image");
      // The sign comes from the step, so that one page's flip does not carry over to the next.
      Node& node = *Child("Portrait/Image");
      Vec3 scale = node.LocalScale();
      scale.x = step->Flip ? -std::abs(scale.x) : std::abs(scale.x);
      node.SetLocalScale(scale);
    }
  }
}

void ImageTextPanel::OnNextPage() {
  if (!imageText) return;
  const int next = imageText->NextId;
  if (next == TutorialHelp::__END_STEP__) {
    Tutorial::GetInstance().EndTutorial(true, {});
  } else {
    Tutorial::GetInstance().ToNextStep(next);
  }
}

// The small portrait.

void MiniPortraitPanel::Init(UITutorialView& owner, const Ref<Node>& panelRoot) {
  TutorialPanel::Init(owner, panelRoot);
  for (int i = 0; i < 4; ++i) anchorPos[i] = Vec2(Child("Location" + std::to_string(i))->LocalPosition());
}

void MiniPortraitPanel::Refresh(const TutorialStep& step) {
  if (step.MiniLocation >= 0 && step.MiniLocation < 4) corner = anchorPos[step.MiniLocation];
  SetText("MiniPortrait/Info/Text", LocalizedOrEmpty(step.MiniTextKey));
  KeepOffButtons();
}

void MiniPortraitPanel::KeepOffButtons(const std::vector<Rect>& alsoClear) const {
  if (!corner) return;
  const Ref<Node> portrait = Child("MiniPortrait");
  portrait->SetLocalPosition(Vec3(*corner, 0));
  if (!portrait->ActiveInHierarchy()) return;
  const platform::RectLayout* place = platform::RectLayout::Of(*portrait);
  const Rect whole = ClearOfViews::OnScreen(*portrait);
  if (!place || place->Width() <= 0 || whole.width <= 0) return;
  // The face and the words, which reach a little past the portrait's own rect.
  const Rect shown = platform::Union(ClearOfViews::OnScreen(*Child("MiniPortrait/Face")),
                                     ClearOfViews::OnScreen(*Child("MiniPortrait/Info")));
  std::vector<Rect> buttons = HUDManager::GetInstance().ScreenParts();
  buttons.insert(buttons.end(), alsoClear.begin(), alsoClear.end());
  if (buttons.empty()) return;
  const Vec2 screen = platform::Screen::Size();
  const Vec2 shift = HUDClearance::ShiftClear(shown, {0, 0, screen.x, screen.y}, buttons, ClearOfViews::kMargin,
                                              HUDClearance::Reach::Whole);
  if (shift == Vec2(0)) return;
  const float perUnit = whole.width / place->Width();
  portrait->SetLocalPosition(Vec3(*corner + shift / perUnit, 0));
}

// The view.

void UITutorialView::OnLoaded() {
  miniPortraitPanel.Init(*this, Child("MiniPortraitPanel"));
  imageTextPanel.Init(*this, Child("ImageTextPanel"));
  clickAreaPanel.Init(*this, Child("ClickAreaPanel"));
  handArrowPanel.Init(*this, Child("HandArrowPanel"));
}

void UITutorialView::OnOpen(const Ptr<IUIModel>& args) {
  Refresh(args.As<UITutorialModel>());
  whileOpen.Add(MSG_TUTORIAL_HAND_STATE, {this, &UITutorialView::OnChangeHandState});
  whileOpen.Add(MSG_UI_VIEW_OPEN, {this, [this](const std::string&) { KeepUnderWindows(); }});
  whileOpen.Add(MSG_UI_VIEW_HIDE, {this, [this](const std::string& closing) { KeepUnderWindows(closing); }});
}

namespace {

// Whether a window stands over the map, such as the buttons over the map open and the guide's words about the map have
// no business covering: a view of the window layers that sounds or pauses the game as it opens. The silent views there
// (flying goods, the shop's bubble) are no windows.
bool AWindowIsUp(std::string_view closing) {
  const UIManager& views = UIManager::GetInstance();
  for (const std::string& name : views.OpenViewNames()) {
    if (name == closing || !views.PanelIsOpen(name)) continue;
    const UIConfig config = UIConfig::Of(name);
    const bool windowLayer = config.layer == UIPanelLayer::Normal || config.layer == UIPanelLayer::PopUp;
    if (windowLayer && (config.isPlaySound || config.pauseGame)) return true;
  }
  return false;
}

}  // namespace

// A step that waits on the map (a tap on a lit sprite, a guided merge) lets the buttons over the map through, and a
// window that one of them opens stands over the map: the small portrait and the hand, which speak of the map, wait
// under it until it shuts. Steps that point at a window's own controls stand over windows as ever.
void UITutorialView::KeepUnderWindows(std::string_view closing) {
  if (!shown || !shown->tutorialStep) return;
  const ContentType kind = shown->contentType;
  if (kind != ContentType::WAIT_CLICK && kind != ContentType::WAIT_MERGE) return;
  const bool covered = AWindowIsUp(closing);
  miniPortraitPanel.SetActive(shown->tutorialStep->MiniPortrait && !covered);
  if (kind == ContentType::WAIT_MERGE) handArrowPanel.SetActive(!covered);
}

void UITutorialView::Update(float /*deltaTime*/) {
  if (!shown || !shown->tutorialStep || !shown->tutorialStep->MiniPortrait) return;
  // Her words stand off the hand and the cells it shows the drag on, or off the sprite whose tap she waits for, as
  // well as the buttons.
  std::vector<Rect> aimed;
  if (shown->contentType == ContentType::WAIT_MERGE) aimed = handArrowPanel.PathOnScreen();
  if (shown->contentType == ContentType::WAIT_CLICK) {
    if (const std::optional<Rect> sprite = SpriteOnScreen(Tutorial::GetInstance().LastItemSpriteId())) {
      aimed.push_back(*sprite);
    }
  }
  miniPortraitPanel.KeepOffButtons(aimed);
}

void UITutorialView::Refresh(const Ptr<UITutorialModel>& model) {
  if (!model || !model->tutorialStep) {
    Logger::LogError("UITutorialModel is null");
    return;
  }
  shown = model;
  miniPortraitPanel.SetActive(false);
  imageTextPanel.SetActive(false);
  clickAreaPanel.SetActive(false);
  handArrowPanel.SetActive(false);
  const Ptr<TutorialStep>& step = model->tutorialStep;
  switch (model->contentType) {
    case ContentType::CLICK_AREA:
      if (const Ptr<ClickArea> area = step.As<ClickArea>()) {
        clickAreaPanel.SetActive(true);
        clickAreaPanel.Refresh(area);
      }
      break;
    case ContentType::WAIT_MERGE:
      if (const Ptr<WaitMerge> merge = step.As<WaitMerge>()) {
        handArrowPanel.SetActive(true);
        handArrowPanel.Refresh(merge);
      }
      break;
    case ContentType::IMAGE_TEXT:
      if (const Ptr<ImageText> page = step.As<ImageText>()) {
        imageTextPanel.SetActive(true);
        imageTextPanel.Refresh(page);
      }
      break;
    default: break;
  }
  if (step->MiniPortrait) {
    miniPortraitPanel.SetActive(true);
    miniPortraitPanel.Refresh(*step);
  }
  KeepUnderWindows();
}

void UITutorialView::OnHide() {
  shown = nullptr;
  imageTextPanel.Clean();
  clickAreaPanel.Clean();
  handArrowPanel.Clean();
  miniPortraitPanel.Clean();
}

}  // namespace fern
