#include <algorithm>
#include <tuple>

#include "account/notifications/notification_push_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ai/messages.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/levels/level_config.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/features/system_event.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "core/sound/sound_manager.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_kind.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "hud/parts/hud_button.h"
#include "illustration/messages.h"
#include "level/game_level_event.h"
#include "level/level_persistent_controller.h"
#include "level/level_system.h"
#include "level/messages.h"
#include "map/asset/level_configuration.h"
#include "map/camera/camera_controller.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/healing/beleaguer_logic.h"
#include "map/input/choose_target.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/plots/group_hud.h"
#include "map/plots/group_logic.h"
#include "map/plots/preview_logic.h"
#include "map/plots/unlock_helper.h"
#include "map/plots/views/hud_unlock_plot.h"
#include "map/scene_manager.h"
#include "merge/normal_article.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/save_soon.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "progression/messages.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "sprites/sprite_tag.h"
#include "tutorial/messages.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_dialog_box_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr std::string_view kGroupTable = "table_level_cloudgroup";
// How far from its middle the view shows a plot that has just opened, in world units.
constexpr Vec2 kOpenedReach(2, 1.5f);
// Round a point that the camera went to look at, what is to stand clear of the interface.
constexpr Vec2 kFocusedReach(1, 0.75f);
// How near, in pixels, a task's row to come may stand to a customer before the view brings the customer clear of it.
constexpr float kRowClearance = 12;

// What a tap on the widget can do now: open the plot, or offer it for its price.
bool OffersOpening(UnlockPlotState state) {
  switch (state) {
    case UnlockPlotState::UNLOCK_BUTTON:
    case UnlockPlotState::UNLOCK_WITH_POPUP:
    case UnlockPlotState::UNLOCK_WITH_OUTPOST:
    case UnlockPlotState::MAGIC_SATISFIED:
    case UnlockPlotState::UNLOCK_WITH_MONEY: return true;
    default: return false;
  }
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// Round all that the node and those under it draw, in the world.
std::optional<Rect> DrawnArea(const platform::Node& node) {
  std::optional<Rect> area;
  for (const Ref<platform::Renderer>& renderer : node.GetComponentsInChildren<platform::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const Rect bounds = renderer->Bounds();
    area = area ? Union(*area, bounds) : bounds;
  }
  return area;
}

// The same, but a creature drawn by its skeleton is where its pose stands rather than the room its skeleton keeps to
// move in, some four times its size each way.
std::optional<Rect> PoseArea(const platform::Node& node) {
  std::optional<Rect> area;
  for (const Ref<platform::Renderer>& renderer : node.GetComponentsInChildren<platform::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const auto* skeleton = dynamic_cast<const platform::SkeletonRenderer*>(renderer.Get());
    const Rect bounds =
        skeleton ? platform::Affine::FromMatrix(skeleton->GetNode().LocalToWorld()).Apply(skeleton->SetupBounds())
                 : renderer->Bounds();
    area = area ? Union(*area, bounds) : bounds;
  }
  return area;
}

}  // namespace

void GameLevelEvent::BindPlots() {
  busListeners.Add(MSG_MAP_PREVIEW_NEXT_GROUP, {this, &GameLevelEvent::OnPreviewNextGroup});
  busListeners.Add(MSG_COIN_MODIFY_VALUE, {this, &GameLevelEvent::OnCoinModify});
  busListeners.Add(MSG_COIN_EVOLUTION_VALUE, {this, &GameLevelEvent::OnCoinEvolution});
  busListeners.Add(MSG_HEROIC_INSTANCE_LEVEL_CHANGED, {this, &GameLevelEvent::OnHeroInstanceLevelChanged});
  busListeners.Add(MSG_ILLUSTRACTION_OWNED, {this, &GameLevelEvent::OnIllustractionOwned});
  busListeners.Add(MSG_LOP_ALL_OVER, {this, &GameLevelEvent::OnArticleLopAllOver});
  busListeners.Add(MSG_PETSEDEN_LEVEL_CHANGED, {this, &GameLevelEvent::PetsLevelChanged});
}

void GameLevelEvent::OnCellUnlock(Cell cell) {
  if (levelSystem) levelSystem->OnCellUnlock(cell);
}

MapLogic& GameLevelEvent::Logic() const { return *sceneMgr->map->logic; }

// Every opening of a plot comes this way, whatever opened it.
void GameLevelEvent::OnMapGroupUnlock(int groupId) {
  LevelPersistentController* save = DataController();
  if (!save || !sceneMgr || !sceneMgr->map) return;
  if (save->IsUnlocked(groupId)) {
    return Logger::LogError(Format("Already Unlocked {0}, Can NOT be unlocked Once More", groupId));
  }
  Logic().Unlock(groupId);
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::OPEN_CLOUD, groupId, 0);
  Notify(MSG_SYSTEM_EVENT, SystemConditionType::UNLOCK_LEVEL_GROUP, SMValue{levelId, groupId});
  Notify(MSG_BI_EVENT, std::string("land_unlock"),
         BIParameters{{"levelid", Format("{0}", levelId)}, {"landid", Format("{0}", groupId)}});

  const std::string& row = Logic().levelConfig->group.GetTableId(groupId);
  const auto cell = [&row](std::string_view column) {
    return row.empty() ? MaybeText() : TableDatas::GetData(kGroupTable, row, column);
  };
  SoundManager::GetInstance().PlayOneshotSound(cell("UnlockSound"));
  NotificationPushSystem::GetInstance().UnlockGroup(levelId, groupId);

  const int coin = TryParseInt(cell("RewardCoinType")).value_or(0);
  const int amount = TryParseInt(cell("RewardCoinNumber")).value_or(0);
  if (coin > 0 && amount > 0) {
    const Vec3 centre(TryParseFloat(cell("CenterX")).value_or(0), TryParseFloat(cell("CenterY")).value_or(0), 0);
    const Ref<platform::Camera> camera = platform::Camera::Main();
    const Vec3 from = camera ? camera->WorldToScreenPoint(centre) : Vec3(0);
    Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, int64_t{coin}, amount, from, Action<float>());
    CoinHelper::OperationNumber(coin, amount, MonitorOperation::Plus, BI::ObtainPath::新家园_解锁云);
  }
  CureBeleaguers();
  Notify(MSG_MAP_NOTIFY_ON_CELL_UNLOCKED, levelId, groupId);
  // A new shore is a change of the map that the player sees at once, not to be undone by a kill before the next save.
  SaveSoon();
  if (const std::string story = OrEmpty(cell("WindowPlot")); !story.empty()) {
    UIManager::GetInstance().Open(UIDefine::UIDialogBoxView, Make<UIDialogBoxModel>(story, true));
  }
  FramePlot(groupId);
}

std::vector<int> GameLevelEvent::PlotsInReach() const {
  std::vector<int> plots;
  if (!sceneMgr || !sceneMgr->map) return plots;
  const GroupHud& signs = *Logic().groupLogic->hud;
  for (const int groupId : signs.Plots()) {
    const Ptr<HUDUnlockPlot> sign = signs.GetHud(groupId);
    if (sign && OffersOpening(sign->State())) plots.push_back(groupId);
  }
  return plots;
}

// The widgets of the plots that a level, a currency or a preview has just brought within reach, the first in the
// order of opening and those near enough to it to be seen together. Not while the camera goes to show the player what
// the same change brought (a plot seen through its clouds for the first time): that view is framed once it arrives.
void GameLevelEvent::FrameNewlyInReach(const std::vector<int>& before) {
  if (!cameraController || cameraController->Focusing()) return;
  std::vector<int> reached;
  for (const int groupId : PlotsInReach()) {
    if (std::ranges::find(before, groupId) == before.end()) reached.push_back(groupId);
  }
  if (reached.empty()) return;
  const GroupConfig& groups = Logic().levelConfig->group;
  std::ranges::sort(reached, {}, [&groups](int groupId) { return std::pair(groups.GetOrder(groupId), groupId); });
  cameraController->FrameAside({this, [this, reached]() {
                                  std::vector<Rect> signs;
                                  if (!sceneMgr || !sceneMgr->map) return signs;
                                  const std::vector<int> still = PlotsInReach();
                                  for (const int groupId : reached) {
                                    if (std::ranges::find(still, groupId) == still.end()) continue;
                                    const Ptr<HUDUnlockPlot> sign = Logic().groupLogic->hud->GetHud(groupId);
                                    if (const std::optional<Rect> drawn =
                                            sign ? DrawnArea(*sign->HudObject()) : std::nullopt)
                                      signs.push_back(*drawn);
                                  }
                                  return signs;
                                }});
}

// What a plot that has just opened shows the player: its build sites with their widgets (the Build bubble, the
// timer) first; then its middle, where its widget stood and where the camera looks at it; then everything that stands
// on it, with its widgets, the nearest to the middle first, as many as can be seen together. With no build site, the
// middle comes first. Of the pans that show as much, the one that hides the least of what the player saw in the clear
// before it, such as the home's helpers beside the new shore on a small window. The view is taken behind the new
// task's card or the story that the plot brings, so that it stands still once they are put away.
void GameLevelEvent::FramePlot(int groupId) {
  if (!cameraController) return;
  cameraController->FrameBehindWindows(
      {this,
       [this, groupId]() {
         std::vector<Rect> parts;
         if (!sceneMgr || !sceneMgr->map) return parts;
         const GroupConfig& groups = Logic().levelConfig->group;
         const Vec2 centre(groups.GetGroupPosition(groupId));
         const Rect middle = Rect::FromCorners(centre - kOpenedReach, centre + kOpenedReach);
         std::optional<Rect> sites;
         std::vector<Rect> others;
         const std::vector<Cell>& cells = groups.GetCoordinate(groupId);
         const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
         for (const Ptr<BaseSprite>& sprite : sprites ? sprites->GetAllSprites() : std::vector<Ptr<BaseSprite>>()) {
           if (std::ranges::find(cells, sprite->Coordinate()) == cells.end()) continue;
           // A creature by where its figure stands, not by the room its skeleton keeps to move in.
           std::optional<Rect> shown;
           if (const Ref<platform::Node>& node = sprite->SpriteSceneObject(); node && node->ActiveInHierarchy())
             shown = PoseArea(*node);
           bool building = false;
           for (const Ptr<HUDBase>& widget : HUDManager::GetInstance().GetHUDBaseBySpriteID(sprite->SpriteID())) {
             const Ref<platform::Node>& go = widget ? widget->HudObject() : nullptr;
             if (!go || !widget->IsShowing() || !go->ActiveInHierarchy()) continue;
             const std::optional<Rect> drawn = DrawnArea(*go);
             if (!drawn) continue;
             shown = shown ? Union(*shown, *drawn) : *drawn;
             switch (widget->Kind()) {
               case HUDType::Building:
               case HUDType::BuildingPanel_Heroic:
               case HUDType::BuildingMark_Heroic:
               case HUDType::BuildingCD_Heroic:
               case HUDType::BuildingTipsMark_Heroic: building = true; break;
               default: break;
             }
           }
           if (!shown) continue;
           if (building) {
             sites = sites ? Union(*sites, *shown) : *shown;
           } else {
             others.push_back(*shown);
           }
         }
         std::ranges::sort(others, {}, [centre](const Rect& other) {
           return std::tuple(SqrLength(other.Center() - centre), other.x, other.y);
         });
         if (sites) parts.push_back(*sites);
         parts.push_back(middle);
         parts.insert(parts.end(), others.begin(), others.end());
         return parts;
       }},
      {this, [this]() { return PlacesInReach(); }});
}

// The new task's card brings rows into the task column down the left, whose counts take a press, so that a customer
// under them could not be tapped: behind the card the view brings the customers in sight that the rows to come would
// stand over, each with its wish, clear of them and of the other buttons, the one nearest the column first. Nothing
// moves for a customer where no row comes, though it stands under another button: the view stays where the player
// left it. Nor does it move while the camera is already framing what the player has just opened, such as a shore with
// its build site.
void GameLevelEvent::FrameCustomersBesideNewTasks(const std::string& view) {
  if (view != UIDefine::UINewHomeCreateTaskView || !cameraController || cameraController->Framing()) return;
  const auto customers = [this]() {
    std::vector<Rect> parts;
    const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
    const Ref<platform::Camera> camera = platform::Camera::Main();
    if (!sceneMgr || !sceneMgr->map || !sprites || !camera) return parts;
    const std::vector<Rect> room = CameraController::RoomToCome();
    if (room.empty()) return parts;
    const Rect screen{0, 0, platform::Screen::Size().x, platform::Screen::Size().y};
    // Where a row would stand over a customer or its wish, or so near it that a finger aimed at one meets the other.
    const auto underARow = [&](const Rect& world) {
      const Vec2 low(camera->WorldToScreenPoint(Vec3(world.Min(), 0)));
      const Vec2 high(camera->WorldToScreenPoint(Vec3(world.Max(), 0)));
      const Rect seen =
          Rect::FromCorners(glm::min(low, high) - Vec2(kRowClearance), glm::max(low, high) + Vec2(kRowClearance));
      return std::ranges::any_of(room, [&](const Rect& row) { return row.Overlaps(seen); });
    };
    for (const Ptr<BaseSprite>& sprite : sprites->GetAllSprites()) {
      const Ptr<NormalArticle> customer = sprites->GetSprite<NormalArticle>(sprite->SpriteID());
      if (!customer || !customer->HasFunction(GameConstants::ARTICLE_FUNCTION_SPINE_ORDER)) continue;
      // Where its figure stands: the room its skeleton keeps to move in is so much larger that no place clear of the
      // buttons would hold it, and the view would jump to put the customer in the middle.
      const Ref<platform::Node>& node = customer->SpriteSceneObject();
      std::optional<Rect> shown = node && node->ActiveInHierarchy() ? PoseArea(*node) : std::nullopt;
      if (!shown || !screen.Contains(Vec2(camera->WorldToScreenPoint(Vec3(shown->Center(), 0))))) continue;
      const Ptr<HUDBase> wish =
          HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(customer->SpriteID(), HUDType::IconMark_Heroic);
      const Ref<platform::Node> go = wish && wish->IsShowing() ? wish->HudObject() : nullptr;
      if (const std::optional<Rect> drawn = go && go->ActiveInHierarchy() ? DrawnArea(*go) : std::nullopt)
        shown = Union(*shown, *drawn);
      if (underARow(*shown)) parts.push_back(*shown);
    }
    std::ranges::sort(parts, {}, [](const Rect& part) { return std::pair(part.x, part.y); });
    return parts;
  };
  if (customers().empty()) return;
  cameraController->FrameBehindWindows({this, customers}, {this, [this]() { return PlacesInReach(); }});
}

namespace {

// A card to act on over a sprite, as a tree's with its Fell button: it came up clear of the buttons, where the player
// has seen it.
bool CardToActOn(const HUDBase& widget) {
  const Ref<platform::Node>& go = widget.HudObject();
  if (!go || !widget.IsShowing() || !go->ActiveInHierarchy() || !HUDKind::Of(widget.Kind()).keepClear) return false;
  return std::ranges::any_of(go->GetComponentsInChildren<HUDButton>(),
                             [](const Ref<HUDButton>& button) { return button->GetNode().ActiveInHierarchy(); });
}

}  // namespace

// What a focus move went to look at: the sprite as drawn with the widgets over it (the arrow that points at it, its
// wish), or the ground round the point, clear of the buttons; then, where both fit, the sprite `beside` it with its
// words, as the customer who asks for a tap on the dish it was served; that view is taken behind the windows that lie
// over the map, as the order screen, so that the dish stands still once they are put away. Where the focus left it
// clear, the view stays as it is: the player has seen it there and reaches for it, and a slide then would take it from
// under the finger. So it does while a card to act on shows over the sprite, wherever the sprite stands: the player
// reaches for the card's button.
void GameLevelEvent::FrameFocused(int spriteID, Vec2 position, int beside, FrameWay way) {
  if (!cameraController) return;
  if (way != FrameWay::WhileChosen && Tutorial::GetInstance().InTutorial()) return;
  // The sprite beside, drawn where it stands, with its words.
  const auto besides = [this, beside]() -> std::optional<Rect> {
    const Ptr<BaseSprite> sprite = beside != kNoSprite && spriteMgr ? spriteMgr->GetSprite(beside) : nullptr;
    const Ref<platform::Node> node = sprite ? sprite->SpriteSceneObject() : nullptr;
    if (!node || !node->ActiveInHierarchy()) return std::nullopt;
    std::optional<Rect> drawn = PoseArea(*node);
    if (!drawn) return std::nullopt;
    const Ptr<HUDBase> words = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(beside, HUDType::PureText);
    const Ref<platform::Node> go = words && words->IsShowing() ? words->HudObject() : nullptr;
    if (const std::optional<Rect> said = go && go->ActiveInHierarchy() ? DrawnArea(*go) : std::nullopt)
      drawn = Union(*drawn, *said);
    return drawn;
  };
  const CameraController::Area area{
      this, [this, spriteID, position, besides, way]() -> std::vector<Rect> {
        if (!sceneMgr || !sceneMgr->map) return {};
        if (way == FrameWay::WhileChosen && framedChoice != spriteID) return {};
        Vec2 at = position;
        if (spriteID != kNoSprite) {
          const Ptr<BaseSprite> sprite = spriteMgr ? spriteMgr->GetSprite(spriteID) : nullptr;
          if (!sprite) return {};
          const Ref<platform::Node>& node = sprite->SpriteSceneObject();
          if (node && node->ActiveInHierarchy()) {
            const HUDManager::HUDList widgets = HUDManager::GetInstance().GetHUDBaseBySpriteID(spriteID);
            if (std::ranges::any_of(widgets, [](const Ptr<HUDBase>& widget) { return widget && CardToActOn(*widget); }))
              return {};
            if (std::optional<Rect> drawn = DrawnArea(*node)) {
              for (const Ptr<HUDBase>& widget : widgets) {
                const Ref<platform::Node>& go = widget ? widget->HudObject() : nullptr;
                if (!go || !widget->IsShowing() || !go->ActiveInHierarchy()) continue;
                if (widget->Kind() != HUDType::GuidanceArrow && widget->Kind() != HUDType::IconMark_Heroic) continue;
                if (const std::optional<Rect> over = DrawnArea(*go)) drawn = Union(*drawn, *over);
              }
              std::vector<Rect> parts{*drawn};
              if (const std::optional<Rect> other = besides()) parts.push_back(*other);
              return parts;
            }
          }
          at = Vec2(sprite->Position());
        }
        return {Rect::FromCorners(at - kFocusedReach, at + kFocusedReach)};
      }};
  const CameraController::Points sight{this, [this]() { return PlacesInReach(); }};
  if (way == FrameWay::BehindWindows) return cameraController->FrameBehindWindows(area, sight);
  cameraController->Frame(area, sight);
}

namespace {

// A widget that shows the player something to act on: a site's build and its timer, a creature's work, a customer's
// order, a timer with its finish button, a panel or a label to tap.
bool ActedOn(HUDType kind) {
  switch (kind) {
    case HUDType::Building:
    case HUDType::BuildingPanel_Heroic:
    case HUDType::BuildingMark_Heroic:
    case HUDType::BuildingCD_Heroic:
    case HUDType::BuildingTipsMark_Heroic:
    case HUDType::Collecting:
    case HUDType::Hero: return true;
    default: return HUDKind::Of(kind).keepClear || HUDKind::Of(kind).yields;
  }
}

}  // namespace

bool GameLevelEvent::LeftByABuild(int tableId) const {
  if (!leftByBuilds) {
    std::vector<int> ids;
    for (const TableRow& row : TableRow::All("table_article")) {
      for (const char* column : {"BuildId", "ConstructNewArticle"}) {
        if (const int built = row.Int(column, -1); built > 0) ids.push_back(built);
      }
    }
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    leftByBuilds = std::move(ids);
  }
  return std::ranges::binary_search(*leftByBuilds, tableId);
}

// The middles of what stands on open ground, and of the widgets over it, where the player reaches for them; a sprite
// with a widget to act on, and its widgets, are acted on, and so is a building that the player has had built (a
// cottage on its plot): what it brings, a task that counts it, is what the player turns to next.
std::vector<CameraController::Place> GameLevelEvent::PlacesInReach() const {
  std::vector<CameraController::Place> places;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sceneMgr || !sceneMgr->map || !sprites) return places;
  for (const Ptr<BaseSprite>& sprite : sprites->GetAllSprites()) {
    const CellProxy* cell = Logic().GetCell(sprite->Coordinate());
    if (!cell) continue;
    const CellState state = cell->State();
    if (state == CellState::Locked || state == CellState::Null || state == CellState::Uninit) continue;
    const size_t first = places.size();
    bool acted = LeftByABuild(sprite->TableID());
    if (const Ref<platform::Node>& node = sprite->SpriteSceneObject(); node && node->ActiveInHierarchy()) {
      if (const std::optional<Rect> drawn = DrawnArea(*node)) places.push_back({drawn->Center()});
    }
    for (const Ptr<HUDBase>& widget : HUDManager::GetInstance().GetHUDBaseBySpriteID(sprite->SpriteID())) {
      const Ref<platform::Node>& go = widget ? widget->HudObject() : nullptr;
      if (!go || !widget->IsShowing() || !go->ActiveInHierarchy()) continue;
      if (const std::optional<Rect> drawn = DrawnArea(*go)) {
        places.push_back({drawn->Center()});
        acted = acted || ActedOn(widget->Kind());
      }
    }
    for (size_t place = first; place < places.size(); ++place) places[place].acted = acted;
  }
  return places;
}

// The ground shows each cell's state, the plots within reach are seen through or get their widgets, and besieged
// cells beside healthy ground are freed.
void GameLevelEvent::OnStartLevel() {
  if (!sceneMgr || !sceneMgr->map || !DataController()) return;
  for (const auto& [cell, proxy] : DataController()->proxyDict) sceneMgr->map->Purify(cell, proxy->State());
  SetIncidentFactor();
  Logic().OnStartLevel();
  CureBeleaguers();
}

void GameLevelEvent::CureBeleaguers() {
  if (!sceneMgr || !sceneMgr->map || !treasureMediator) return;
  Logic().beleaguerLogic->CureBeleaguers(Logic(), *treasureMediator);
}

// A tap on bare ground tells a locked plot to explain itself.
void GameLevelEvent::OnTouchedMapCell(Cell cell, platform::Node* touched) {
  if (!sceneMgr || !sceneMgr->map) return;
  const CellProxy* model = Logic().GetCell(cell);
  if (!model) return;
  const bool bare = !touched || !touched->GetComponentInParent<SpriteTag>();
  if (bare) {
    Notify(MSG_GAME_CLICKMAP, cell, model);
    Logic().previewLogic->OnClick(model->config.groupId);
  }
  if (treasureMediator) Logic().beleaguerLogic->OnClick(cell, *treasureMediator);
}

void GameLevelEvent::OnPreviewNextGroup(OrderedSet<int> groupIds) {
  if (sceneMgr && sceneMgr->map) Logic().previewLogic->Preview(groupIds);
}

void GameLevelEvent::OnNeedFocusPos(Vec3 position, bool changeSize, bool isTutorial) {
  if (Tutorial::GetInstance().InTutorial() && !isTutorial) return;
  if (!cameraController) return;
  cameraController->FocusOn(position, changeSize);
  FrameFocused(kNoSprite, Vec2(position));
}

// Ice score opens plots by itself; population and magic bring plots into view.
void GameLevelEvent::OnCoinModify(int64_t figure, int value) {
  if (!sceneMgr || !sceneMgr->map) return;
  const UnlockPlotConditionType related = UnlockHelper::GetCoinRelatedCondition(figure);
  if (related == UnlockPlotConditionType::NO_CONDITION) return;
  const std::vector<int> before = PlotsInReach();
  if (figure == ToNumber(CoinTypeEnum::IceScore)) Logic().groupLogic->OnIceScoreChange(value);
  if (figure == ToNumber(CoinTypeEnum::DragonPower)) Logic().previewLogic->OnPopulationChange();
  Logic().groupLogic->hud->RefreshCond(related);
  FrameNewlyInReach(before);
}

void GameLevelEvent::OnIllustractionOwned(int, int illustrationID, int, Vec3) {
  if (sceneMgr && sceneMgr->map) Logic().previewLogic->OnIllustrationChange(illustrationID);
}

// On the new homeland, its fifth level shows the plot that it opens.
void GameLevelEvent::OnHeroInstanceLevelChanged(int preLevel, int currentLevel) {
  if (preLevel == currentLevel || !sceneMgr || !sceneMgr->map) return;
  const std::vector<int> before = PlotsInReach();
  if (currentLevel == 5 && levelId == GameConstants::HeroicInstanceLevelID) Logic().groupLogic->MoveCameraToGroup(6);
  Logic().previewLogic->CheckPreview();
  Logic().groupLogic->hud->RefreshCond(UnlockPlotConditionType::HERO_GRADE);
  FrameNewlyInReach(before);
}

void GameLevelEvent::PetsLevelChanged(int preLevel, int currentLevel) {
  if (preLevel == currentLevel || !sceneMgr || !sceneMgr->map) return;
  const std::vector<int> before = PlotsInReach();
  Logic().previewLogic->CheckPreview();
  Logic().groupLogic->hud->RefreshCond(UnlockPlotConditionType::PET_LEVEL);
  FrameNewlyInReach(before);
}

// Once the last tree of the configured map is felled, the camera shows the plot that is now in view.
void GameLevelEvent::OnArticleLopAllOver() {
  if (!sceneMgr || !sceneMgr->map) return;
  // Without the row each reads -1, which names no map, so nothing happens.
  const auto setting = [](std::string_view field) { return BaseConfig(540).Int(field, -1); };
  const int level = setting("Parameter1");
  const int group = setting("Parameter2");
  const int lowest = setting("Parameter3");
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (level != levelId || !player || !player->scoreSystem) return;
  if (player->scoreSystem->HeroicInstanceLevel() < lowest) return;
  if (!Logic().previewLogic->IsPreviewing(group)) return;
  Logic().groupLogic->MoveCameraToGroup(group);
  UICommonTools::GetInstance().ShowCommonTips(Localize("云层解锁"));
}

void GameLevelEvent::OnCoinEvolution(int64_t figure, int value, int oldValue) {
  if (!sceneMgr || !sceneMgr->map) return;
  if (figure == ToNumber(CoinTypeEnum::Magic_Heroic) && value > oldValue) Logic().previewLogic->OnMagicValueChange();
}

}  // namespace fern
