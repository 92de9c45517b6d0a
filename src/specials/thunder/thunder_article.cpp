/*
 * Runs a thunder cloud as a sprite steered by a behavior tree and a set of functions, both made in
 * Init. The input handlers decide little themselves: click, drag and drop set parameters on the
 * tree, and drag and drop also pass the position or the target to their functions, which the
 * tree's leaves use later. Active() keeps the clinging effect and the tree's IsActive in step, and
 * CanDrag reads that parameter back. The marker of the cloud's reach is a scene node of its own,
 * made when first shown, so Dying and Destroy both have to remove it.
 */
#include "specials/thunder/thunder_article.h"

#include "ai/functions/config_ai_function.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "assets/resource_manager.h"
#include "config/caches/table_cache_proxy.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "platform/app/clock.h"
#include "platform/draw/picture.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "specials/thunder/thunder_article_table_data_cache.h"
#include "specials/thunder/thunder_functions.h"
#include "sprites/data/thunder_article_data.h"
#include "sprites/graphics/sprite_graphic.h"

namespace fern {
namespace {

using namespace GameConstants;

// The functions that every thunder cloud has: its life span, dragging, dropping and clinging.
constexpr int64_t kThunderFunctions =
    THUNDER_FUNCTION_SURVIAL | THUNDER_FUNCTION_DRAG | THUNDER_FUNCTION_DROP | THUNDER_FUNCTION_MOUNT_ARTICLE;

constexpr char kAreaName[] = "ThunderArea";
constexpr char kAreaPicture[] = "ui_argb_common_thunderi3x3";
// The picture shows three cells a side; a range of r rings spans 1 + 2r cells and the gaps between them.
constexpr float kAreaScalePerRing = 2.1f;
// Turns a width in cells into a scale of the picture, which is three cells wide at scale 1.
constexpr float kAreaPictureCells = 0.3333f;

}  // namespace

void ThunderArticle::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  SpecialArticleSprite::Init(spriteId, spriteType, data, isInitLevel);
  MakeTree(*this, BTConcrete::kAllFunctions, TableData().AIConfig);
  MakeFunctions(*this, ConfigAIFunctionMerge::Instance(), GAMEOBJECT_SPRITE_THUNDER, kThunderFunctions);
  // Starts the tree off as alive; Dying sets the same parameter back to false.
  if (!Functions().empty()) GetBTBase()->UpdateParameter(BTConstant::IsSurvial, true);
}

ThunderArticleData* ThunderArticle::ThunderData() const { return dynamic_cast<ThunderArticleData*>(Record().Get()); }

// The reference points into the cache, which keeps a row once it has read it, so calling this on
// each tick doesn't parse the row again.
const ThunderArticleTableData& ThunderArticle::TableData() const {
  return GameServer::GetInstance().tableCacheProxy->ThunderArticleTableCache()->GetThunderArticleTableData(TableID());
}

SurvialTableData ThunderArticle::GetSurvialTableData() const { return TableData().survialData; }

std::string ThunderArticle::GetResName() const { return TableData().CommonImage; }

void ThunderArticle::SetSpriteGraphic() {
  SpecialArticleSprite::SetSpriteGraphic(SPRITE_GRAPHICTYPE_PIC, SPRITE_DIRTYPE_H_DOUBLE);
}

void ThunderArticle::LoadResourceOver() {
  SpecialArticleSprite::LoadResourceOver();
  Graphic()->SetSortingLayer("TopArticleLayer");
}

// The functions run on the frame's time, and stop as soon as the cloud leaves the living state,
// even if its tree still exists.
void ThunderArticle::Update() {
  SpecialArticleSprite::Update();
  if (CanRunningBT()) UpdateFunctions(platform::Clock::DeltaTime());
}

bool ThunderArticle::IsValid() const { return GetStateID() == SpriteStateConstants::StateID_Living; }

bool ThunderArticle::CanRunningBT() { return GetBTBase() && IsValid(); }

// A cloud without a tree can be dragged, since nothing can have marked it as clinging.
bool ThunderArticle::CanDrag() const {
  const BTConcrete* tree = GetBTBase();
  return !tree || !tree->Parameter(BTConstant::IsActive);
}

void ThunderArticle::OnClick() {
  SpecialArticleSprite::OnClick();
  if (CanRunningBT()) GetBTBase()->UpdateParameter(BTConstant::IsClick, true);
}

void ThunderArticle::OnDrag(Vec3 position) {
  SpecialArticleSprite::OnDrag(position);
  if (!CanRunningBT()) return;
  if (const auto drag = GetFunction<ThunderDragFunction>(THUNDER_FUNCTION_DRAG)) drag->Drag(position);
  GetBTBase()->UpdateParameter(BTConstant::IsDrag, true);
}

// IsDrag is cleared even when the cloud is no longer living, so the tree isn't left believing in a
// drag that has ended. IsDrop needs a cloud that can still run its tree.
void ThunderArticle::OnDropBehind(Cell cellCoordinate, int dropSpriteID) {
  SpecialArticleSprite::OnDropBehind(cellCoordinate, dropSpriteID);
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(BTConstant::IsDrag, false);
  if (!CanRunningBT()) return;
  GetBTBase()->UpdateParameter(BTConstant::IsDrop, true);
  // Nothing mounts here: the ID waits in the function until ThunderActionDrop calls Drop().
  if (const auto drop = GetFunction<ThunderDropFunction>(THUNDER_FUNCTION_DROP)) drop->SetDropSprite(dropSpriteID);
}

void ThunderArticle::ShowRowEffect(const char* column, bool shown) {
  const std::string effect = TableRow("table_weather_thunder", TableID()).Text(column);
  if (shown) {
    AddEffect(effect, Vec3(0));
  } else if (!effect.empty()) {
    // An empty column names no effect, so there is nothing to take away.
    RemoveEffect(effect);
  }
}

void ThunderArticle::Active(bool active) {
  ShowRowEffect("ActivateEffect", active);
  // The effect above doesn't depend on the tree, so it changes even when the cloud has none.
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(BTConstant::IsActive, active);
}

void ThunderArticle::PreviewImage(bool isShow) { ShowRowEffect("PreviewEffect", isShow); }

void ThunderArticle::ShowThunderArea(bool isShow, Vec3 position) {
  if (!isShow) {
    if (_areaGo && _areaGo->ActiveSelf()) _areaGo->SetActive(false);
    return;
  }
  // The node is made once and then hidden and shown again, so its scale stays the one worked out
  // from the row at the first showing.
  if (!_areaGo) {
    _areaGo = platform::Node::Create(kAreaName);
    const auto renderer = _areaGo->AddComponent<platform::SpriteRenderer>();
    renderer->SetPicture(ResourceManager::GetInstance().LoadAssets<platform::Picture>(kAreaPicture));
    renderer->SetSortingLayerName("ArticleLayer");
    // With Range 1 this is (1 + 2.1) * 0.3333, about 1.03, so the picture keeps nearly its own
    // size; Range 2 gives 5.2 * 0.3333, about 1.73.
    const float scale = (1 + kAreaScalePerRing * static_cast<float>(TableData().Range)) * kAreaPictureCells;
    _areaGo->SetLocalScale(Vec3(scale));
  }
  if (!_areaGo->ActiveSelf()) _areaGo->SetActive(true);
  _areaGo->SetPosition(position);
}

void ThunderArticle::DestroyArea() {
  // The field is emptied before the node is destroyed, so a second call, as when Destroy follows
  // Dying, finds nothing to do.
  if (_areaGo) std::exchange(_areaGo, nullptr)->Destroy();
}

void ThunderArticle::Dying(const Ptr<SpriteSequenceAniData>& data) {
  SpecialArticleSprite::Dying(data);
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(BTConstant::IsSurvial, false);
  DestroyArea();
}

void ThunderArticle::Destroy(bool isExitLevel) {
  EndAI(isExitLevel);
  Active(false);
  PreviewImage(false);
  // Its marker stands in the world rather than on the cloud, so it goes with the cloud whichever way the cloud goes.
  DestroyArea();
  SpecialArticleSprite::Destroy(isExitLevel);
}

}  // namespace fern
