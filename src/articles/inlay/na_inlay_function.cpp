/*
 * Runs an inlay host: it counts the pieces taken in, moves through its states and redraws the base
 * plate and slots to match. A dropped piece goes through TryEat and a tween, a tapped one through
 * SendToHost, AddFlyInlay and the fly controller; both raise the count at once and reach Eat after
 * landing, which may activate the build. Count and state live in the article's data, while
 * _hasInlayArticle comes from scans and add messages, and _inlayDic records what each slot shows.
 */
#include "articles/inlay/na_inlay_function.h"

#include <cmath>
#include <limits>

#include "ads_analytics/messages.h"
#include "ai/functions/ai_function_roles.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/inlay/interaction_na_tips.h"
#include "articles/inlay/views/ui_inlay_info_model.h"
#include "articles/messages.h"
#include "articles/work/messages.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "level/messages.h"
#include "merge/articles/article_style.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/scene/node.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kTopLayer[] = "TopArticleLayer";
constexpr char kPlaceholder[] = "sc_obj_universalbase_2";

Ptr<NormalArticle> ArticleOf(int spriteId) {
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite<NormalArticle>(spriteId) : nullptr;
}

std::vector<Ptr<NormalArticle>> AllArticles() {
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetAllNormalArticle() : std::vector<Ptr<NormalArticle>>{};
}

// The same column is read from both sides: a host's row names its piece, and a piece's row names
// its host.
int NeedArticle(int tableId) { return TableRow("table_article", tableId).Int("InlayNeedArticle", -1); }
std::string SlotMount(int slot) { return Format("inlay{0}", slot); }
std::string SlotChild(int slot) { return Format("InlayChild_{0}", slot); }

void SetStyle(NormalArticle& article, ArticleStyle::EStyle style) {
  if (article.style) article.style->SetStyle(style);
}

}  // namespace

void NAInlayFunction::Init(ISprite& sprite) {
  _normalArticle = &Require(dynamic_cast<NormalArticle*>(&sprite));
  _normalArticle->GetBTBase()->UpdateParameter(BTConstant::Inlay, true);
  _inlayArticleId = NeedArticle(_normalArticle->TableID());
  _needInlayCount = TableRow("table_article", _normalArticle->TableID()).Int("InlayNeedArticleCount", 0);
  // Starting from NONE makes LoadInlayItem see a difference for each slot that should show
  // something, so the first refresh draws it.
  for (int slot = 0; slot < _needInlayCount; ++slot) _inlayDic[slot] = InlayItemType::NONE;
  subscriptions.Add(MSG_INLAY_OR_BEINLAY_ARTICLE_ADD, {this, &NAInlayFunction::OnSpriteAdd});
  subscriptions.Add(MSG_INLAY_OR_BEINLAY_ARTICLE_REMOVE, {this, &NAInlayFunction::OnSpriteRemove});
  subscriptions.Add(MSG_NORMAL_ARTICLE_TO_ACTIVE_BY_CELL, {this, &NAInlayFunction::CellToNormal});
  subscriptions.Add(MSG_START_TO_BUILD_NO_BIND, {this, &NAInlayFunction::Build});
  subscriptions.Add(MSG_ARTICLE_NORMAL, {this, &NAInlayFunction::ArticleNormal});
  inlayFlyController.emplace(*_normalArticle, Action<int>(this, &NAInlayFunction::MoveEnd));
  // The scan comes first because it may lift INIT to INLAYING, and Eat returns at once in INIT.
  // Eat then redraws the slots from the stored count.
  CheckHasInlayArticleOnMap();
  Eat();
}

void NAInlayFunction::OnDead() {
  Notify(MSG_INLAY_OR_BEINLAY_ARTICLE_REMOVE, _normalArticle->SpriteID(), _normalArticle->TableID());
  subscriptions.Clear();
}

// Returns a reference into the article's data, so ++Count() changes the stored value itself.
int& NAInlayFunction::Count() const { return _normalArticle->ArticleData().inlayCount; }
InlayStateType NAInlayFunction::State() const {
  return static_cast<InlayStateType>(_normalArticle->ArticleData().inlayState);
}
void NAInlayFunction::SetState(InlayStateType state) const {
  _normalArticle->ArticleData().inlayState = static_cast<int>(state);
}

void NAInlayFunction::OnUpdate(float dt) {
  inlayFlyController->Update(dt);
  if (!_isNotify) {
    _isNotify = true;
    Notify(MSG_INLAY_OR_BEINLAY_ARTICLE_ADD, _normalArticle->SpriteID(), _normalArticle->TableID());
  }
  InlayCrossColor(dt);
  // TryEat leaves the dropped piece's id here. The next tick puts the piece on the top layer once
  // more, then clears the id so that this happens once per drop.
  if (_inalyTweenSpriteId >= 0) {
    if (const auto piece = ArticleOf(_inalyTweenSpriteId); piece && piece->Graphic()) {
      piece->Graphic()->SetSortingLayer(kTopLayer);
    }
    _inalyTweenSpriteId = -1;
  }
}

bool NAInlayFunction::CheckHasInlayArticleOnMap() {
  for (const Ptr<NormalArticle>& article : AllArticles()) {
    if (article->TableID() == _inlayArticleId && !article->MonitorDead()) {
      _hasInlayArticle = true;
      // Finding a piece moves the host out of INIT, but losing the last one does not move it back;
      // only _hasInlayArticle falls.
      if (State() == InlayStateType::INIT) SetState(InlayStateType::INLAYING);
      return true;
    }
  }
  _hasInlayArticle = false;
  return false;
}

// Changes nothing, so SendToHost can ask before it commits a piece. While the last piece is still
// moving, the state is INLAYING but the count is already full, and the final test refuses: with 4
// needed, a count of 3 gives HasEaten and a count of 4 gives CantEatNow.
EatResult NAInlayFunction::CheckEatResult(int senderID) {
  if (State() == InlayStateType::INLAYING_COMPLETE) return EatResult::CantProcess;
  const auto sender = ArticleOf(senderID);
  if (!sender || sender->TableID() != _inlayArticleId) return EatResult::CantEatThis;
  if (sender->ArticleData().articleStateType != ARTICLE_STATE_STANDARD || !_normalArticle->CanRunningBT()) {
    return EatResult::CantEatNow;
  }
  return Count() < _needInlayCount ? EatResult::HasEaten : EatResult::CantEatNow;
}

void NAInlayFunction::Eat() {
  if (State() == InlayStateType::INIT) return;
  const bool full = Count() >= _needInlayCount;
  // The build is activated only on the step into INLAYING_COMPLETE; a repeated call in that state
  // just redraws.
  if (full && State() != InlayStateType::INLAYING_COMPLETE) {
    if (const auto build = _normalArticle->GetFunction<IAIFunctionNABuildNoBind>(ARTICLE_FUNCTION_BUILD_NO_BIND)) {
      build->Active();
    }
  }
  SetState(full ? InlayStateType::INLAYING_COMPLETE : InlayStateType::INLAYING);
  Refresh();
}

void NAInlayFunction::Refresh() {
  LoadBasePlate();
  LoadInlayItem();
}

void NAInlayFunction::LoadBasePlate() {
  const InlayStateType state = State();
  // _basePlateType holds the state last drawn, so repeated refreshes do not change the graphic
  // again.
  if (state == InlayStateType::INIT || _basePlateType == state) return;
  _basePlateType = state;
  const TableRow row("table_article", _normalArticle->TableID());
  // Filling and complete hosts share the waiting picture; only a building host uses its own Image.
  const std::string image = state == InlayStateType::BUILDING ? row.Text("Image") : row.Text("InlayWaitStage");
  if (!image.empty()) _normalArticle->ChangeSpriteGraphic(_normalArticle->TableID(), image);
  SetStyle(*_normalArticle,
           state == InlayStateType::BUILDING ? ArticleStyle::EStyle::Build : ArticleStyle::EStyle::Normal);
}

Vec3 NAInlayFunction::SlotPosition(int slot) const { return _normalArticle->GetSpriteMount(SlotMount(slot)); }

void NAInlayFunction::LoadInlayItem() {
  const InlayStateType state = State();
  if (state == InlayStateType::INIT) return;
  // The slot children go when the build starts, and _inlayDic is reset with them; otherwise it
  // would claim pictures that are no longer there.
  if (state == InlayStateType::BUILDING) {
    for (int slot = 0; slot < _needInlayCount; ++slot) {
      _normalArticle->RemoveChild(SlotChild(slot));
      _inlayDic[slot] = InlayItemType::NONE;
    }
    return;
  }
  // Cleared first, so the pulse stops when this pass leaves no free slot to show.
  _inlayCrossIndex = -1;
  int placeholder = -1;
  const std::string pieceImage = TableRow("table_article", _inlayArticleId).Text("Image");
  for (int slot = 0; slot < _needInlayCount; ++slot) {
    InlayItemType content = InlayItemType::NONE;
    // With 4 slots, a count of 2 and a piece on the map, slots 0 and 1 show the piece, slot 2 the
    // placeholder and slot 3 nothing. With no piece on the map, slot 2 is empty too.
    if (slot < Count()) {
      content = InlayItemType::INLAY;
    } else if (slot == Count() && _hasInlayArticle) {
      content = InlayItemType::ENABLE_INLAY;
      placeholder = slot;
    }
    if (_inlayDic[slot] == content) continue;
    // The old child is removed before the new one is added under the same name, as when a
    // placeholder turns into a filled slot.
    _normalArticle->RemoveChild(SlotChild(slot));
    _inlayDic[slot] = content;
    if (content == InlayItemType::NONE) continue;
    SpriteChildLook look;
    look.localPos = SlotPosition(slot);
    look.localScale = Vec3(content == InlayItemType::INLAY ? 0.7f : 1.0f);
    look.sortingOrder = 1;
    _normalArticle->AddChild(SlotChild(slot), content == InlayItemType::INLAY ? pieceImage : kPlaceholder, look);
  }
  if (placeholder < 0) return;
  // The index is looked up after all the removals and additions, because these can shift places in
  // the child list.
  const auto& children = _normalArticle->ChildList();
  for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i) {
    if (children[i]->Name() == SlotChild(placeholder)) {
      _inlayCrossIndex = i;
      break;
    }
  }
}

// The free slot breathes between grey and white.
void NAInlayFunction::InlayCrossColor(float dt) {
  const auto& children = _normalArticle->ChildList();
  // The list can change between refreshes, so the stored index is checked against its present
  // size.
  if (_inlayCrossIndex < 0 || _inlayCrossIndex >= static_cast<int>(children.size())) return;
  // Grey moves 0.8 per unit of dt, so the span from 0.6 to 1 takes 0.5. The value is clamped at
  // each end as the direction flips; starting at 1 and rising, the first step overshoots and turns
  // downwards.
  float r = color.r + dt * 0.8f * static_cast<float>(sign);
  if (r > maxColor) {
    sign = -sign;
    r = maxColor;
  } else if (r < minColor) {
    sign = -sign;
    r = minColor;
  }
  color = {r, r, r, 1};
  if (const auto& graphic = children[_inlayCrossIndex]->Graphic()) graphic->SetColor(color);
}

// Counts the piece when it sets off, not when it lands, so the next piece is given the next slot
// and none is accepted beyond the limit.
void NAInlayFunction::AddInlay() {
  ++Count();
  Notify(MSG_BI_EVENT, std::string("newhome_wonder"),
         BIParameters{{"wonderid", std::to_string(_normalArticle->TableID())}, {"progress", std::to_string(Count())}});
}

EatResult NAInlayFunction::TryEat(int senderID) {
  const EatResult result = CheckEatResult(senderID);
  if (result != EatResult::HasEaten) return result;
  const auto piece = ArticleOf(senderID);
  // Read before AddInlay raises the count: with 2 pieces in, the new one heads for slot 2 and the
  // count becomes 3.
  const int slot = Count();
  const Vec3 offset = SlotPosition(slot);
  AddInlay();
  if (piece->Graphic()) piece->Graphic()->SetSortingLayer(kTopLayer);
  const Ref<NormalArticle> eaten(piece.Get());
  piece->Tween()->TryPlayInlayMoveTo(_normalArticle->Position() + offset, {this, [this, eaten, slot] {
                                                                             ShowInlayEffect(slot);
                                                                             // The scan comes before Eat because the redraw reads
                                                                             // _hasInlayArticle to choose the placeholder. The
                                                                             // piece's own remove message, sent when it dies,
                                                                             // leads to another scan through OnSpriteRemove.
                                                                             CheckHasInlayArticleOnMap();
                                                                             Eat();
                                                                             // The move takes time, so the reference is tested
                                                                             // before the piece is told to die.
                                                                             if (eaten) eaten->Dying();
                                                                           }});
  _inalyTweenSpriteId = senderID;
  return EatResult::HasEaten;
}

void NAInlayFunction::ShowInlayEffect(int slot) {
  const TableRow row("table_article", _normalArticle->TableID());
  if (const std::string effect = row.Text("InlayFinishEffect"); !effect.empty()) {
    EffectManager::GetInstance().AddToWorld(effect, _normalArticle->TransformPos() + SlotPosition(slot));
  }
  if (const std::string sound = row.Text("InlayFinishSound"); !sound.empty()) {
    SoundManager::GetInstance().PlayOneshotSound(sound);
  }
}

void NAInlayFunction::AddFlyInlay(int articleId, Vec3 worldPosition) {
  const int slot = Count();
  AddInlay();
  const Ref<platform::Node>& node = _normalArticle->SpriteSceneObject();
  // The flight is described relative to the host, as slot positions are. Without a scene node the
  // host's position is subtracted: a piece at (5, 2) and a host at (3, 1) give a start of (2, 1).
  const Vec3 start = node ? node->InverseTransformPoint(worldPosition) : worldPosition - _normalArticle->Position();
  const std::string image = TableRow("table_article", articleId).Text("Image");
  // Adding the slot to the image name keeps the names of pieces with the same picture apart.
  inlayFlyController->AddItem(Format("{0}{1}", image, slot), image, slot, start, SlotPosition(slot));
  Notify(MSG_CAMERA_FOCUS_SPRITE, _normalArticle->SpriteID(), false, false);
}

void NAInlayFunction::MoveEnd(int) {
  // Refreshes _hasInlayArticle before Eat redraws, so the next placeholder appears only if another
  // piece remains.
  CheckHasInlayArticleOnMap();
  ShowInlayEffect(Count() - 1);
  Eat();
}

void NAInlayFunction::ForceToInlaySprite() {
  Ptr<NormalArticle> nearest;
  float best = std::numeric_limits<float>::max();
  const Cell host = _normalArticle->Coordinate();
  for (const Ptr<NormalArticle>& article : AllArticles()) {
    if (article->TableID() != _inlayArticleId) continue;
    const Cell at = article->Coordinate();
    // Straight-line distance in cells: from a host at (2, 2), a piece at (5, 6) is 5 away and one
    // at (2, 5) is 3 away, so the second wins. On a tie the first one found stays.
    const float distance = std::hypot(static_cast<float>(at.x - host.x), static_cast<float>(at.y - host.y));
    if (distance < best) {
      best = distance;
      nearest = article;
    }
  }
  if (!nearest) {
    OpenInfo();
    return;
  }
  Notify(MSG_CAMERA_FOCUS_SPRITE, nearest->SpriteID(), false, false);
}

void NAInlayFunction::OpenInfo() const {
  UIManager::GetInstance().Open(UIDefine::UIInlayInfoView, Make<UIInlayInfoModel>(_normalArticle->TableID()));
}

void NAInlayFunction::OnSpriteAdd(int, int tableId) {
  if (tableId != _inlayArticleId || _normalArticle->MonitorDead() || !_normalArticle->CanRunningBT()) return;
  // The message itself shows that a piece is there, so no scan is needed.
  _hasInlayArticle = true;
  if (State() == InlayStateType::INIT) SetState(InlayStateType::INLAYING);
  Refresh();
}

void NAInlayFunction::OnSpriteRemove(int, int tableId) {
  if (tableId != _inlayArticleId || _normalArticle->MonitorDead() || !_normalArticle->CanRunningBT()) return;
  // A tapped piece is counted before it lands, and a redraw now would show its slot filled while
  // it is still in the air. MoveEnd does the scan and the redraw instead.
  if (inlayFlyController->FlyCount() >= 1) return;
  CheckHasInlayArticleOnMap();
  Refresh();
}

void NAInlayFunction::ArticleNormal(int spriteId, int) {
  if (spriteId == _normalArticle->SpriteID()) Refresh();
}

void NAInlayFunction::CellToNormal(int spriteId, bool) {
  if (spriteId != _normalArticle->SpriteID()) return;
  // LoadBasePlate does nothing in INIT, so the style of a host still in that state is set here.
  SetStyle(*_normalArticle,
           State() == InlayStateType::INIT ? ArticleStyle::EStyle::Build : ArticleStyle::EStyle::Normal);
}

void NAInlayFunction::Build(int spriteId) {
  if (spriteId != _normalArticle->SpriteID()) return;
  // The state must change before Refresh, which then switches to the host's own picture and
  // removes the slots.
  SetState(InlayStateType::BUILDING);
  Refresh();
}

// NABeInlayFunction: the pieces.

NABeInlayFunction::NABeInlayFunction()
    : NAFlyInPieceFunction(MSG_INLAY_OR_BEINLAY_ARTICLE_ADD, MSG_INLAY_OR_BEINLAY_ARTICLE_REMOVE) {}

void NABeInlayFunction::Init(ISprite& sprite) {
  _inlayNeedArticleId = NeedArticle(Require(dynamic_cast<NormalArticle*>(&sprite)).TableID());
  Setup(sprite, BTConstant::BeInlay, _inlayNeedArticleId);
}

bool NABeInlayFunction::SendToHost() {
  return FlyInto(_inlayNeedArticleId, [this](NormalArticle& article) {
    const auto host = article.GetFunction<NAInlayFunction>(ARTICLE_FUNCTION_INLAY);
    // AddFlyInlay does not check for room, so the host is asked right before it. Returning false
    // lets FlyInto try the next host, for example when this one is full.
    if (!host || host->CheckEatResult(_normalArticle->SpriteID()) != EatResult::HasEaten) return false;
    host->AddFlyInlay(_normalArticle->TableData().ArticleID, _normalArticle->TransformPos());
    return true;
  });
}

}  // namespace fern
