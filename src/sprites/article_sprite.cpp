/*
 * Keeps an article's two positions apart: the logical one, which claims cells, and the picture's,
 * which tweens move. MoveTo starts the tween and then moves the logic at once, so the cells are
 * claimed while the picture is still under way. State flags guard the steps of moves and merges:
 * one call sets a flag, and later calls read it so as not to start twice. A new article is also
 * raised to a front layer from Update, until it has stood long enough or a hand takes it.
 */
#include "sprites/article_sprite.h"

#include "ads_analytics/crashlytics_init.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/articles/article_simple_move.h"
#include "merge/articles/article_style.h"
#include "platform/app/clock.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/graphics/sprite_graphic_strategy_factory.h"
#include "sprites/handles/hung_up_proxy.h"
#include "sprites/messages.h"
#include "tutorial/tutorial.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kWildcardTag = 1;
constexpr int kWildChain = 10304;
constexpr std::string_view kLayer = "ArticleLayer";
constexpr std::string_view kHeldLayer = "TopArticleLayer";
// Down and to the left, along the grid.
constexpr Vec3 kAside(-0.965f, -0.555f, 0);
constexpr float kAsideSeconds = 0.25f;

// How far an article leans out of its cell.
float LeanDistance() { return SpriteMoveArea_Coefficient * GlobalGrid::CellSize().x; }

bool IsInMergePreview(const ArticleSprite& article) {
  return article.IsInState(ARTICLE_ACTIVE_MERGE_PREVIEW) || article.IsInState(ARTICLE_BE_MERGE_PREVIEW);
}

// How long a new article stays in front once it stands on its cell, and how far its order is raised there, above the
// creatures that stand on that layer too.
constexpr float kNewSeconds = 3;
constexpr int kNewOrder = 10000;

// The tutorial lifts its articles above its own veil, and they must stay there.
void MoveToLayer(ArticleSprite& article, std::string_view layer) {
  if (!Tutorial::GetInstance().InOperScene()) article.Graphic()->SetSortingLayer(layer);
}

}  // namespace

void ArticleSprite::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  // Made before BaseSprite::Init, which loads the picture and starts the state machine, so that
  // style is already set while those run.
  style = Make<ArticleStyle>(*this);
  BaseSprite::Init(spriteId, spriteType, data, isInitLevel);
  iArticleMove = Make<ArticleSimpleMove>(*this);
  mergeWildcard = TableRow("table_article", data->ID).Int("TagType", 0) == kWildcardTag;
  isInWildChain = TableRow("table_merge", data->ID).Int("ChainGroupID", 0) == kWildChain;
  // An article that comes with the level starts in Living and is not raised; one that arrives
  // later goes through Borning and is.
  isNew = !isInitLevel;
}

void ArticleSprite::Destroy(bool isExitLevel) {
  // The null check lets a second call through to BaseSprite::Destroy, which has a guard of its
  // own.
  if (style) style->Destroy();
  style = nullptr;
  BaseSprite::Destroy(isExitLevel);
}

void ArticleSprite::Update() {
  BaseSprite::Update();
  iArticleMove->Update();
  if (isNew) KeepInFrontWhileNew();
}

// Called on each Update while isNew holds. It raises the picture once, then counts time only in
// the Living state and outside a move, so a flight of 2 seconds takes nothing from the 3 seconds
// of standing.
void ArticleSprite::KeepInFrontWhileNew() {
  if (!inFront) {
    // Its picture is not there yet, or the finger or the tutorial has taken it elsewhere.
    if (Tutorial::GetInstance().InOperScene()) {
      isNew = false;
      return;
    }
    // isNew stays set, so the next Update tries again.
    if (Graphic()->GetSortingLayer() != kLayer) return;
    // Read before the order is raised, because it is given back later: an order of 12 becomes
    // 10012 in front and 12 again afterwards.
    orderAmongOthers = Graphic()->GetSortingLayerOrder();
    Graphic()->SetSortingLayer(kHeldLayer, orderAmongOthers + kNewOrder);
    for (const Ptr<SpriteChild>& child : ChildList()) child->ConvertLayer();
    inFront = true;
  }
  if (GetStateID() != SpriteStateConstants::StateID_Living || IsInState(ARTICLE_MOVE_TO)) return;
  secondsStanding += platform::Clock::DeltaTime();
  if (secondsStanding >= kNewSeconds) StandAmongTheOthers();
}

// Clears isNew even if nothing was raised yet, so a picture that loads later is not brought
// forward. The layer and the children are put back only when they had been changed.
void ArticleSprite::StandAmongTheOthers() {
  isNew = false;
  if (!inFront) return;
  inFront = false;
  Graphic()->SetSortingLayer(kLayer, orderAmongOthers);
  for (const Ptr<SpriteChild>& child : ChildList()) child->ConvertBackLayer();
}

std::string ArticleSprite::GetResName() const { return TableRow("table_article", TableID()).Text("Image"); }

void ArticleSprite::SetSpriteGraphic(int graphicType, int dirType) {
  Graphic()->SetStrategy(SpriteGraphicStrategyFactory::GetStrategy(type, graphicType, dirType));
}

void ArticleSprite::LoadResourceOver() {
  BaseSprite::LoadResourceOver();
  Graphic()->SetSortingLayer(kLayer);
}

// Only tweens and the finger move an article's picture.
void ArticleSprite::SyncPositionWithLogic(Vec3 position) { Record()->SetPosition(position); }

// Setting the logical position only updates the record here, through SyncPositionWithLogic, so it
// does not disturb the tween just started. For a near target or a refused tween, onArrival runs
// before the logic has moved.
void ArticleSprite::MoveTo(Vec3 target, const Action<>& onArrival) {
  TweenMove(target, onArrival);
  MoveLogicPosition(target);
}

void ArticleSprite::TweenMove(Vec3 target, const Action<>& onArrival) {
  // A move that a later one cuts short must not put the picture at its own target.
  const Action<> arrive(this, [this, target, onArrival, move = ++latestMove] {
    // Each call has its own number. If move 2 cuts move 1 short, the callback of move 1 finds 1
    // against 2 and leaves the picture and ARTICLE_MOVE_TO to move 2, but still runs its
    // onArrival.
    if (move == latestMove) {
      SetTfLogicPos(target);
      RemoveState(ARTICLE_MOVE_TO);
    }
    onArrival();
  });
  // Arriving at once also clears ARTICLE_MOVE_TO if an earlier move had set it, as that move's own
  // callback no longer will.
  if (SqrLength(TransformPos() - target) <= ArticleMinDistanceSqrOfMoveToAnimation) return arrive();
  AddState(ARTICLE_MOVE_TO);
  Tween()->RecoverLogicScale();
  // A refused tween does not run its callback, so without this call the flag would stay and
  // onArrival would not come.
  if (!Tween()->TryPlayUninterruptibleMove(target, SpriteAnimationTime_MoveTo, arrive)) arrive();
}

void ArticleSprite::MoveLogicPosition(Vec3 target) {
  if (IsInState(ARTICLE_ABOUTOF_DEAD)) return;
  const GameServer& server = GameServer::GetInstance();
  // Taken out before CanPlaceArticle is asked, so that its old footprint does not count against
  // it, as when a 2 by 2 article moves by one cell.
  if (!server.hungUpProxy->IsHungUp(id)) server.treasureProxy->RemoveSprite(id);
  LogicPosition().position.SetData(target);

  const Cell cell = GlobalGrid::ConvertWorldToCell(target);
  if (server.treasureProxy->CanPlaceArticle(RectInt::At(cell, size))) {
    server.treasureProxy->AddSprite(id);
    return;
  }
  // Dying adds ARTICLE_ABOUTOF_DEAD, so a later move stops at the first check and does not send
  // the message again.
  Dying();
  Notify(MSG_MAP_NORMALARTICLE_TO_BUBBLE, Record(), target);
  CrashlyticsInit::Log(Format("ArticleSprite: AddSprite Fail:{0}", cell));
}

void ArticleSprite::OnClick() { Tween()->TryPlayArticleClickScale(); }

void ArticleSprite::OnHandHold() {
  // Gives back the order that was raised for a new article. With isNew cleared as well, it is not
  // raised again after the drop.
  if (inFront) Graphic()->SetSortingLayer(kLayer, orderAmongOthers);
  inFront = false;
  isNew = false;
  MoveToLayer(*this, kHeldLayer);
  for (const Ptr<SpriteChild>& child : ChildList()) child->ConvertLayer();
}

void ArticleSprite::OnHandDrop() {
  MoveToLayer(*this, kLayer);
  for (const Ptr<SpriteChild>& child : ChildList()) child->ConvertBackLayer();
}

void ArticleSprite::OnDrag(Vec3 position) {
  BaseSprite::OnDrag(position);
  iArticleMove->OnLogicDrag(GlobalGrid::ConvertWorldToCell(position), position);
}

void ArticleSprite::OnPersistentDrag(Cell cell, Vec3 position) { iArticleMove->OnDrag(cell, position); }

void ArticleSprite::OnDropBehind(Cell cellCoordinate, int) {
  iArticleMove->Stop(cellCoordinate, GlobalGrid::ConvertCellToWorld(cellCoordinate));
}

void ArticleSprite::PreReplace() {
  if (IsInMergePreview(*this)) return;
  // Measured from the logical position and not from the picture, so repeated nudges aim at the
  // same spot and do not add up.
  Tween()->TryPlayUninterruptibleMove(Position() + kAside * LeanDistance(), kAsideSeconds);
}

void ArticleSprite::UnReplace() {
  if (!IsInMergePreview(*this)) Tween()->TryPlayArticleReformPos();
}

void ArticleSprite::PrepareMerge(int draggedId, Vec3 mergePosition) {
  SetEnableCollider(false);
  if (IsInMergePreview(*this)) return;
  // An article that already stands in the merge's cell does not swing, as it has hardly any
  // direction to swing in.
  if (draggedId != id && GlobalGrid::ConvertWorldToCell(mergePosition) != Coordinate()) {
    // With the merge straight to the right and a lean of 0.2, the swing runs from x - 0.2 to x +
    // 0.2.
    const Vec3 swing = Normalized(mergePosition - Position()) * LeanDistance();
    Tween()->TryPlayArticlePreMerge(Position() - swing, Position() + swing);
  }
  // Added even when no swing was played: it stops a repeated preview from starting the swing
  // again, and UndoPrepareMerge looks for it.
  AddState(draggedId == id ? ARTICLE_ACTIVE_MERGE_PREVIEW : ARTICLE_BE_MERGE_PREVIEW);
}

void ArticleSprite::UndoPrepareMerge(bool isSelected) {
  // Comes before the check, as PrepareMerge also switches the collider off before its own.
  SetEnableCollider(true);
  if (!IsInMergePreview(*this)) return;
  if (!isSelected) Tween()->TryPlayArticleReform();
  RemoveState(ARTICLE_ACTIVE_MERGE_PREVIEW);
  RemoveState(ARTICLE_BE_MERGE_PREVIEW);
}

void ArticleSprite::Merge(int, Vec3 mergePosition) {
  if (IsInState(ARTICLE_MERGEING)) return;
  Tween()->TryPlayArticleMerging(mergePosition);
  AddState(ARTICLE_MERGEING);
}

void ArticleSprite::Merge() {
  RemoveState(ARTICLE_BE_MERGE_PREVIEW);
  RemoveState(ARTICLE_MERGEING);
}

void ArticleSprite::UndoMerge(bool isSelected) {
  SetEnableCollider(true);
  const Action<> completed(this, [this] { RemoveState(ARTICLE_MERGEING); });
  // The flag goes either at the end of the reform or right here, when the article is selected or
  // the tween is refused.
  if (isSelected || !Tween()->TryPlayArticleReform(completed)) completed();
}

void ArticleSprite::Purify(CellState state) {
  switch (state) {
    case CellState::Normal: return style->SetStyle(ArticleStyle::EStyle::Normal);
    case CellState::Infected: return style->SetStyle(ArticleStyle::EStyle::Infected);
    case CellState::Serious: return style->SetStyle(ArticleStyle::EStyle::Serious);
    case CellState::Beleaguer: return style->SetStyle(ArticleStyle::EStyle::Beleaguer);
    // Other cell states leave the look as it is.
    default: return;
  }
}

}  // namespace fern
