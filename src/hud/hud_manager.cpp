/*
 * Takes requests to show or hide widgets over the map and keeps the widgets in collections by
 * sprite, cell, puddle, cloud or free position. A model's type and its kind's placement pick the
 * collection; a widget already there is refreshed, otherwise a view is made, given a copy of its
 * template, initialised, refreshed and listed. Floating labels wait in queues by cell, which
 * Update empties at a set pace through the same dispatch. Update and UpdatePaused also raise a
 * flag that the late step KeepClear uses up. OnMade has to run before a level is entered, and
 * Release empties the collections for the next scene.
 */
#include "hud/hud_manager.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/messages.h"
#include "config/table_datas.h"
#include "core/bus/message.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_kind.h"
#include "hud/core/hud_view_base.h"
#include "hud/hud_clearance.h"
#include "hud/hud_handlers.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/plots/unlock_plot_system.h"
#include "map/scene_manager.h"
#include "newhome/hud_building_heroic_manager.h"
#include "newhome/hud_felling_heroic_manager.h"
#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "sprites/base_sprite.h"

namespace fern {
namespace {

// The widgets of a list, taken before any of them can change it.
HUDManager::HUDList Snapshot(const HUDManager::HUDList* list) { return list ? *list : HUDManager::HUDList{}; }

// The widget of that kind in a list; with hideOthers, the list's other widgets are hidden on the way.
Ptr<HUDBase> FindKind(const HUDManager::HUDList& list, HUDType kind, bool hideOthers) {
  // Only a hide can change the list while it is walked, so only then is the walk over a copy: a timed job's widget
  // is found here every frame.
  if (!hideOthers) {
    for (auto view = list.rbegin(); view != list.rend(); ++view) {
      if ((*view)->Kind() == kind) return *view;  // the last of the kind, as the walk below finds
    }
    return nullptr;
  }
  Ptr<HUDBase> match;
  // The copy holds a reference to each widget, so one that a hide drops from the real list lives
  // until the walk ends.
  for (const Ptr<HUDBase>& view : Snapshot(&list)) {
    if (view->Kind() == kind) {
      // Overwritten at each hit: with two of the kind at positions 0 and 2, the one at 2 is
      // returned. Neither is hidden, since the hide below is for other kinds.
      match = view;
    } else if (hideOthers) {
      view->OnHide();
    }
  }
  return match;
}

}  // namespace

void HUDManager::OnMade() {
  operatorPreviewModel = Make<HUDModel>();
  handlers = Make<HUDHandlers>(*this);
  clearance = Make<HUDClearance>();
  platform::Application::AddStep(platform::FramePhase::LateUpdate, {this, &HUDManager::KeepClear});
  subscriptions.Add(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE, {this, &HUDManager::OnLocalizationLuanguageChanged});
  subscriptions.Add(MSG_GAME_CHOOSESPRITE_POSSESS, {this, &HUDManager::OnChooseSprite});
  subscriptions.Add(MSG_GAME_CHOOSESPRITE_RELEASE, {this, &HUDManager::OnReleaseSprite});
  UnlockPlotSystem::GetInstance().Init();
  // These two objects are made once and kept for the manager's life; EnterLevelScene calls Init on
  // them without a null check, so they must exist before a level opens.
  HUDBuildingManager_Heroic = Make<HUDBuildingHeroicManager>();
  HUDBuildingManager_Heroic->Init();
  HUDFellingManager_Heroic = Make<HUDFellingHeroicManager>();
  HUDFellingManager_Heroic->Init();
}

void HUDManager::EnterLevelScene(const Ref<SceneManager>& scene) {
  sceneType = SceneType::LevelScene;
  // Release calls Release on all three, so each level entry has to Init them again. On the first
  // entry this follows the Init in OnMade directly, so Init must bear being called twice in a row.
  UnlockPlotSystem::GetInstance().Init();
  HUDBuildingManager_Heroic->Init();
  HUDFellingManager_Heroic->Init();
  sceneManager = scene;
  // 0 stands for a level whose type is not known: no scene was given, or the table's value is
  // absent or not a number. -1 is kept for no level at all.
  currentLevelType = 0;
  if (scene) {
    currentLevelType = TryParseInt(TableDatas::GetData("table_level", scene->LevelID, "Type")).value_or(0);
    // Comes after the Init above, so that the plots are given this scene and type once they are
    // set up.
    UnlockPlotSystem::GetInstance().SetSceneManager(scene.Lock(), currentLevelType);
  }
}

// Changes the mode alone. The scene and level type keep their values, which are null and -1 after
// a Release.
void HUDManager::EnterRenovationScene() { sceneType = SceneType::RenovationScene; }

void HUDManager::Update() {
  HandleAnchorPointHUDChacheQueue();
  clearanceDue = true;
}

void HUDManager::UpdatePaused() { clearanceDue = true; }

// The step stays registered from OnMade on, so it is also called on frames when no map runs; the
// flag lets it through once for each frame in which Update or UpdatePaused ran.
void HUDManager::KeepClear() {
  if (!clearanceDue) return;
  clearanceDue = false;
  clearance->Update();
}

void HUDManager::KeepSignInView(const Ptr<HUDBase>& sign) { clearance->TrackSign(sign); }

void HUDManager::KeepSignsOff(BaseSprite& sprite) { clearance->KeepSignsOff(sprite); }
void HUDManager::KeepOff(int over, BaseSprite& sprite) { clearance->KeepOff(over, sprite); }
void HUDManager::OnChooseSprite(Ptr<BaseSprite> sprite) { clearance->Choose(sprite.Get()); }
void HUDManager::OnReleaseSprite() { clearance->Choose(nullptr); }

std::vector<Rect> HUDManager::ScreenParts() { return clearance ? clearance->ScreenParts() : std::vector<Rect>(); }

// Joins the world bounds of a widget's renderers into one box and projects two opposite corners of
// it through the main camera. Without a scene or a camera the result is empty.
std::vector<Rect> HUDManager::WidgetsOnScreen() const {
  std::vector<Rect> rects;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (sceneType == SceneType::None || !camera) return rects;
  const Rect screen{0, 0, platform::Screen::Size().x, platform::Screen::Size().y};
  const auto add = [&](const HUDBase& widget) {
    const Ref<platform::Node>& go = widget.HudObject();
    if (!widget.IsShowing() || !go || !go->ActiveInHierarchy()) return;
    std::optional<Rect> bounds;
    for (const Ref<platform::Renderer>& renderer : go->GetComponentsInChildren<platform::Renderer>()) {
      // The first renderer starts the box. Starting from an empty rectangle at the origin would
      // stretch each result towards the origin.
      bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
    }
    if (!bounds) return;
    const Vec2 low = camera->WorldToScreenPoint(Vec3(bounds->Min(), 0));
    const Vec2 high = camera->WorldToScreenPoint(Vec3(bounds->Max(), 0));
    // Sorted by component, so that the rectangle has a positive size even if the projection flips
    // an axis: corners (10, 90) and (40, 60) become (10, 60) and (40, 90).
    const Rect rect = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    // A widget partly off the screen is reported whole, not cut at the edge; one without area or
    // wholly outside is left out.
    if (rect.width > 0 && rect.height > 0 && rect.Overlaps(screen)) rects.push_back(rect);
  };
  for (const auto& [id, list] : spriteHUDs) {
    for (const Ptr<HUDBase>& widget : list) add(*widget);
  }
  for (const auto& [id, list] : puddleHUDs) {
    for (const Ptr<HUDBase>& widget : list) add(*widget);
  }
  for (const auto& [cell, view] : followPlotHUDs) add(*view);
  // A locked plot's sign, as "Clear the clouds", is a button over the map.
  if (clearance) {
    for (const Ref<HUDBase>& sign : clearance->Signs()) add(*sign);
  }
  return rects;
}

void HUDManager::Release() {
  // Set first: a show or hide that a widget dispatches while it is being destroyed is then dropped
  // by DispatchHUDMSG rather than filling the lists again.
  sceneType = SceneType::None;
  clearance->Release();
  clearanceDue = false;
  // Walks a copy, as do the loops below, because OnDestroy may call back and take a widget out of
  // the list being walked. The copy also keeps each widget alive through its own OnDestroy.
  for (const Ptr<HUDBase>& view : HUDList(anchorPointHUDs)) view->OnDestroy();
  anchorPointHUDs.clear();
  // Every pooled label and shown cloud stood at a position, and so has gone with the list above.
  idleLabels.clear();
  // GetCloudShowView registers a view before it has a node, so a cloud that was asked for but not
  // shown is in this map alone and has to be destroyed here.
  for (const auto& [id, view] : OrderedMap<int, Ptr<HUDBase>>(cloudShowViews)) {
    if (!view->HudObject()) view->OnDestroy();
  }
  cloudShowViews.Clear();
  for (const auto& [cell, view] : OrderedMap<Cell, Ptr<HUDViewBase>>(followPlotHUDs)) view->OnDestroy();
  followPlotHUDs.Clear();
  for (const auto& [id, list] : OrderedMap<int, HUDList>(spriteHUDs)) {
    for (const Ptr<HUDBase>& view : list) view->OnDestroy();
  }
  spriteHUDs.Clear();
  for (const auto& [id, list] : OrderedMap<int, HUDList>(puddleHUDs)) {
    for (const Ptr<HUDBase>& view : list) view->OnDestroy();
  }
  puddleHUDs.Clear();
  // No label of the map that was left may show on the next.
  labelQueues.Clear();
  sceneManager = nullptr;
  currentLevelType = -1;
  UnlockPlotSystem::GetInstance().Release();
  // Released but not reset: the next EnterLevelScene calls Init on the same objects.
  if (HUDBuildingManager_Heroic) HUDBuildingManager_Heroic->Release();
  if (HUDFellingManager_Heroic) HUDFellingManager_Heroic->Release();
}

// Dispatch.

void HUDManager::DispatchHUDMSG(bool isOpen, const Ptr<HUDModelBase>& model, const Ptr<HUDBase>& hudView) {
  if (sceneType == SceneType::None || !model) return;
  const HUDKind& kind = HUDKind::Of(model->hudType);
  if (sceneType == SceneType::LevelScene) {
    // A model made for the other scene fails this cast, and its request is dropped.
    const Ptr<HUDModel> level = model.As<HUDModel>();
    if (!level) return;
    if (isOpen) {
      ShowHUD(level, hudView);
      return;
    }
    // The first match decides: a model with both a sprite and a cell hides the sprite's widgets of
    // its kind and leaves the cell alone. The cell branch ignores the kind, since a cell holds one
    // widget. Floating labels match none of the branches and cannot be hidden by a message.
    if (level->sprite) {
      HideHUDView(level->sprite->SpriteID(), level->hudType);
      return;
    }
    if (level->HasCell()) {
      HideHUDView(level->coord);
      return;
    }
    if (level->hudType == HUDType::CloudShow) HideHUDView_CloudShow(level->int_1);
    return;
  }
  const Ptr<HUDModel_Renovation> renovation = model.As<HUDModel_Renovation>();
  if (!renovation) return;
  if (isOpen) {
    ShowHUD(renovation, hudView);
    return;
  }
  // Clouds are tested before ids, since their key is in int_1. Sprite and puddle ids count from 1,
  // so a spriteID below 1 means that the model is about no sprite.
  if (renovation->hudType == HUDType::CloudShow) {
    HideHUDView_CloudShow(renovation->int_1);
  } else if (renovation->spriteID >= 1) {
    HideHUDView(renovation->spriteID, renovation->hudType);
  } else if (kind.placement == HUDKind::Placement::RenovationArea) {
    HideHUDView_Puddle(renovation->puddleID, renovation->hudType);
  }
}

void HUDManager::ShowHUD(const Ptr<HUDModelBase>& model, const Ptr<HUDBase>& hudView) {
  const HUDKind& kind = HUDKind::Of(model->hudType);
  using Place = HUDKind::Placement;
  if (const Ptr<HUDModel> level = model.As<HUDModel>()) {
    switch (kind.placement) {
      case Place::Sprite: CreateOrRefresh_FollowSprite(level, kind.hideOtherHUD); return;
      case Place::Cell: CreateOrRefresh_FollowPlot(level); return;
      case Place::Position: {
        // A text sign is always handed its view; floating labels and clouds make one when none is given.
        Ptr<HUDBase> view = hudView;
        // A text sign that comes without a view is not shown at all.
        if (!view && kind.type != HUDType::TextSign) view = HUDKind::MakeView(kind.type);
        if (view) CreateHUD_Positoin(view, level);
        return;
      }
      default: return;
    }
  }
  if (const Ptr<HUDModel_Renovation> renovation = model.As<HUDModel_Renovation>()) {
    // The decoration scene's sprites are not on this map; only its areas take widgets here.
    if (kind.placement == Place::RenovationArea) CreateOrRefresh_FollowPuddle_Renovation(renovation, kind.hideOtherHUD);
  }
}

// Creation and placement.

Ref<platform::Node> HUDManager::GetHUDObject(HUDType hudType, const Ref<platform::Node>& parent) {
  // Null when the kind has no template or the copy could not be made. Callers go on with a null
  // node, so each tests it before placing or naming it.
  const std::string_view name = HUDKind::Of(hudType).templateName;
  if (name.empty()) return nullptr;
  const Ref<platform::Node> go = ResourceManager::GetInstance().Instantiate(name, parent);
  if (!go) return nullptr;
  // Puts the copy at its parent's origin, which is where a kind without a mount stays; callers
  // that need another place move it afterwards.
  go->SetLocalPosition(Vec3(0));
  go->SetName(name);
  return go;
}

// The order matters: the node must exist before it is placed, and StartAboveMarks comes after
// Refresh because it measures what the refresh has put there and lifts it from the position set
// here. Placing a reused label afresh also discards the lift of its last use.
void HUDManager::CreateHUD_Positoin(const Ptr<HUDBase>& hud, const Ptr<HUDModel>& model) {
  // A label from the idle pool still has its node, so it skips Init and makes no second copy.
  if (!hud->HudObject()) hud->Init(GetHUDObject(model->hudType));
  if (const Ref<platform::Node>& go = hud->HudObject()) go->SetPosition(model->pos);
  hud->Refresh(model);
  if (model->hudType != HUDType::CloudShow && !HUDKind::Of(model->hudType).keepClear) StartAboveMarks(*hud);
  if (HUDKind::Of(model->hudType).keepClear) clearance->Track(hud);
  // A pooled label comes back here each time it is used, but is listed once.
  if (std::ranges::find(anchorPointHUDs, hud) == anchorPointHUDs.end()) anchorPointHUDs.push_back(hud);
}

// Finds the least rise, by stepping from mark to mark, at which the label's box overlaps no
// showing widget of a yielding kind, then moves the node by it. The model's `pos` is left as it
// was.
void HUDManager::StartAboveMarks(HUDBase& label) {
  const Ref<platform::Node>& go = label.HudObject();
  if (!go || !go->ActiveInHierarchy()) return;
  const auto drawnBy = [](const platform::Node& node) {
    std::optional<Rect> area;
    for (const Ref<platform::Renderer>& renderer : node.GetComponentsInChildren<platform::Renderer>()) {
      // A disabled renderer draws nothing, so it must not enlarge the box and push labels higher
      // than needed.
      if (renderer->IsActiveAndEnabled()) area = area ? platform::Union(*area, renderer->Bounds()) : renderer->Bounds();
    }
    return area;
  };
  // Measured at its full size: it pops out from nothing.
  const Vec3 scale = go->LocalScale();
  go->SetLocalScale(Vec3(1));
  const std::optional<Rect> drawn = drawnBy(*go);
  go->SetLocalScale(scale);
  if (!drawn) return;
  std::vector<Rect> marks;
  for (const auto& [id, widgets] : spriteHUDs) {
    for (const Ptr<HUDBase>& widget : widgets) {
      if (!widget || !HUDKind::Of(widget->Kind()).yields || !widget->IsShowing()) continue;
      const Ref<platform::Node>& mark = widget->HudObject();
      if (!mark || !mark->ActiveInHierarchy()) continue;
      if (const std::optional<Rect> area = drawnBy(*mark)) marks.push_back(*area);
    }
  }
  // Each lift may bring the label onto another mark above the first.
  constexpr float kGap = 0.05f;
  // Measured from the label's first place, not added up. With the label at heights 0 to 1 and
  // marks above it at 0.5 to 1.5 and 1.6 to 2, the lift becomes 1.55, which meets the second mark,
  // then 2.05, which is clear.
  float lift = 0;
  // Ends because each pass that moves puts the label's bottom above the mark it met, and the lift
  // only grows: no mark can be met twice.
  for (bool moved = true; moved;) {
    moved = false;
    const Rect at{drawn->x, drawn->y + lift, drawn->width, drawn->height};
    for (const Rect& mark : marks) {
      if (!at.Overlaps(mark)) continue;
      lift = mark.Max().y - drawn->y + kGap;
      moved = true;
      break;
    }
  }
  if (lift > 0) go->SetPosition(go->Position() + Vec3(0, lift, 0));
}

void HUDManager::CreateOrRefresh_FollowSprite(const Ptr<HUDModel>& model, bool hideOtherHUD) {
  // Held for the whole method, so the sprite cannot go while its widget is built; a request for a
  // sprite already gone is dropped.
  const Ptr<BaseSprite> sprite = model->sprite.Lock();
  if (!sprite) return;
  const int id = sprite->SpriteID();
  // With hideOtherHUD, the sprite's other widgets are hidden during this search, so they are
  // already down when a new one is made below. A hidden widget of the kind is found too and used
  // again.
  if (const Ptr<HUDBase> match = FindKind(spriteHUDs.GetOrAdd(id), model->hudType, hideOtherHUD)) {
    match->Refresh(model);
    Notify(MSG_HUD_NOTIFYHUD_NEW_FOLLOW_SPRITE, id);
    return;
  }
  const Ptr<HUDBase> view = HUDKind::MakeView(model->hudType);
  if (!view) return;
  // Made as a child of the sprite's node, so it moves with the sprite without any work per frame.
  const Ref<platform::Node> go = GetHUDObject(model->hudType, sprite->SpriteSceneObject());
  if (go) {
    const std::string_view mount = HUDKind::Of(model->hudType).mount;
    // A countdown takes its offset from the model, even if its kind names a mount.
    if (model->hudType == HUDType::CountDown) {
      go->SetLocalPosition(model->pos);
    } else if (!mount.empty()) {
      go->SetLocalPosition(sprite->GetSpriteMount(mount));
    }
  }
  // Set before Init and Refresh, so that both can already read whose widget it is.
  view->spriteId = id;
  view->Init(go);
  view->Refresh(model);
  // Looked up afresh rather than kept from the search above: Init and Refresh run in between and
  // may change the map.
  spriteHUDs.GetOrAdd(id).push_back(view);
  const HUDKind& kind = HUDKind::Of(model->hudType);
  if (kind.keepClear || kind.yields || kind.underRising) clearance->Track(view);
  if (model->hudType == HUDType::GuidanceArrow) clearance->TrackArrow(view);
  // Sent after the widget is listed, so a listener that looks up the sprite's widgets finds it.
  Notify(MSG_HUD_NOTIFYHUD_NEW_FOLLOW_SPRITE, id);
}

void HUDManager::CreateOrRefresh_FollowPlot(const Ptr<HUDModel>& model) {
  if (!model->HasCell()) return;
  const Ptr<HUDViewBase> existing = followPlotHUDs.GetOr(model->coord);
  if (existing && existing->Kind() == model->hudType) {
    existing->Refresh(model);
    return;
  }
  // Made before the old widget is touched: when the kind gives no suitable view, the cell keeps
  // what it has. A cell holds one widget, so a different kind replaces it.
  const Ptr<HUDViewBase> view = HUDKind::MakeView(model->hudType).As<HUDViewBase>();
  if (!view) return;
  if (existing) existing->OnDestroy();
  const Ref<platform::Node> go = GetHUDObject(model->hudType);
  if (go) {
    go->SetPosition(GlobalGrid::ConvertCellToWorld(model->coord));
    // The cell (3, 7) names the node "(3, 7)", in place of the template's name.
    go->SetName(Format("({0}, {1})", model->coord.x, model->coord.y));
  }
  view->Init(go);
  view->Refresh(model);
  followPlotHUDs.Set(model->coord, view);
  if (HUDKind::Of(model->hudType).keepClear) clearance->Track(view);
}

void HUDManager::CreateOrRefresh_FollowPuddle_Renovation(const Ptr<HUDModel_Renovation>& model, bool hideOtherHUD) {
  if (model->puddleID < 1) return;
  if (const Ptr<HUDBase> match = FindKind(puddleHUDs.GetOrAdd(model->puddleID), model->hudType, hideOtherHUD)) {
    match->Refresh(model);
    return;
  }
  const Ptr<HUDBase> view = HUDKind::MakeView(model->hudType);
  if (!view) return;
  // Nothing here places the node: it stays at the origin unless the view's own Init or Refresh
  // moves it.
  const Ref<platform::Node> go = GetHUDObject(model->hudType);
  if (go) go->SetName(Format("Renovation_IconMark_Puddle_{0}", model->puddleID));
  view->Init(go);
  view->Refresh(model);
  puddleHUDs.GetOrAdd(model->puddleID).push_back(view);
}

// Floating labels.

void HUDManager::EnqueueData(Cell coord, const Ptr<HUDModel>& model, const Ptr<HUDBase>& view) {
  // The first label at a cell creates its queue with no lastShown, so it goes out at the next
  // Update without a wait.
  labelQueues.GetOrAdd(coord).waiting.emplace_back(model, view);
}

// Lets out at most one label per cell and call. Three labels queued at time 10.0 go out at 10.0,
// at the first frame from 10.45 on, and at least 0.45 after that one.
void HUDManager::HandleAnchorPointHUDChacheQueue() {
  const float now = platform::Clock::Time();
  std::vector<std::pair<Ptr<HUDModel>, Ptr<HUDBase>>> due;
  for (auto& [cell, queue] : labelQueues) {
    if (queue.waiting.empty()) continue;
    if (queue.lastShown && now < *queue.lastShown + LabelSpace) continue;
    due.push_back(queue.waiting.front());
    queue.waiting.pop_front();
    queue.lastShown = now;
  }
  std::vector<Cell> abandoned;
  for (const auto& [cell, queue] : labelQueues) {
    // A queue goes once nothing waits and more than 1.45 has passed since its last label. The
    // spacing is over by then, so forgetting lastShown cannot bring a later label too soon.
    if (queue.lastShown && now > *queue.lastShown + LabelSpace + LabelLinger && queue.waiting.empty()) {
      abandoned.push_back(cell);
    }
  }
  // Removed after the walk, since removing an entry inside it would disturb the iteration.
  for (const Cell cell : abandoned) labelQueues.Remove(cell);
  // Shown after the walk: a label that is shown may queue another.
  for (const auto& [model, view] : due) DispatchHUDMSG(true, model, view);
}

// Hands out the label that has been idle longest, or null when there is none and the caller needs
// a new view. The label stays in anchorPointHUDs while idle, so Release still destroys it.
Ptr<HUDBase> HUDManager::TakeIdleLabel() {
  if (idleLabels.empty()) return nullptr;
  Ptr<HUDBase> view = idleLabels.front();
  idleLabels.pop_front();
  return view;
}

void HUDManager::RecycleHUDIconText(HUDBase& hudView) {
  const Ptr<HUDModelBase>& model = hudView.Model();
  if (!model) return;
  // Cleared before the callback is set, so that the clearing cannot undo it.
  model->Release();
  // A weak reference: the view holds the model and the model holds the callback, so an owning
  // pointer here would close a circle and neither would be freed.
  const Ref<HUDBase> view = &hudView;
  model->OnHideCallback = {this, [this, view] {
                             const Ptr<HUDBase> label = view.Lock();
                             // A label that has died or lost its node is not pooled, as it could
                             // not be shown again as it is.
                             if (!label || !label->HudObject()) return;
                             // A label hidden twice must not be listed twice, or two later
                             // requests would be given the same view.
                             if (std::ranges::find(idleLabels, label) == idleLabels.end()) idleLabels.push_back(label);
                           }};
}

// Models and lookups.

template <class Model>
Ptr<Model> HUDManager::GetHUDModel_logic(int spriteID, HUDType hudType) {
  // Reuses the model inside the first widget of the kind, hidden or not. That widget's data is
  // wiped at once, so the caller has to fill the model before anything refreshes the widget. Null
  // means that the widget holds a model of another type.
  if (const HUDList* list = spriteHUDs.Find(spriteID)) {
    for (const Ptr<HUDBase>& view : *list) {
      if (view->Kind() != hudType) continue;
      const Ptr<Model> model = view->Model().As<Model>();
      if (!model) return nullptr;
      model->Release();
      // Written back after Release, so that the cleared model still says which sprite and kind it
      // belongs to.
      model->spriteID = spriteID;
      model->hudType = hudType;
      return model;
    }
  }
  const Ptr<Model> model = Make<Model>(hudType);
  model->spriteID = spriteID;
  return model;
}

Ptr<HUDModel> HUDManager::GetHUDModel(int spriteID, HUDType hudType) {
  return GetHUDModel_logic<HUDModel>(spriteID, hudType);
}

Ptr<HUDModel_Renovation> HUDManager::GetHUDModel_Renovation(int spriteID, HUDType hudType) {
  return GetHUDModel_logic<HUDModel_Renovation>(spriteID, hudType);
}

const HUDBase* HUDManager::SteadyWidget(int spriteID, HUDType hudType) const {
  if (sceneType != SceneType::LevelScene) return nullptr;
  const HUDList* list = spriteHUDs.Find(spriteID);
  if (!list) return nullptr;
  const HUDKind& kind = HUDKind::Of(hudType);
  // A kind that hides others is not steady while the list has a second widget, since a refresh
  // through dispatch would call OnHide on it.
  if (kind.placement != HUDKind::Placement::Sprite || (kind.hideOtherHUD && list->size() > 1)) return nullptr;
  const HUDBase* found = nullptr;
  for (const Ptr<HUDBase>& view : *list) {
    if (view->Kind() != hudType) continue;
    // With two of a kind, GetHUDModel fills the first one's model and the last one is refreshed.
    if (found) return nullptr;
    found = view.Get();
  }
  return found && found->RefreshKeeps(found->Model()) ? found : nullptr;
}

HUDManager::HUDList HUDManager::GetHUDBaseBySpriteID(int spriteID) const { return Snapshot(spriteHUDs.Find(spriteID)); }

// Returns the first of the kind, where the search made for a refresh returns the last; the two
// differ when a sprite has two of one kind.
Ptr<HUDBase> HUDManager::GetHUDBaseBySpriteID_HUDType(int spriteID, HUDType type) const {
  if (const HUDList* list = spriteHUDs.Find(spriteID)) {
    for (const Ptr<HUDBase>& view : *list) {
      if (view->Kind() == type) return view;
    }
  }
  return nullptr;
}

Ptr<HUDViewBase> HUDManager::GetHUDAtCell(Cell coord) const { return followPlotHUDs.GetOr(coord); }

Ptr<HUDBase> HUDManager::GetCloudShowView(int cloudShowId) {
  if (const Ptr<HUDBase>* found = cloudShowViews.Find(cloudShowId)) return *found;
  const Ptr<HUDBase> view = HUDKind::MakeView(HUDType::CloudShow);
  if (!view) return nullptr;
  // Given a model at once, so the caller can fill it before the cloud is shown. The node comes
  // later, when CreateHUD_Positoin first places the view.
  view->SetModel(Make<HUDModel>(HUDType::CloudShow));
  cloudShowViews.Add(cloudShowId, view);
  return view;
}

std::string_view HUDManager::GetHUDDefaultMount(HUDType type) { return HUDKind::Of(type).mount; }

bool HUDManager::IsTopMountTaken(int spriteID) const {
  for (const Ptr<HUDBase>& view : GetHUDBaseBySpriteID(spriteID)) {
    if (view->Kind() == HUDType::GuidanceArrow || !view->IsShowing()) continue;
    // Compares the mount set for the kind, not where the node stands, so a countdown placed by its
    // model's offset is still judged by its kind's mount.
    if (GetHUDDefaultMount(view->Kind()) == "top") return true;
  }
  return false;
}

// Hiding, showing, destroying.

void HUDManager::HideHUDView(int spriteId, HUDType hudType) {
  // GetHUDBaseBySpriteID returns a copy, so OnHide may change the sprite's list while this loop
  // runs.
  for (const Ptr<HUDBase>& view : GetHUDBaseBySpriteID(spriteId)) {
    if (hudType == HUDType::None || view->Kind() == hudType) view->OnHide();
  }
}

void HUDManager::HideHUDView(Cell coord) {
  if (const Ptr<HUDViewBase> view = followPlotHUDs.GetOr(coord)) view->OnHide();
}

void HUDManager::HideHUDView_Puddle(int puddleID, HUDType hudType) {
  for (const Ptr<HUDBase>& view : Snapshot(puddleHUDs.Find(puddleID))) {
    if (hudType == HUDType::None || view->Kind() == hudType) view->OnHide();
  }
}

void HUDManager::HideHUDView_CloudShow(int cloudShowId) {
  if (const Ptr<HUDBase> view = cloudShowViews.GetOr(cloudShowId)) view->OnHide();
}

void HUDManager::ShowHUDView(int spriteId, HUDType hudType) {
  for (const Ptr<HUDBase>& view : GetHUDBaseBySpriteID(spriteId)) {
    // Shows the widget again with the model it already holds, so it comes back with its last data,
    // or cleared if the model was wiped since.
    if (hudType == HUDType::None || view->Kind() == hudType) view->Refresh(view->Model());
  }
}

void HUDManager::TemporarilyHideAllActiveHUDs(bool show, int spriteId) {
  for (const Ptr<HUDBase>& view : GetHUDBaseBySpriteID(spriteId)) {
    // Applies in both directions: a call with `show` true reaches only widgets that still report
    // IsShowing, so the pair relies on Hide leaving that state alone, unlike a hide meant to last.
    if (!view->IsShowing()) continue;
    if (show) {
      view->Show();
    } else {
      view->Hide();
    }
  }
}

void HUDManager::DestroyHUDView(int spriteId) {
  for (const Ptr<HUDBase>& view : GetHUDBaseBySpriteID(spriteId)) view->OnDestroy();
}

void HUDManager::DestroyHUDsOfDeadSprite(int spriteId) {
  HUDList* list = spriteHUDs.Find(spriteId);
  if (!list) return;
  // Moved out before any OnDestroy runs, so a callback that asks for the dead sprite's widgets
  // finds none. The clear that follows matters, as a moved-from vector has no promised content;
  // the empty entry stays in the map.
  const HUDList dying = std::move(*list);
  list->clear();
  for (const Ptr<HUDBase>& view : dying) view->OnDestroy();
}

void HUDManager::DestroyHUDView(Cell coord) {
  const Ptr<HUDViewBase> view = followPlotHUDs.GetOr(coord);
  if (!view) return;
  // Taken out first, so that during OnDestroy the cell already counts as free; the local pointer
  // keeps the view alive until the end.
  followPlotHUDs.Remove(coord);
  view->OnDestroy();
}

void HUDManager::DestroyAnchorPointHUDView(HUDBase& view) {
  const auto found = std::ranges::find_if(anchorPointHUDs, [&](const Ptr<HUDBase>& each) { return each == &view; });
  if (found == anchorPointHUDs.end()) return;
  // The list may hold the last owner of the view; without this copy, the erase could free it
  // before OnDestroy is called. A view that is not listed is left alone.
  const Ptr<HUDBase> keep = *found;
  anchorPointHUDs.erase(found);
  keep->OnDestroy();
}

void HUDManager::OnLocalizationLuanguageChanged() {
  // Gathered into one separate list first, since a refresh may add or remove widgets in the
  // collections. Idle labels are in anchorPointHUDs too and so may come up twice, which repeats
  // the work with the same outcome.
  HUDList views(anchorPointHUDs);
  for (const auto& [cell, view] : followPlotHUDs) views.push_back(view);
  for (const auto& [id, list] : spriteHUDs) views.insert(views.end(), list.begin(), list.end());
  views.insert(views.end(), idleLabels.begin(), idleLabels.end());
  for (const Ptr<HUDBase>& view : views) {
    // A showing widget is refreshed from its model, so that text built from its data is made
    // again. Hidden ones skip this, as a refresh could bring them up, and get the localization
    // call alone.
    if (view->IsShowing()) view->Refresh(view->Model());
    view->RefreshLocalization();
  }
}

}  // namespace fern
