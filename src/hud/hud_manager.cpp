#include "hud/hud_manager.h"

#include <algorithm>
#include "assets/resource_manager.h"
#include "base/format.h"
#include "config/messages.h"
#include "config/table_row.h"
#include "homeland/renovation/abstract_renovation_sprite.h"
#include "hud/core/hud_kind.h"
#include "hud/core/hud_view_base.h"
#include "hud/handlers/hud_cell_handlers.h"
#include "hud/handlers/hud_label_handlers.h"
#include "hud/handlers/hud_production_handlers.h"
#include "hud/handlers/hud_sprite_handlers.h"
#include "hud/messages.h"
#include "map/global_grid.h"
#include "map/plots/unlock_plot_system.h"
#include "map/scene_manager.h"
#include "newhome/building/hud_building_heroic_manager.h"
#include "newhome/felling/hud_felling_heroic_manager.h"
#include "platform/app/clock.h"
#include "platform/scene/node.h"
#include "sprites/base_sprite.h"

namespace fern {
namespace {

using platform::Node;
using HUDList = HUDManager::HUDList;
using Placement = HUDKind::Placement;

constexpr float kLabelSpacing = 0.45f;  // seconds between two labels at one cell

HUDType KindOf(const Ptr<HUDBase>& hud) { return hud->Kind(); }

bool Matches(const HUDBase& hud, HUDType filter) { return filter == HUDType::None || hud.Kind() == filter; }

void HideMatching(const HUDList& huds, HUDType filter) {
  for (const auto& hud : huds) {
    if (Matches(*hud, filter)) hud->OnHide();
  }
}

// Shows the model in the target's widget of that kind, or in a new one, whose object `place` makes. False for a kind
// without a view class. The widgets' hooks may come back to the manager, so no list is held across them.
template <class Place>
bool CreateOrRefresh(OrderedMap<int, HUDList>& registry, int target, const Ptr<HUDModelBase>& model, Place place) {
  const HUDList huds = registry.GetOr(target);
  const auto existing = std::ranges::find(huds, model->hudType, KindOf);
  const bool isNew = existing == huds.end();
  const Ptr<HUDBase> view = isNew ? HUDKind::MakeView(model->hudType) : *existing;
  if (!view) return false;

  if (HUDKind::Of(model->hudType).hideOtherHUD) {
    for (const auto& other : huds) {
      if (other != view) other->OnHide();
    }
  }
  if (isNew) {
    view->Init(place());
    registry.GetOrAdd(target).push_back(view);
  }
  view->Refresh(model);
  return true;
}

}  // namespace

void HUDManager::OnMade() {
  handlers = {Make<HUDSpriteHandlers>(*this), Make<HUDCellHandlers>(*this), Make<HUDLabelHandlers>(*this),
              Make<HUDProductionHandlers>(*this)};
  subscriptions.Add(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE, {this, &HUDManager::OnLocalizationLuanguageChanged});
  HUDBuildingManager_Heroic = Make<HUDBuildingHeroicManager>();
  HUDFellingManager_Heroic = Make<HUDFellingHeroicManager>();
  HUDBuildingManager_Heroic->Init();
  HUDFellingManager_Heroic->Init();
}

void HUDManager::EnterLevelScene(const Ref<SceneManager>& scene) {
  sceneType = SceneType::LevelScene;
  HUDBuildingManager_Heroic->Init();
  HUDFellingManager_Heroic->Init();
  sceneManager = scene;
  currentLevelType = TableRow("table_level", scene->LevelID).Int("Type", 0);
  UnlockPlotSystem::GetInstance().SetSceneManager(scene.Lock());
}

void HUDManager::EnterRenovationScene() { sceneType = SceneType::RenovationScene; }

void HUDManager::Update() {
  const float now = platform::Clock::Time();
  for (const Cell coord : labelQueues.Keys()) {
    LabelQueue* queue = labelQueues.Find(coord);
    if (!queue || now < queue->nextTime) continue;
    if (queue->waiting.empty()) {
      labelQueues.Remove(coord);
      continue;
    }
    const auto [model, view] = queue->waiting.front();
    queue->waiting.pop_front();
    queue->nextTime = now + kLabelSpacing;
    DispatchHUDMSG(true, model, view);
  }
}

void HUDManager::Release() {
  const bool hadLevel = sceneType == SceneType::LevelScene;
  sceneType = SceneType::None;
  for (const auto& hud : std::exchange(anchorPointHUDs, {})) hud->OnDestroy();
  for (const Cell coord : followPlotHUDs.Keys()) DestroyHUDView(coord);
  for (const int spriteId : spriteHUDs.Keys()) DestroyHUDView(spriteId);
  for (const auto& [puddleId, huds] : std::exchange(puddleHUDs, {})) {
    for (const auto& hud : huds) hud->OnDestroy();
  }
  idleLabels.clear();
  cloudShowViews = {};
  labelQueues = {};

  sceneManager = nullptr;
  currentLevelType = -1;
  if (hadLevel) UnlockPlotSystem::GetInstance().ReleaseSceneManager();
  HUDBuildingManager_Heroic->Release();
  HUDFellingManager_Heroic->Release();
}

void HUDManager::DispatchHUDMSG(bool isOpen, const Ptr<HUDModelBase>& model, const Ptr<HUDViewBase>& hudView) {
  const bool fitsScene = (sceneType == SceneType::LevelScene && model.As<HUDModel>()) ||
                         (sceneType == SceneType::RenovationScene && model.As<HUDModel_Renovation>());
  if (!fitsScene) return;
  if (isOpen) return ShowHUD(model, hudView);
  HideHUD(model);
}

void HUDManager::ShowHUD(const Ptr<HUDModelBase>& model, const Ptr<HUDViewBase>& hudView) {
  const Placement placement = HUDKind::Of(model->hudType).placement;
  if (const auto onMap = model.As<HUDModel>()) {
    if (placement == Placement::Sprite) CreateOrRefresh_FollowSprite(onMap);
    if (placement == Placement::Cell) CreateOrRefresh_FollowPlot(onMap);
    if (placement == Placement::Position) {
      CreateHUD_Positoin(hudView ? hudView : HUDKind::MakeView(model->hudType).Cast<HUDViewBase>(), onMap);
    }
    return;
  }
  const auto inRenovation = model.As<HUDModel_Renovation>();
  if (placement == Placement::RenovationSprite) CreateOrRefresh_FollowSprite_Renovation(inRenovation);
  if (placement == Placement::RenovationArea) CreateOrRefresh_FollowPuddle_Renovation(inRenovation);
}

void HUDManager::HideHUD(const Ptr<HUDModelBase>& model) {
  if (const auto onMap = model.As<HUDModel>()) {
    if (onMap->sprite) return HideHUDView(onMap->sprite->SpriteID(), model->hudType);
    if (onMap->HasCell()) return HideHUDView(onMap->coord);
  }
  if (model->hudType == HUDType::CloudShow) return HideHUDView_CloudShow(model->int_1);

  const auto inRenovation = model.As<HUDModel_Renovation>();
  if (!inRenovation) return;
  if (model->spriteID >= 1) return HideHUDView(model->spriteID, model->hudType);
  if (model->hudType == HUDType::IconMarkFollowPuddle_Renovation) {
    HideHUDView_Puddle(inRenovation->puddleID, model->hudType);
  }
}

Ref<Node> HUDManager::GetHUDObject(HUDType hudType, const Ref<Node>& parent) {
  const std::string_view name = HUDKind::Of(hudType).templateName;
  const Ptr<Node> original = name.empty() ? nullptr : ResourceManager::GetInstance().LoadAssets<Node>(name);
  if (!original) return nullptr;
  const Ref<Node> copy = original->Clone(parent);
  copy->SetLocalPosition(Vec3(0));
  return copy;
}

void HUDManager::CreateOrRefresh_FollowSprite(const Ptr<HUDModel>& model) {
  const Ptr<BaseSprite> sprite = model->sprite.Lock();
  if (!sprite || !sprite->SpriteSceneObject()) return;
  const auto place = [&] {
    const Ref<Node> go = GetHUDObject(model->hudType, sprite->SpriteSceneObject());
    const std::string_view mount = GetHUDDefaultMount(model->hudType);
    if (model->hudType == HUDType::CountDown) {
      go->SetLocalPosition(model->pos);
    } else if (!mount.empty()) {
      go->SetLocalPosition(sprite->GetSpriteMount(mount));
    }
    return go;
  };
  if (!CreateOrRefresh(spriteHUDs, sprite->SpriteID(), model, place)) return;
  Notify(MSG_HUD_NOTIFYHUD_NEW_FOLLOW_SPRITE, sprite->SpriteID());
}

void HUDManager::CreateOrRefresh_FollowSprite_Renovation(const Ptr<HUDModel_Renovation>& model) {
  const auto sprite = HUDHandlers::GetRenovationSprite(model->spriteID);
  if (!sprite) return;
  const auto place = [&] {
    const Ref<Node> graphic = sprite->GraphicObject();
    const Ref<Node> go = GetHUDObject(model->hudType, graphic ? graphic : sprite->SpriteSceneObject());
    go->SetLocalPosition(sprite->GetMountLocalPosition(GetHUDDefaultMount(model->hudType)));
    return go;
  };
  if (!CreateOrRefresh(spriteHUDs, sprite->SpriteID(), model, place)) return;
  Notify(MSG_HUD_NOTIFYHUD_NEW_FOLLOW_SPRITE, sprite->SpriteID());
}

void HUDManager::CreateOrRefresh_FollowPuddle_Renovation(const Ptr<HUDModel_Renovation>& model) {
  if (model->puddleID < 1) return;
  CreateOrRefresh(puddleHUDs, model->puddleID, model, [&] {
    const Ref<Node> go = GetHUDObject(model->hudType);
    go->SetName(Format("Renovation_IconMark_Puddle_{0}", model->puddleID));
    return go;
  });
}

void HUDManager::CreateOrRefresh_FollowPlot(const Ptr<HUDModel>& model) {
  if (!model->HasCell()) return;
  const Cell coord = model->coord;
  const Ptr<HUDViewBase> existing = GetHUDAtCell(coord);
  if (existing && existing->Kind() == model->hudType) return existing->Refresh(model);

  const auto view = HUDKind::MakeView(model->hudType).Cast<HUDViewBase>();
  if (!view) return;
  DestroyHUDView(coord);
  const Ref<Node> go = GetHUDObject(model->hudType);
  go->SetName(Format("({0}, {1})", coord.x, coord.y));
  go->SetPosition(GlobalGrid::ConvertCellToWorld(coord));
  view->Init(go);
  followPlotHUDs.Set(coord, view);
  view->Refresh(model);
}

void HUDManager::CreateHUD_Positoin(const Ptr<HUDViewBase>& hud, const Ptr<HUDModel>& model) {
  if (!hud) return;
  if (!hud->HudObject()) {
    hud->Init(GetHUDObject(model->hudType));
    anchorPointHUDs.push_back(hud);
  }
  hud->HudObject()->SetPosition(model->pos);
  hud->Refresh(model);
}

template <class Model>
Ptr<Model> HUDManager::GetHUDModel_logic(int spriteID, HUDType hudType) {
  const Ptr<HUDBase> hud = GetHUDBaseBySpriteID_HUDType(spriteID, hudType);
  Ptr<Model> model = hud ? hud->Model().As<Model>() : nullptr;
  if (!model) model = Make<Model>();
  model->Release();
  model->spriteID = spriteID;
  model->hudType = hudType;
  return model;
}

Ptr<HUDModel> HUDManager::GetHUDModel(int spriteID, HUDType hudType) {
  return GetHUDModel_logic<HUDModel>(spriteID, hudType);
}

Ptr<HUDModel_Renovation> HUDManager::GetHUDModel_Renovation(int spriteID, HUDType hudType) {
  return GetHUDModel_logic<HUDModel_Renovation>(spriteID, hudType);
}

void HUDManager::EnqueueData(Cell coord, const Ptr<HUDModel>& model, const Ptr<HUDViewBase>& view) {
  if (sceneType == SceneType::LevelScene) labelQueues.GetOrAdd(coord).waiting.emplace_back(model, view);
}

Ptr<HUDViewBase> HUDManager::TakeIdleLabel() {
  if (idleLabels.empty()) return nullptr;
  const Ptr<HUDViewBase> label = idleLabels.front();
  idleLabels.pop_front();
  return label;
}

void HUDManager::RecycleHUDIconText(HUDViewBase& hudView) {
  hudView.Model()->Release();
  hudView.Model()->OnHideCallback = {&hudView, [this, view = &hudView] { idleLabels.emplace_back(view); }};
}

HUDList HUDManager::GetHUDBaseBySpriteID(int spriteID) const { return spriteHUDs.GetOr(spriteID); }

Ptr<HUDBase> HUDManager::GetHUDBaseBySpriteID_HUDType(int spriteID, HUDType type) const {
  const HUDList* huds = spriteHUDs.Find(spriteID);
  if (!huds) return nullptr;
  const auto found = std::ranges::find(*huds, type, KindOf);
  return found == huds->end() ? nullptr : *found;
}

Ptr<HUDViewBase> HUDManager::GetHUDAtCell(Cell coord) const { return followPlotHUDs.GetOr(coord); }

Ptr<HUDViewBase> HUDManager::GetCloudShowView(int cloudShowId) {
  if (const auto* known = cloudShowViews.Find(cloudShowId)) return *known;
  const auto view = HUDKind::MakeView(HUDType::CloudShow).Cast<HUDViewBase>();
  if (!view) return nullptr;
  view->SetModel(Make<HUDModel>(HUDType::CloudShow));
  return cloudShowViews.Set(cloudShowId, view);
}

std::string_view HUDManager::GetHUDDefaultMount(HUDType type) { return HUDKind::Of(type).mount; }

bool HUDManager::IsTopMountTaken(int spriteID) const {
  const HUDList* huds = spriteHUDs.Find(spriteID);
  return huds && std::ranges::any_of(*huds, [](const Ptr<HUDBase>& hud) {
           return hud->IsShowing() && hud->Kind() != HUDType::GuidanceArrow && GetHUDDefaultMount(hud->Kind()) == "top";
         });
}

void HUDManager::HideHUDView(int spriteId, HUDType hudType) { HideMatching(spriteHUDs.GetOr(spriteId), hudType); }

void HUDManager::HideHUDView(Cell coord) {
  if (const auto hud = GetHUDAtCell(coord)) hud->OnHide();
}

void HUDManager::HideHUDView_Puddle(int puddleID, HUDType hudType) { HideMatching(puddleHUDs.GetOr(puddleID), hudType); }

void HUDManager::HideHUDView_CloudShow(int cloudShowId) {
  if (const auto hud = cloudShowViews.GetOr(cloudShowId)) hud->OnHide();
}

void HUDManager::ShowHUDView(int spriteId, HUDType hudType) {
  for (const auto& hud : GetHUDBaseBySpriteID(spriteId)) {
    if (Matches(*hud, hudType) && hud->HudObject()) hud->Refresh(hud->Model());
  }
}

void HUDManager::TemporarilyHideAllActiveHUDs(bool show, int spriteId) {
  for (const auto& hud : GetHUDBaseBySpriteID(spriteId)) {
    if (hud->IsShowing()) show ? hud->Show() : hud->Hide();
  }
}

void HUDManager::DestroyHUDView(int spriteId) {
  const HUDList huds = GetHUDBaseBySpriteID(spriteId);
  spriteHUDs.Remove(spriteId);
  for (const auto& hud : huds) hud->OnDestroy();
}

void HUDManager::DestroyHUDView(Cell coord) {
  const Ptr<HUDViewBase> hud = GetHUDAtCell(coord);
  followPlotHUDs.Remove(coord);
  if (hud) hud->OnDestroy();
}

void HUDManager::DestroyAnchorPointHUDView(HUDViewBase& view) {
  if (std::erase(anchorPointHUDs, static_cast<HUDBase*>(&view)) > 0) view.OnDestroy();
}

void HUDManager::OnLocalizationLuanguageChanged() {
  HUDList huds = anchorPointHUDs;
  for (const auto& [coord, hud] : followPlotHUDs) huds.push_back(hud);
  for (const auto& [spriteId, list] : spriteHUDs) huds.insert(huds.end(), list.begin(), list.end());
  for (const auto& hud : huds) {
    if (!hud->HudObject()) continue;
    if (hud->IsShowing()) hud->Refresh(hud->Model());
    hud->RefreshLocalization();
  }
}

}  // namespace fern
