/*
 * Puts a sunk picture and a floating sign on the map's slots that wait for an article, and opens
 * the slot's cells when that article arrives. Entries are made for Embedded cells when the level
 * loads and again as cells unlock, so the controller has to be set before either. A drag starts
 * and ends the preview of one entry at a time, which `ee` remembers. A drop passes the same test
 * as the preview, then takes the entry away, sets the cells to Normal and sends the notices.
 */
#include "map/inlays/embed_logic.h"

#include "base/format.h"
#include "config/base_config.h"
#include "config/data_center.h"
#include "config/table_datas.h"
#include "core/effects/effect_manager.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "level/level_persistent_controller.h"
#include "map/asset/level_configuration.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "platform/draw/material.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/graphics/sprite_mount_config.h"
#include "sprites/graphics/strategies/sprite_render_strategy.h"
#include "tutorial/messages.h"

namespace fern {
namespace {

constexpr std::string_view kLayer = "FlyObjectLayer";
constexpr int kPreviewChannel = 1;

// Rows 400 to 402 of the settings name the pictures and effects in their sixth column.
std::string NameSetting(RowId row) { return BaseConfig(row).Text("Parameter6"); }
std::string Sound(std::string_view row) {
  return std::string(TableDatas::GetDataSound(row, "SoundSource").value_or(""));
}

// The middle of a block of cells, in the world.
Vec3 CenterOf(RectInt bound) {
  // The size is halved as floats, so odd blocks keep their half cell: 3 by 1 from (4, 6) gives
  // (5.5, 6.5).
  return GlobalGrid::ConvertCellInterpolatedToWorld(Vec2(bound.Min()) + Vec2(bound.Size()) / 2.0f);
}

}  // namespace

// EmbedSRStrategy: the sunk look.

void EmbedSRStrategy::LoadResource(std::string_view resName, const Ref<platform::Node>& go, const Action<>& loadOver) {
  // The base is called without `loadOver`, so that the callback runs only after the sunk material
  // is on the renderers. They all share one material, and a change to it shows on each.
  ArticleSRStrategy::LoadResource(resName, go);
  _mat = Make<platform::Material>("Tovrel/Sprites/EmbedInlaid");
  for (const auto& renderer : renderers) {
    if (renderer) renderer->material = _mat;
  }
  loadOver();
}

void EmbedSRStrategy::Destory() {
  ArticleSRStrategy::Destory();
  _mat = nullptr;
}

// One slot.

EmbedEntry::EmbedEntry(const CellProxy& cell, const Ref<platform::Node>& root) : cp(cell) {
  const int id = cell.config.embedArticleId;
  const std::string resName(TableDatas::GetDataArticle(id, "Image").value_or(""));
  // Read before the sign is loaded, because OnSignLoadOver adds it to the sign's place. Without a
  // mount config it stays zero, and the sign floats just over the cell's own point.
  if (DataCenter::spriteMountConfig) mount = DataCenter::spriteMountConfig->GetSpriteMount(resName, "top");

  spriteGraphic = Make<SpriteGraphic>();
  spriteGraphic->SetStrategy(Make<EmbedSRStrategy>());
  // The node must exist before LoadResource, whose strategy may call OnLoadOver before it returns.
  go = platform::Node::Create(Format("embed_entry_{0}", id), root);
  spriteGraphic->LoadResource(resName, go, {this, &EmbedEntry::OnLoadOver});

  signGraphic = Make<SpriteGraphic>();
  signGraphic->SetStrategy(Make<SpriteRenderStrategy>());
  sign = platform::Node::Create(Format("embed_sign_{0}", id), root);
  signGraphic->LoadResource(EmbedLogic::signFileName, sign, {this, &EmbedEntry::OnSignLoadOver});
  preSoundName = Sound("26");
}

void EmbedEntry::OnLoadOver() {
  spriteGraphic->SetSortingLayer(kLayer);
  go->SetPosition(GlobalGrid::ConvertCellToWorld(cp.coordinate));
}

void EmbedEntry::OnSignLoadOver() {
  signGraphic->SetSortingLayer(kLayer);
  const Vec3 rest = GlobalGrid::ConvertCellToWorld(cp.coordinate) + mount + Vec3(0, 0.2f, 0);
  sign->SetPosition(rest);
  // The sign swings without end between its resting height and 0.15 above it, say 2.0 and 2.15.
  // The tween never finishes by itself, so Release has to kill it.
  signFloat = platform::TweenMoveY(*sign, rest.y + 0.15f, 0.8f)
                  .SetEase(platform::Ease::InOutSine)
                  .SetLoops(platform::kEndlessLoops, platform::LoopType::Yoyo);
}

void EmbedEntry::OnPreembed(RectInt area) {
  bound = area;
  isInPreview = true;
  eff = EffectManager::GetInstance().AddToWorld(EmbedLogic::preEffectName, CenterOf(area));
  SoundManager::GetInstance().PlayLoopSound(kPreviewChannel, preSoundName);
}

void EmbedEntry::OnPreembedEnd() {
  // Both Release and the next OnPreembed may come here for a preview that has already ended. The
  // flag lets the effect and the loop be stopped once for each start.
  if (!isInPreview) return;
  isInPreview = false;
  EffectManager::GetInstance().RemoveFromWorld(eff);
  eff = nullptr;
  SoundManager::GetInstance().StopLoopSound(kPreviewChannel, preSoundName);
}

void EmbedEntry::Release() {
  // The preview ends first, since its effect and sound are not part of the two nodes and would
  // outlast them. The tween is killed before the sign that it moves is destroyed.
  OnPreembedEnd();
  signFloat.Kill();
  if (go) go->Destroy();
  if (sign) sign->Destroy();
  spriteGraphic = nullptr;
  signGraphic = nullptr;
}

// The slots of a map.

EmbedLogic::EmbedLogic() : embedEffectName(NameSetting(401)), embedSoundName(Sound("27")) {
  // These two are static, and entries read them straight from the class, so an EmbedLogic must
  // have been constructed before the first entry is made.
  preEffectName = NameSetting(400);
  signFileName = NameSetting(402);
}

void EmbedLogic::OnLevelLoaded() {
  root = platform::Node::Create("embed_root");
  for (const auto& [at, cell] : dataController->proxyDict) {
    if (cell->State() == CellState::Embedded && cell->config.embedArticleId > 0) AddEntry(*cell);
  }
}

void EmbedLogic::OnCellUnlock(Cell cell) {
  // Find gives null for a cell that the level has no proxy for, and such an unlock is passed over.
  const Ptr<CellProxy>* model = dataController->proxyDict.Find(cell);
  if (model && (*model)->State() == CellState::Embedded && (*model)->config.embedArticleId > 0) AddEntry(**model);
}

void EmbedLogic::AddEntry(const CellProxy& cell) {
  // A cell can unlock when there is no root, as after Release, so it is made on demand.
  if (!root) root = platform::Node::Create("embed_root");
  // The entry keeps a reference to this cell, not a copy, so the cell must outlive it.
  entries.push_back(Make<EmbedEntry>(cell, root));
}

Ptr<EmbedEntry> EmbedLogic::FindEntry(Cell cell) const {
  for (const Ptr<EmbedEntry>& entry : entries) {
    // Only the entry's own cell matches. The callers pass the least corner of the block, so a slot
    // is found when the article's corner lies on it.
    if (entry->cp.coordinate == cell) return entry;
  }
  return nullptr;
}

bool EmbedLogic::CanBeEmbeded(RectInt bound, int articleId) const {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (!map || !map->IsEmbeded(bound, articleId)) return false;
  for (const Cell cell : bound) {
    const Ptr<CellProxy>* model = dataController->proxyDict.Find(cell);
    // One cell with a cure above zero refuses the whole block: cures of 0, 0, 3 and 0 fail at the
    // third. Cells without a proxy do not count against it.
    if (model && (*model)->cure.Data() > 0) return false;
  }
  return true;
}

void EmbedLogic::OnPreembed(RectInt bound, int articleId) {
  if (const Ptr<EmbedEntry> previewed = ee.Lock()) {
    // While the corner stays on the same cell the running effect and loop are left alone, not
    // restarted at every call. Anywhere else the old preview ends before the new place is tested,
    // so that dragging to an unfit place also stops it.
    if (previewed->isInPreview && previewed->bound.Min() == bound.Min()) return;
    previewed->OnPreembedEnd();
    ee = nullptr;
  }
  if (!CanBeEmbeded(bound, articleId)) return;
  if (const Ptr<EmbedEntry> entry = FindEntry(bound.Min())) {
    ee = entry;
    entry->OnPreembed(bound);
  }
}

void EmbedLogic::OnTryToUnlockEmbedArticle(RectInt bound, int articleId) {
  if (CanBeEmbeded(bound, articleId)) Embed(bound, articleId);
}

// Does not test the fit itself, so a caller has to ask CanBeEmbeded first. Each cell of the block
// is looked up with At and is expected to have a proxy. A block without an entry is still opened.
void EmbedLogic::Embed(RectInt bound, int articleId) {
  if (const Ptr<EmbedEntry> entry = FindEntry(bound.Min())) {
    // `entry` is a pointer of its own, not a reference into the vector, so it can still be
    // released after the erase.
    std::erase(entries, entry);
    entry->Release();
  }
  const CellProxy& first = *dataController->proxyDict.At(bound.Min());
  // A first cell that unlocks group 7 sends 7 in both notices below; one with another function
  // sends 0.
  const int groupId = first.config.embedFunction == EmbedFunction::UnlockGroup ? first.config.embedParameter : 0;
  // The cells change before the notices go out, so a listener that looks at the map finds them
  // Normal.
  for (const Cell cell : bound) dataController->proxyDict.At(cell)->state.SetData(CellState::Normal);
  EffectManager::GetInstance().AddToWorld(embedEffectName, CenterOf(bound));
  SoundManager::GetInstance().PlayOneshotSound(embedSoundName);
  Notify(MSG_TUTORIAL_WAIT_MERGE);
  Notify(MSG_MAP_GROUP_UNLOCK, groupId);
  Notify(MSG_MAP_EMBED, bound, articleId, groupId);
}

void EmbedLogic::Release() {
  // Entries destroy their own nodes before the root under which they were created goes.
  for (const Ptr<EmbedEntry>& entry : entries) entry->Release();
  entries.clear();
  if (root) root->Destroy();
  root = nullptr;
}

}  // namespace fern
