/*
 * Lets an article take in others and turns the experience they bring into star levels. An article
 * dropped on it passes through CheckEatResult and TryEat, and OnEaten ends it once its move is
 * over; a tapped supply article comes in through AddFly and finishes in MoveEnd. On both ways the
 * experience is added at the start, while the star bar and the level-up view wait for the arrival.
 * Drag messages drive the highlight and the enlarged star. Init must run first, since it sets the
 * owner and the flight controller that the other methods use.
 */
#include "articles/miracle/na_miracle_function.h"

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/messages.h"
#include "articles/miracle/star_level_up_relation.h"
#include "articles/miracle/views/ui_model_miracle_up_info.h"
#include "config/caches/table_cache_proxy.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "merge/articles/article_style.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/scene/node.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kTopLayer[] = "TopArticleLayer";

// Null while there is no table cache; the level methods below then answer 0.
Ptr<IStarLevelUpRelation> Stars() {
  const auto& cache = GameServer::GetInstance().tableCacheProxy;
  return cache ? cache->StarLevelUpRelation() : nullptr;
}

Ptr<NormalArticle> ArticleOf(int spriteId) {
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite<NormalArticle>(spriteId) : nullptr;
}

int StarExp(int tableId) { return TableRow("table_article", tableId).Int("StraUpExp"); }

}  // namespace

void NAMiracleFunction::Init(ISprite& sprite) {
  _normalArticle = &Require(dynamic_cast<NormalArticle*>(&sprite));
  _chainGroupID = TableRow("table_merge", _normalArticle->TableID()).Int("ChainGroupID", -1);
  _starUpRule = TableRow("table_article", _normalArticle->TableID()).Int("StraUpRule");
  _normalArticle->GetBTBase()->UpdateParameter(BTConstant::Miracle, true);
  inlayFlyController.emplace(*_normalArticle, Action<int>(this, &NAMiracleFunction::MoveEnd));
  subscriptions.Add(MSG_DRAG_BEHIND, {this, &NAMiracleFunction::Drag});
}

void NAMiracleFunction::OnDead() {
  Notify(MSG_MIRACLE_OR_SUPPLY_MIRACLE_UP_ARTICLE_REMOVE, _normalArticle->SpriteID(), _normalArticle->TableID());
  subscriptions.Clear();
}

int NAMiracleFunction::Empirical() const { return _normalArticle->ArticleData().levelEmpirical; }

int NAMiracleFunction::EmpiricalToLevelInt(int empirical) const {
  const auto stars = Stars();
  return stars ? stars->EmpiricalToLevel(_starUpRule, empirical) : 0;
}

float NAMiracleFunction::EmpiricalToLevelFloat(int empirical) const {
  const auto stars = Stars();
  if (!stars) return 0;
  float remainder = 0;
  // The whole level and the fraction are added: level 1 with half of its experience filled gives
  // 1.5. Past the last row the fraction keeps the 0 set above, so the result is a whole number.
  const int level = stars->EmpiricalToLevel(_starUpRule, empirical, remainder);
  return static_cast<float>(level) + remainder;
}

int NAMiracleFunction::MaxLevel() {
  // A negative value marks a level not yet worked out; afterwards the tables are not read again.
  if (_maxLevel >= 0) return _maxLevel;
  const auto stars = Stars();
  const std::vector<int> rows = stars ? stars->GetRulesTableID(_starUpRule) : std::vector<int>{};
  // The rows are sorted by id, so the last one carries the highest star. A rule without rows gives
  // 0, and then eaten articles add no experience.
  _maxLevel = rows.empty() ? 0 : TableRow("table_article_levelup", rows.back()).Int("StraNum");
  return _maxLevel;
}

void NAMiracleFunction::SendStarLevel(float level, int index, float scale) {
  Notify(MSG_HUD_STAR_LEVEL, _normalArticle->SpriteID(), MaxLevel(), level, index, scale);
}

void NAMiracleFunction::OnUpdate(float dt) {
  inlayFlyController->Update(dt);
  // The first update, not Init, sends the star bar and announces the miracle to the supply
  // articles; the flag keeps both from being sent again.
  if (!_isNotify) {
    _isNotify = true;
    SendStarLevel(EmpiricalToLevelFloat(Empirical()), -1, 1);
    Notify(MSG_MIRACLE_OR_SUPPLY_MIRACLE_UP_ARTICLE_ADD, _normalArticle->SpriteID(), _normalArticle->TableID());
  }
  // TryEat has set this layer already; it is set once more on the next update, and the id is then
  // cleared so that this happens once per eaten article. The article may be gone by then, hence
  // the look-up by id.
  if (_tweenSpriteId >= 0) {
    if (const auto eaten = ArticleOf(_tweenSpriteId); eaten && eaten->Graphic()) {
      eaten->Graphic()->SetSortingLayer(kTopLayer);
    }
    _tweenSpriteId = -1;
  }
}

EatResult NAMiracleFunction::CheckEatResult(int senderID) {
  const auto sender = ArticleOf(senderID);
  // An article with the miracle's own table id is refused, although it belongs to the same chain
  // group.
  if (!sender || sender->TableID() == _normalArticle->TableID()) return EatResult::CantEatThis;
  const TableRow merge("table_merge", sender->TableID());
  if (!merge || merge.Int("ChainGroupID") != _chainGroupID) return EatResult::CantEatThis;
  // From here on the article is of the right kind, so a refusal means "not now" instead of "never
  // this one": it must be in the standard state and the miracle able to run its tree.
  const bool ready = sender->ArticleData().articleStateType == ARTICLE_STATE_STANDARD && _normalArticle->CanRunningBT();
  return ready ? EatResult::HasEaten : EatResult::CantEatNow;
}

EatResult NAMiracleFunction::TryEat(int senderID) {
  const EatResult result = CheckEatResult(senderID);
  if (result != EatResult::HasEaten) return result;
  const auto sender = ArticleOf(senderID);
  // Taken before the experience is added; OnEaten compares against it to see whether a star was
  // gained.
  const int levelBefore = EmpiricalToLevelInt(Empirical());
  // At the highest level the article is still eaten but adds nothing.
  if (levelBefore < MaxLevel()) AddEmpirical(StarExp(sender->TableID()));
  const Vec3 target = _normalArticle->Position() + _normalArticle->GetSpriteMount("center");
  if (sender->Graphic()) sender->Graphic()->SetSortingLayer(kTopLayer);
  // The move ends later, so the callback holds a reference it can test instead of the raw pointer.
  const Ref<NormalArticle> eaten(sender.Get());
  sender->Tween()->TryPlayInlayMoveTo(target, {this, [this, eaten, levelBefore] {
                                                 if (eaten) OnEaten(eaten->SpriteID(), levelBefore);
                                               }});
  _tweenSpriteId = senderID;
  return EatResult::HasEaten;
}

// The eaten article has reached the miracle.
void NAMiracleFunction::OnEaten(int senderId, int levelBefore) {
  if (const auto eaten = ArticleOf(senderId)) eaten->Dying();
  const float level = EmpiricalToLevelFloat(Empirical());
  SendStarLevel(level, -1, 1);
  // Only whole stars count: from level 1 to 1.9 opens nothing, from 1 to 2.3 opens the view.
  if (levelBefore < static_cast<int>(level)) OpenLevelUp();
}

void NAMiracleFunction::OpenLevelUp() const {
  UIManager::GetInstance().Open(UIDefine::UIMiracleUpLevelView, Make<UIModelMiracleUpInfo>(_normalArticle->SpriteID()));
}

// Experience stops at the highest level; one addition may pass the last row, and the level then stays there.
void NAMiracleFunction::AddEmpirical(int value) {
  // Nothing is capped here; both callers compare the level with MaxLevel first.
  _normalArticle->ArticleData().levelEmpirical += value;
  Notify(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, GAMEOBJECT_FIGURE_HEROIC_MIRACLE_EXP, value, -1,
         _normalArticle->Coordinate());
}

void NAMiracleFunction::Drag(int spriteId, int dropType, std::vector<int> behind) {
  DragTarget(spriteId, dropType);
  if (dropType == 1 && !behind.empty()) {
    for (const int id : behind) DragAbove(spriteId, id);
  } else {
    // The id -1 stands for no article, so an enlarged star goes back to its normal size.
    DragAbove(spriteId, -1);
  }
}

// An article that stops being edible while it is still held keeps the highlight until it is dropped.
void NAMiracleFunction::DragTarget(int spriteId, int dropType) {
  if (dropType == 1) {
    // The check runs only until the highlight is on, not on each further drag message.
    if (!highlight && CheckEatResult(spriteId) == EatResult::HasEaten) {
      highlight = true;
      if (_normalArticle->style) _normalArticle->style->SetHighlight(true);
    }
  } else if (highlight) {
    highlight = false;
    if (_normalArticle->style) _normalArticle->style->SetHighlight(false);
  }
}

void NAMiracleFunction::DragAbove(int spriteId, int id) {
  if (id == _normalArticle->SpriteID()) {
    SetStarScale(CheckEatResult(spriteId) == EatResult::HasEaten ? bigScale : originScale);
  } else if (starScale != originScale) {
    // Reached only while the star is enlarged, so drags elsewhere on the map do not resend the
    // star bar each time.
    SetStarScale(originScale);
  }
}

void NAMiracleFunction::SetStarScale(float scale) {
  starScale = scale;
  const float level = EmpiricalToLevelFloat(Empirical());
  // The index picks the star now being filled: at level 1.4 it is 1. At the highest level there is
  // no such star and nothing is sent, but the article's own animation below still plays.
  if (level < static_cast<float>(MaxLevel())) SendStarLevel(level, static_cast<int>(level), scale);
  if (scale != originScale) {
    _normalArticle->Tween()->TryPlayInlayAni();
  } else {
    _normalArticle->Tween()->TryReformInlayAni();
  }
}

void NAMiracleFunction::AddFly(int articleId, Vec3 worldPosition) {
  _flyArticleId = articleId;
  const Ref<platform::Node>& node = _normalArticle->SpriteSceneObject();
  // The flight runs in the miracle's local space. Without a scene node, the plain offset from its
  // position is used.
  const Vec3 start = node ? node->InverseTransformPoint(worldPosition) : worldPosition - _normalArticle->Position();
  const std::string image = TableRow("table_article", articleId).Text("Image");
  ++_childIndex;
  // The running number keeps flights with the same picture apart, and MoveEnd gets it back as its
  // index.
  inlayFlyController->AddItem(image + std::to_string(_childIndex), image, _childIndex, start,
                              _normalArticle->GetSpriteMount("center"));
  // Must be stored before the addition below, because MoveEnd adds this article's share to it
  // again.
  _levelEmpiricalDic[_childIndex] = Empirical();
  if (EmpiricalToLevelInt(Empirical()) < MaxLevel()) AddEmpirical(StarExp(articleId));
  Notify(MSG_CAMERA_FOCUS_SPRITE, _normalArticle->SpriteID(), false, false);
}

void NAMiracleFunction::MoveEnd(int index) {
  if (_flyArticleId < 1) return;
  const auto found = _levelEmpiricalDic.find(index);
  const int before = found == _levelEmpiricalDic.end() ? Empirical() : found->second;
  // Each flight shows the stars as of its own share, not the present total. With 30 experience and
  // two quick taps worth 5 each, the stored values are 30 and 35, so the first arrival shows 35
  // and the second 40.
  const int after = before + StarExp(_flyArticleId);
  SendStarLevel(EmpiricalToLevelFloat(after), -1, 1);
  if (EmpiricalToLevelInt(after) > EmpiricalToLevelInt(before)) OpenLevelUp();
}

}  // namespace fern
