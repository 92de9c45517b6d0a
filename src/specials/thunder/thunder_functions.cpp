/*
 * Carries a thunder cloud from the drag to the end of its clinging. Dragging moves it by cells and
 * tests the article beneath; dropping binds cloud and article in the relation proxy, and that
 * relation is how the clinging later finds its article. While it clings, a countdown kept in the
 * cloud's record spaces the pulls, and each pull sends a bolt whose end asks for the pulled
 * article to be moved. OnEnter must come before the ticks, because it resets the countdown and the
 * sets of used articles and cells. Interrupt undoes the binding and finishes the bolts in flight.
 */
#include "specials/thunder/thunder_functions.h"

#include "ads_analytics/messages.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/lists.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "platform/app/clock.h"
#include "specials/thunder/thunder_article.h"
#include "specials/thunder/thunder_article_table_data_cache.h"
#include "specials/thunder/thunder_lightning.h"
#include "specials/thunder/thunder_screws.h"
#include "sprites/data/thunder_article_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

GameServer& Server() { return GameServer::GetInstance(); }

// Negative IDs stand for no article, as in the -1 that _beAdhereSpriteId starts with, and give
// null without a lookup.
Ptr<NormalArticle> ArticleById(int spriteId) {
  const Ptr<SpriteProxy>& sprites = Server().spriteProxy;
  return sprites && spriteId >= 0 ? sprites->GetSprite<NormalArticle>(spriteId) : nullptr;
}

// The handle proxy decides from the article's ID and type; while there is no proxy, any article
// passes.
bool MayMount(const NormalArticle& article) {
  const Ptr<HandleProxy>& handles = Server().handleProxy;
  return !handles || handles->IsSpriteValidHandle(article.SpriteID(), article.SpriteType(), ARTICLE_MAY_MOUNT_THUNDER);
}

}  // namespace

// Dragging.

void ThunderDragFunction::Init(ISprite& sprite) {
  _thunderArticle = dynamic_cast<ThunderArticle*>(&sprite);
  _spriteId = sprite.SpriteID();
}

// The cloud snaps from cell to cell under the finger.
void ThunderDragFunction::Drag(Vec3 position) {
  if (!_thunderArticle || _thunderArticle->MonitorDead()) return;
  // A clinging cloud stays where its article is, so a drag that still arrives is ignored.
  if (const BTConcrete* tree = _thunderArticle->GetBTBase(); tree && tree->Parameter(BTConstant::IsActive)) return;
  const Cell cell = MapTransfer::ConvertWorldToCell(position);
  // Movement inside the current cell changes nothing, so the position and coordinate data are
  // written once per cell crossed.
  if (cell == _thunderArticle->Coordinate()) return;
  _thunderArticle->LogicPosition().position.SetData(MapTransfer::ConvertCellToWorld(cell));
  // Check() looks up the article by this coordinate, so it has to change along with the position.
  _thunderArticle->LogicPosition().coordinate.SetData(cell);
}

// There are three outcomes: no article gives -1 and leaves the ID at -1; an article that may not
// carry a cloud gives -1 but still reports its ID; one that may gives 1 and its ID.
int ThunderDragFunction::Check(int& behindSpriteId) const {
  behindSpriteId = -1;
  if (!_thunderArticle || !Server().treasureProxy) return -1;
  const Ptr<NormalArticle> article = Server().treasureProxy->GetNormalArticle(_thunderArticle->Coordinate());
  if (!article) return -1;
  behindSpriteId = article->SpriteID();
  return MayMount(*article) ? 1 : -1;
}

// Dropping.

void ThunderDropFunction::Init(ISprite& sprite) { _thunderArticle = dynamic_cast<ThunderArticle*>(&sprite); }

bool ThunderDropFunction::Drop() {
  if (!_thunderArticle) return false;
  const Ptr<NormalArticle> article = ArticleById(_dropSpriteID);
  // The target is tested again here, because its ID comes from the drop itself and not from the
  // last Check() of the drag. Nothing has been changed yet, so a refusal leaves the cloud as it
  // was.
  if (!article || !MayMount(*article)) return false;
  const int cloud = _thunderArticle->SpriteID();
  const Ptr<AIActionRelationProxy>& relations = Server().aiRelationProxy;
  // The relation is bound first and then made ready, with the cloud's function on one side and the
  // article's on the other. ThunderAdhereFunction::OnEnter reads it back to learn which article it
  // holds.
  relations->OnBindMission(cloud, THUNDER_FUNCTION_MOUNT_ARTICLE, article->SpriteID(),
                           ARTICLE_FUNCTION_BE_THUNDER_MOUNT, DecisionReason::Opreation);
  relations->OnReadyMission(cloud, THUNDER_FUNCTION_MOUNT_ARTICLE, article->SpriteID(),
                            ARTICLE_FUNCTION_BE_THUNDER_MOUNT);
  _thunderArticle->PreviewImage(false);
  _thunderArticle->Active(true);
  // Set at once, so the tree needn't wait for the first CheckBeAdhereSprite() to know that the
  // article is there.
  _thunderArticle->GetBTBase()->UpdateParameter(BTConstant::ThunderAdhereArticleExist, true);
  _thunderArticle->LogicPosition().position.SetData(article->Position() + article->GetSpriteMount("top"));
  // Interrupt() removes this state again when the cloud lets go.
  Server().handleProxy->SpriteAddState(article->SpriteID(), ARTICLE_MOUNT_THUNDER);
  BIParameters parameters;
  parameters.Add("Thunder_usetime", "1");
  Notify(MSG_BI_EVENT, std::string("Weather"), parameters);
  return true;
}

// Clinging.

ThunderAdhereFunction::ThunderAdhereFunction() = default;
ThunderAdhereFunction::~ThunderAdhereFunction() = default;

void ThunderAdhereFunction::Init(ISprite& sprite) {
  _thunderArticle = dynamic_cast<ThunderArticle*>(&sprite);
  _thunderCellScrew = std::make_unique<ThunderCellScrew>();
  _thunderArticleScrew = std::make_unique<ThunderArticleScrew>();
  // The period is seeded once per record: a record already marked as set keeps its remaining time
  // here, though OnEnter still starts a full period.
  if (ThunderArticleData* record = _thunderArticle ? _thunderArticle->ThunderData() : nullptr;
      record && !record->thunderAttackData.ISSetData) {
    record->thunderAttackData.ISSetData = true;
    record->thunderAttackData.CdTime = _thunderArticle->TableData().PeriodTime;
  }
  _beAdhereSpriteId = -1;
  _cacheCellHash.clear();
  _cacheIDHash.clear();
  _checkTime = 0;
}

// Forgetting the used articles and cells lets a new clinging pull them again. The countdown starts
// full, so the first pull comes one period after entry and not at once.
void ThunderAdhereFunction::OnEnter() {
  _cacheIDHash.clear();
  _cacheCellHash.clear();
  ResetCD();
  if (!_thunderArticle) return;
  const std::vector<RelationItem> relations =
      Server().aiRelationProxy->GetMissionRelation(_thunderArticle->SpriteID(), THUNDER_FUNCTION_MOUNT_ARTICLE);
  if (relations.empty()) return;
  // The first relation is taken as the mounted article, in line with the limit of one cloud to an
  // article.
  const Ptr<NormalArticle> article = ArticleById(relations.front().SpriteId);
  if (!article) return;
  _beAdhereSpriteId = article->SpriteID();
  CheckBeAdhereSprite();
  _thunderArticle->ShowThunderArea(true, article->Position());
}

// The countdown is tested before it is lowered. With a PeriodTime of 3 and ticks of 0.5, six ticks
// bring it to 0, the seventh resets it to 3, pulls and leaves 2.5, and the next pull comes on the
// thirteenth. The reset precedes Adhere(), so a pull that finds nothing also waits a whole period
// before the next try.
void ThunderAdhereFunction::OnFrmae() {
  if (!CoolDown()) {
    ResetCD();
    Adhere();
  }
  OnFrame(platform::Clock::DeltaTime());
}

void ThunderAdhereFunction::OnFrame(float deltaTime) {
  if (ThunderArticleData* record = _thunderArticle ? _thunderArticle->ThunderData() : nullptr) {
    record->thunderAttackData.CdTime -= deltaTime;
  }
  // Looks the article up about once a second instead of on each tick; _checkTime starts at 0, so
  // the first tick checks too.
  if (_checkTime <= 0) {
    _checkTime = 1;
    CheckBeAdhereSprite();
  }
  _checkTime -= deltaTime;
  // From the last, because an ending bolt moves its article, which may end more.
  for (int i = Count(_thunderLightList) - 1; i >= 0; --i) {
    if (i < Count(_thunderLightList) && _thunderLightList[i]->OnFrame()) {
      _thunderLightList.erase(_thunderLightList.begin() + i);
    }
  }
}

// True while the wait goes on, false once a pull is due.
bool ThunderAdhereFunction::CoolDown() const {
  const ThunderArticleData* record = _thunderArticle ? _thunderArticle->ThunderData() : nullptr;
  return record && record->thunderAttackData.CdTime > 0;
}

void ThunderAdhereFunction::ResetCD() {
  if (ThunderArticleData* record = _thunderArticle ? _thunderArticle->ThunderData() : nullptr) {
    record->thunderAttackData.CdTime = _thunderArticle->TableData().PeriodTime;
  }
}

// Tells the tree whether the article can still be found, so that the tree can react when it has
// gone; this function doesn't end the clinging itself.
void ThunderAdhereFunction::CheckBeAdhereSprite() {
  if (!_thunderArticle || !_thunderArticle->GetBTBase()) return;
  _thunderArticle->GetBTBase()->UpdateParameter(BTConstant::ThunderAdhereArticleExist,
                                                static_cast<bool>(ArticleById(_beAdhereSpriteId)));
}

void ThunderAdhereFunction::Interrupt() {
  if (!_thunderArticle) return;
  // Clears IsActive as well as the effect, which lets the cloud be dragged again.
  _thunderArticle->Active(false);
  const int cloud = _thunderArticle->SpriteID();
  if (const Ptr<AIActionRelationProxy>& relations = Server().aiRelationProxy) {
    // The partners are kept in a local list, so the unbinding below can change the relations
    // without disturbing the walk.
    const std::vector<RelationItem> partners = relations->GetMissionRelation(cloud, THUNDER_FUNCTION_MOUNT_ARTICLE);
    for (auto item = partners.rbegin(); item != partners.rend(); ++item) {
      Notify(MSG_UNBIND_CHARACTER_ARTICLE, cloud, THUNDER_FUNCTION_MOUNT_ARTICLE, item->SpriteId, item->FunctionType);
      if (const Ptr<HandleProxy>& handles = Server().handleProxy) {
        handles->SpriteRemoveState(item->SpriteId, ARTICLE_MOUNT_THUNDER);
      }
    }
  }
  HideEffect();
}

// Each bolt in flight lands at once, so that every pull that has started completes.
void ThunderAdhereFunction::HideEffect() {
  // The list is emptied before any bolt ends. Ending one calls AdhereEnd, and if that leads back
  // here, the second call finds no bolts and can't end the same one twice.
  std::vector<std::unique_ptr<ThunderLightning>> bolts = std::move(_thunderLightList);
  _thunderLightList.clear();
  for (auto bolt = bolts.rbegin(); bolt != bolts.rend(); ++bolt) (*bolt)->End();
}

void ThunderAdhereFunction::Adhere() {
  const Ptr<NormalArticle> mounted = ArticleById(_beAdhereSpriteId);
  if (!mounted || !_thunderArticle) return;
  const int range = _thunderArticle->TableData().Range;
  Cell destination{0};
  // The spot is chosen first, because the search for an article takes it as an argument; if either
  // search fails, no bolt starts and neither set changes.
  if (!_thunderCellScrew->SearchCell(mounted->TableID(), mounted->Coordinate(), mounted->size, range, _cacheCellHash,
                                     destination)) {
    return;
  }
  int pulledId = -1;
  if (!_thunderArticleScrew->SearchArticle(mounted->TableID(), mounted->Coordinate(), mounted->size, destination, range,
                                           _cacheIDHash, pulledId)) {
    return;
  }
  const Ptr<NormalArticle> pulled = ArticleById(pulledId);
  if (!pulled) return;
  // Both are recorded when the bolt starts, not when it lands, so a pull that comes due during the
  // flight already counts them as used.
  _cacheIDHash.insert(pulledId);
  _cacheCellHash.insert(destination);
  auto bolt = std::make_unique<ThunderLightning>(pulledId, Action<int, Cell>{this, &ThunderAdhereFunction::AdhereEnd});
  bolt->Show(_thunderArticle->Position(), pulled->Position(), MapTransfer::ConvertCellToWorld(destination));
  _thunderLightList.push_back(std::move(bolt));
  Notify(MSG_THUNDER_ADHERE_MOVE_SPRITE, pulledId);
}

// Called by a bolt when its flight ends; the article is asked to move to the cell that was picked
// when the bolt started.
void ThunderAdhereFunction::AdhereEnd(int spriteId, Cell cell) { Notify(MSG_REPLACE_SPRITE, spriteId, cell); }

}  // namespace fern
