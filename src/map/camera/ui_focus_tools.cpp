#include "map/camera/ui_focus_tools.h"

#include <algorithm>
#include <limits>

#include "base/lists.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/levels/level_config.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/util/game_utils.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/asset/level_configuration.h"
#include "map/cell_proxy.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/messages.h"
#include "map/plots/group_logic.h"
#include "map/plots/unlock_helper.h"
#include "map/plots/unlock_plot_system.h"
#include "map/plots/unlock_plot_table_data.h"
#include "map/scene_manager.h"
#include "merge/normal_article.h"
#include "platform/app/random.h"
#include "platform/draw/camera.h"
#include "specials/flotage/flotage_article.h"
#include "sprites/data/flotage_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using namespace GameConstants;

int64_t Column(std::string_view table, int id, std::string_view column) {
  return TryParseLong(TableDatas::GetData(table, id, column)).value_or(0);
}

// What a task means by a kind: an article's sort, a creature's, or any other sprite's own.
int64_t KindOf(const BaseSprite& sprite) {
  if (sprite.IsType(GAMEOBJECT_SPRITE_ARTICLE)) return Column("table_article", sprite.TableID(), "ArticleType");
  if (sprite.IsType(GAMEOBJECT_SPRITE_BIOLOGY)) return Column("table_creature", sprite.TableID(), "CreatureType");
  return Column("table_sprite", sprite.TableID(), "Type");
}

int64_t TagOf(const BaseSprite& sprite) {
  return sprite.IsType(GAMEOBJECT_SPRITE_ARTICLE) ? Column("table_article", sprite.TableID(), "TagType") : 0;
}

// "1&4" names tags; "-1" and "" name none.
std::optional<std::vector<int64_t>> Tags(const std::string& parameter) {
  if (parameter.empty() || parameter == "-1") return std::nullopt;
  std::vector<int64_t> tags;
  for (const std::string_view tag : Split(parameter, '&')) tags.push_back(TryParseLong(tag).value_or(0));
  return tags;
}

}  // namespace

UIFocusTools::UIFocusTools(const Ptr<SceneManager>& scene) : m_sceneManager(scene) {
  subscriptions.Add(MSG_FOCUS_GUIDE, {this, &UIFocusTools::OnFocus});
}

void UIFocusTools::OnFocus(int type, int64_t id, const std::string& parameter, const Action<bool>& callback) {
  const bool found = type > kUnderTheClouds
                         ? FocusUnderTheClouds(static_cast<Request>(type - kUnderTheClouds), id, parameter)
                         : Focus(static_cast<Request>(type), id, parameter);
  if (callback) callback(found);
}

void UIFocusTools::Release() {
  m_sceneManager = nullptr;
  subscriptions.Clear();
}

bool UIFocusTools::Focus(Request request, int64_t id, const std::string& parameter) const {
  if (request == Request::LockedPlot) return FocusLockedPlot();
  if (request == Request::CloudSave) {
    UIManager::GetInstance().Open(UIDefine::UICloudSaveView);
    return true;
  }
  const Ptr<SpriteProxy>& registry = GameServer::GetInstance().spriteProxy;
  if (!registry) return false;

  std::vector<Ptr<BaseSprite>> candidates;
  const std::optional<std::vector<int64_t>> tags = Tags(parameter);
  for (const Ptr<BaseSprite>& sprite : registry->GetAllSprites()) {
    bool fits = false;
    switch (request) {
      case Request::Article: fits = sprite->TableID() == id; break;
      case Request::Kind: fits = KindOf(*sprite) == id && (!tags || Contains(*tags, TagOf(*sprite))); break;
      case Request::Chain: fits = Column("table_merge", sprite->TableID(), "ChainGroupID") == id; break;
      case Request::Function: {
        const Ptr<NormalArticle> article = sprite.As<NormalArticle>();
        fits = article && GameUtils::EqualState(article->ArticleFunction, id);
        break;
      }
      case Request::Flotage: fits = FloatsOverTheMap(*sprite); break;
      default: return false;
    }
    if (fits) candidates.push_back(sprite);
  }
  if (candidates.empty()) return false;

  const Ptr<BaseSprite>& chosen = candidates[platform::Random::Range(0, Count(candidates))];
  Notify(MSG_CAMERA_FOCUS_SPRITE, chosen->SpriteID(), false, false);
  Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, chosen->SpriteID(), true, 3.0f, -1.0f, -1.0f, std::string());
  return true;
}

// The locked plot of the lowest id that has a row. While every locked plot still waits for a home level, none shows
// its button at the clouds' edge, so the player is told from which level one will.
bool UIFocusTools::FocusLockedPlot() const {
  if (!m_sceneManager || !m_sceneManager->map) return false;
  const MapLogic& logic = *m_sceneManager->map->logic;
  const GroupConfig& groups = logic.levelConfig->group;
  std::optional<int> lowest;
  std::optional<int> soonestLevel;  // the lowest home level that a locked plot waits for
  bool oneMayOpen = false;
  for (const int groupId : logic.groupLogic->LockGroups()) {
    const std::string& tableId = groups.GetTableId(groupId);
    if (tableId.empty()) continue;
    if (!lowest || groupId < *lowest) lowest = groupId;
    const UnlockPlotTableData* row = UnlockPlotSystem::GetInstance().GetTableDataByTableID(tableId);
    const float* level = row ? row->unlockPlotConditionsDic.Find(UnlockPlotConditionType::HERO_GRADE) : nullptr;
    if (!level || UnlockHelper::IsConditionSatisfied(UnlockPlotConditionType::HERO_GRADE, static_cast<int>(*level))) {
      oneMayOpen = true;
    } else if (!soonestLevel || static_cast<int>(*level) < *soonestLevel) {
      soonestLevel = static_cast<int>(*level);
    }
  }
  if (!lowest) return false;
  Notify(MSG_CAMERA_FOCUS_POSITION, groups.GetGroupPosition(*lowest), false, false);
  if (!oneMayOpen && soonestLevel) {
    UICommonTools::GetInstance().ShowCommonTips(
        Localization::GetInstance().Format("任务前往海岸未到等级飘字", *soonestLevel));
  }
  return true;
}

// What waits only under the clouds of a shore still to open is not on the map yet: the camera goes to that
// shore's clouds and the player is told it lies there, rather than the Go doing nothing.
bool UIFocusTools::FocusUnderTheClouds(Request request, int64_t id, const std::string& parameter) const {
  if (!m_sceneManager || !m_sceneManager->map) return false;
  if (request != Request::Article && request != Request::Kind) return false;
  const std::optional<std::vector<int64_t>> tags = Tags(parameter);
  const auto fits = [&](int article) {
    if (request == Request::Article) return article == id;
    return Column("table_article", article, "ArticleType") == id &&
           (!tags || Contains(*tags, Column("table_article", article, "TagType")));
  };
  const MapLogic& logic = *m_sceneManager->map->logic;
  const LevelConfig& config = *logic.levelConfig;
  for (const int groupId : logic.groupLogic->LockGroups()) {
    if (config.group.GetTableId(groupId).empty()) continue;
    const std::vector<const SpriteData*> placed = config.sprite.GetSpriteDatas(config.group.GetCoordinate(groupId));
    const auto found = std::ranges::find_if(placed, [&](const SpriteData* sprite) { return fits(sprite->articleId); });
    if (found == placed.end()) continue;
    // The camera looks at the thing's own cell rather than the middle of its shore, which may lie out at the map's
    // edge with half the view over the sea, and is drawn in from the edge as far as the map's cells go.
    const Cell cell((*found)->coordinate.x, (*found)->coordinate.y);
    Notify(MSG_CAMERA_FOCUS_POSITION, Vec3(InsideTheMap(Vec2(GlobalGrid::ConvertCellToWorld(cell))), 0), false, false);
    const std::string name = Localization::GetInstance().Format(
        TableDatas::GetData("table_article", (*found)->articleId, "Namekey").value_or(""));
    UICommonTools::GetInstance().ShowCommonTips(Localization::GetInstance().Format("任务前往在云下飘字", name));
    return true;
  }
  return false;
}

// The nearest centre to a point at which the view ends where the map's cells end, along each side where the map is
// wider than the view; where it is narrower, the middle of the map. A point on the map stays in the view.
Vec2 UIFocusTools::InsideTheMap(Vec2 point) const {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!camera || !m_sceneManager || !m_sceneManager->map) return point;
  const MapLogic& logic = *m_sceneManager->map->logic;
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  const Vec2 halfCell = GlobalGrid::CellSize() / 2.0f;
  for (int x = logic.minCoordinate.x; x <= logic.maxCoordinate.x; ++x) {
    for (int y = logic.minCoordinate.y; y <= logic.maxCoordinate.y; ++y) {
      const CellProxy* proxy = logic.GetCell({x, y});
      if (!proxy || proxy->State() == CellState::Null) continue;
      const Vec2 centre(GlobalGrid::ConvertCellToWorld({x, y}));
      low = glm::min(low, centre - halfCell);
      high = glm::max(high, centre + halfCell);
    }
  }
  if (low.x > high.x) return point;
  const Vec2 half(camera->orthographicSize * camera->Aspect(), camera->orthographicSize);
  Vec2 inside = point;
  for (int axis = 0; axis < 2; ++axis) {
    inside[axis] = high[axis] - low[axis] <= 2 * half[axis]
                       ? (low[axis] + high[axis]) / 2
                       : std::clamp(point[axis], low[axis] + half[axis], high[axis] - half[axis]);
  }
  return inside;
}

// A drifting gift, not an advert, over the part of the map that the camera may show.
bool UIFocusTools::FloatsOverTheMap(const BaseSprite& sprite) const {
  if (!dynamic_cast<const FlotageArticle*>(&sprite) || !m_sceneManager || !m_sceneManager->map) return false;
  const auto* data = dynamic_cast<const FlotageSpriteData*>(sprite.Record().Get());
  if (!data || data->DropType != MapEventDropType::Drop) return false;
  const MapLogic& logic = *m_sceneManager->map->logic;
  const Vec3 at = sprite.TransformPos();
  return at.x >= logic.left && at.x <= logic.right && at.y >= logic.bottom && at.y <= logic.top;
}

}  // namespace fern
