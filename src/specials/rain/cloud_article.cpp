/*
 * Runs a cloud as an article sprite with its own behaviour tree and functions. Init builds the
 * tree and functions when the row has function bits; Update then advances them, and clicks and
 * death reach the tree as parameters. Drop and survival settings come from the shared table row,
 * while progress is kept in the cloud's own record. Catching up on elapsed time is passed to a
 * helper that steps each registered item until it is done.
 */
#include "specials/rain/cloud_article.h"

#include "ai/functions/config_ai_function.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/errors.h"
#include "base/lists.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/sound/sound_manager.h"
#include "map/map_transfer.h"
#include "merge/normal_article_data.h"
#include "merge/normal_article_table_data.h"
#include "platform/app/clock.h"
#include "sprites/graphics/sprite_graphic.h"

namespace fern {

using namespace GameConstants;

// From the last item to the first; one that has caught up is not asked again until the next catch-up begins.
bool CloudArticleAccelerate::AccelerateElapseTime(bool isBegin, int elapseTime, int step) {
  // A new catch-up forgets who had finished. The set holds list positions, so the list must keep
  // its order while a catch-up runs.
  if (isBegin) _accelerateCompleteHash.clear();
  for (int i = Count(accelerateList) - 1; i >= 0; --i) {
    if (_accelerateCompleteHash.contains(i)) continue;
    // An item that returns false is done. Of three items, if item 1 finishes on the first step,
    // later steps ask 2 and 0.
    if (!accelerateList[i]->AccelerateElapseTime(isBegin, elapseTime, step)) _accelerateCompleteHash.insert(i);
  }
  // True while at least one item still has time to catch up. An empty list gives false at once.
  return _accelerateCompleteHash.size() < accelerateList.size();
}

void CloudArticle::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  // The record kind is settled before the base set-up, since the counts and drop lists below all
  // read it as NormalArticleData.
  Require(dynamic_cast<NormalArticleData*>(data.Get()));
  SpecialArticleSprite::Init(spriteId, spriteType, data, isInitLevel);
  const NormalArticleTableData& row = TableData();
  size = {row.SizeWidth, row.SizeHeight};
  const TableRow article("table_article", TableID());
  // A cloud without functions only floats. The bits as written: the typed row adds those of every article.
  if (const int64_t functions = article.Long("ArticleFunction"); functions >= 1) {
    // The tree is made before the functions, and IsSurvial is set on it once at least one function
    // exists.
    MakeTree(*this, BTConcrete::kAllFunctions, row.AIConfig);
    MakeFunctions(*this, ConfigAIFunctionMerge::Instance(), GAMEOBJECT_CLOUD, functions);
    if (!Functions().empty()) GetBTBase()->UpdateParameter(BTConstant::IsSurvial, true);
  }
  // A cloud placed while the level loads skips its birth effect; the standby effect is added
  // either way.
  if (!isInitLevel) AddEffect(article.Text("BornEffect"), article.Text("BornEffectLocation"));
  AddEffect(article.Text("StandbyEffect"), article.Text("StandbyEffectLocation"));
  // The cell is derived from the world position, so it has to be set again whenever the position
  // changes, as OnDrag does.
  LogicPosition().coordinate.SetData(MapTransfer::ConvertWorldToCell(Position()));
}

NormalArticleData* CloudArticle::ArticleData() const { return dynamic_cast<NormalArticleData*>(Record().Get()); }

const NormalArticleTableData& CloudArticle::TableData() const { return NormalArticleTableData::Of(TableID()); }

std::string CloudArticle::GetResName() const { return TableData().Image; }

void CloudArticle::SetSpriteGraphic() {
  SpecialArticleSprite::SetSpriteGraphic(SPRITE_GRAPHICTYPE_PIC, SPRITE_DIRTYPE_H_DOUBLE);
}

void CloudArticle::LoadResourceOver() {
  SpecialArticleSprite::LoadResourceOver();
  Graphic()->SetSortingLayer("TopArticleLayer");
}

void CloudArticle::Update() {
  SpecialArticleSprite::Update();
  // Without a tree there are no functions to advance. Their timers follow frame time and do not
  // wait on IsValid.
  if (GetBTBase()) UpdateFunctions(platform::Clock::DeltaTime());
}

void CloudArticle::OnClick() {
  SpecialArticleSprite::OnClick();
  SoundManager::GetInstance().PlayOneshotSound(TableRow("table_article", TableID()).Get("SoundClick"));
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(BTConstant::IsClick, true);
}

void CloudArticle::OnDrag(Vec3 position) {
  SpecialArticleSprite::OnDrag(position);
  // Position and cell change together, so code that asks for the cell during a drag gets the one
  // under the cloud.
  LogicPosition().position.SetData(position);
  LogicPosition().coordinate.SetData(MapTransfer::ConvertWorldToCell(position));
}

bool CloudArticle::IsValid() const { return GetStateID() == SpriteStateConstants::StateID_Living; }

// Needs both a tree and the living state, so the tree stops being runnable as soon as the cloud
// leaves that state.
bool CloudArticle::CanRunningBT() { return GetBTBase() && IsValid(); }

void CloudArticle::Dying(const Ptr<SpriteSequenceAniData>& data) {
  SpecialArticleSprite::Dying(data);
  // Tells the tree that the cloud no longer lives, undoing what Init set.
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(BTConstant::IsSurvial, false);
}

void CloudArticle::Destroy(bool isExitLevel) {
  // The effect is removed by the same row name that Init added it under; an empty name means there
  // is none to remove.
  if (const std::string standby = TableRow("table_article", TableID()).Text("StandbyEffect"); !standby.empty()) {
    RemoveEffect(standby);
  }
  // The AI ends before the base class takes the sprite down.
  EndAI(isExitLevel);
  SpecialArticleSprite::Destroy(isExitLevel);
}

std::span<const TimeDrop> CloudArticle::GetTimeDropData() const { return TableData().TimeDropData; }

// Returned by reference, so a caller's changes go straight into the cloud's record.
StorageList<Ptr<TimeDropSerializeData>>& CloudArticle::GetTimeDropSerializeData() {
  return Require(ArticleData()).timeDropSerializeDataList;
}

// Timed drops of a cloud are marked as coming from rain.
int64_t CloudArticle::GetTimeDropSourceType() const { return SPRITE_SOURCE_RAIN; }

// Counts straight from the record; a missing or wrong record trips Require and is not reported as
// 0.
int CloudArticle::BodyChildCount() const { return Count(Require(ArticleData()).bodyArticleList); }

int CloudArticle::InnerChildCount() const { return Count(Require(ArticleData()).innerArticleList); }

std::span<const ClickDrop> CloudArticle::GetClickDropData() const { return TableData().ClickDropData; }

// The click counterpart of the timed list, also handed out for writing.
StorageList<Ptr<ClickDropSerializeData>>& CloudArticle::GetClickDropSerializeData() {
  return Require(ArticleData()).clickDropSerializeDataList;
}

SurvialTableData CloudArticle::GetSurvialTableData() const { return TableData().survialTableData; }

bool CloudArticle::AccelerateElapseTime(bool isBegin, int elapseTime, int step) {
  // The result tells the caller whether another step is needed: true to go on, false when every
  // item has caught up.
  return _cloudArticleAccelerate.AccelerateElapseTime(isBegin, elapseTime, step);
}

void CloudArticle::AddAccelerateItem(IAccelerateElapseTime& item) { _cloudArticleAccelerate.AddAccelerateItem(item); }

void CloudArticle::ClearAccelerate() { _cloudArticleAccelerate.ClearAccelerate(); }

}  // namespace fern
