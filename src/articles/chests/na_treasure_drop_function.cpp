/*
 * Settles what a chest costs and holds, keeps it locked until it is paid for, and tells the
 * behaviour tree about the lock. NATreasureDropFunction creates either the shop's variant or a
 * TreasureFunction and passes updates on to it. TreasureFunction stores its choice and the lock in
 * the article's data, so a chest built again from that data keeps its entry. The stored index
 * counts within the filtered list that Init builds, so changing the filter changes what stored
 * indices mean.
 */
#include "articles/chests/na_treasure_drop_function.h"

#include <cmath>
#include <limits>

#include "ads_analytics/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/sound/sound_manager.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "shop/shop_treasure_function.h"
#include "sprites/graphics/sprite_child.h"
#include "ui/motion/tween_template.h"

namespace fern {
namespace {

using namespace GameConstants;
using CostType = NormalArticleTableData::CostType;

// The name under which the lock picture is added, and by which UnLockCallBack removes it.
constexpr char kLockPicture[] = "BoxUnlockImage";

}  // namespace

// Keeps plain pointers to the article and its data, so the article has to outlive this object.
TreasureFunction::TreasureFunction(NormalArticle& article)
    : _normalArticle(&article), _normalArticleData(&article.ArticleData()) {
  Init();
}

void TreasureFunction::Init() {
  for (const NormalArticleTableData::Treasure& treasure : _normalArticle->TableData().TreasuresData) {
    // Entries without a drop are left out and the rest move up: with drop ids 0, 12 and 15, index
    // 0 stands for 12.
    if (treasure.DropID > 0) _treasureDataList.push_back(treasure);
  }
  // A negative index means that nothing has been chosen yet; a stored choice is not drawn again.
  if (_normalArticleData->treasureIndex < 0) ConfirmTreasure(*_normalArticleData);
  // The lock follows from the cost. Free chests have 0 and paid ones -1, so both come back
  // unlocked.
  _normalArticleData->treasureUnLock = _normalArticleData->treasureCost < 1;
  if (BTConcrete* tree = _normalArticle->GetBTBase()) {
    tree->UpdateParameter(BTConstant::TreasureUnLock, _normalArticleData->treasureUnLock);
  }
  if (!std::exchange(_callTreasureAppearance, true)) SetTreasureAppearance();
}

// Takes the entry whose price lies nearest to the cost in the data, drawing a cost first if there
// is none. With prices 10, 30 and 30 and a cost of 28, the distances are 18, 2 and 2; entries 1
// and 2 share the price, one of them is drawn, and the cost becomes 30. An empty list leaves the
// data untouched.
void TreasureFunction::ConfirmTreasure(NormalArticleData& data) {
  if (_treasureDataList.empty()) return;
  if (data.treasureCost < 1) {
    const int drawn = random.Next(0, static_cast<int>(_treasureDataList.size()) - 1);
    data.treasureCost = std::max(0, _treasureDataList[drawn].CostValue);
  }
  int nearest = 0;
  int64_t best = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < _treasureDataList.size(); ++i) {
    // The subtraction is done in 64 bits, as two int prices far apart could overflow.
    const int64_t distance = std::llabs(static_cast<int64_t>(_treasureDataList[i].CostValue) - data.treasureCost);
    // The strict comparison lets the earlier entry win a tie: a cost of 15 between prices 10 and
    // 20 settles on 10.
    if (distance < best) best = distance, nearest = static_cast<int>(i);
  }
  std::vector<int> equals;
  for (size_t i = 0; i < _treasureDataList.size(); ++i) {
    if (_treasureDataList[i].CostValue == _treasureDataList[nearest].CostValue) equals.push_back(static_cast<int>(i));
  }
  const int index = equals.empty() ? 0 : equals[random.Next(0, static_cast<int>(equals.size()) - 1)];
  data.treasureIndex = index;
  data.treasureCost = _treasureDataList[index].CostValue;
  // An entry without a cost type is free whatever its CostValue says, and Init then unlocks the
  // chest.
  if (_treasureDataList[index].Type == CostType::None) data.treasureCost = 0;
}

// Gives null while the index is negative or beyond the list; callers then fall back to no cost
// type and a drop of -1.
const NormalArticleTableData::Treasure* TreasureFunction::Chosen() const {
  const int index = _normalArticleData->treasureIndex;
  if (index < 0 || index >= static_cast<int>(_treasureDataList.size())) return nullptr;
  return &_treasureDataList[index];
}

void TreasureFunction::SetTreasureAppearance() {
  // Relies on Init having set the lock first; an unlocked or free chest gets no lock effect or
  // picture.
  if (_normalArticleData->treasureUnLock || _normalArticleData->treasureCost < 1) return;
  const TableRow row("table_article", _normalArticle->TableID());
  if (const std::string effect = row.Text("BoxWaitUnlockEffect"); !effect.empty()) {
    _normalArticle->AddEffect(effect, row.Text("BoxUnlockEffectLocation"));
  }
  const std::string image = row.Text("BoxUnlockImage");
  if (image.empty()) return;
  SpriteChildLook look;
  look.localPos = _normalArticle->GetSpriteMount(row.Text("BoxUnlockImageLocation"));
  look.localScale = Vec3(0.7f);
  look.sortingOrder = 1;
  const Ptr<SpriteChild> child = _normalArticle->AddChild(kLockPicture, image, look);
  if (child && child->Transform()) TweenTemplate::RotationYoyo(*child->Transform(), 10, -10, 1.5f);
}

int TreasureFunction::GetUnLockPrice(CostType& costType) const {
  const NormalArticleTableData::Treasure* chosen = Chosen();
  costType = chosen ? chosen->Type : CostType::None;
  // This is the stored cost and not the table's, so it reads -1 once the chest has been paid for.
  return _normalArticleData->treasureCost;
}

int TreasureFunction::Drop() const {
  const NormalArticleTableData::Treasure* chosen = Chosen();
  return chosen ? chosen->DropID : -1;
}

void TreasureFunction::OnUpdate(float) {
  if (BTConcrete* tree = _normalArticle->GetBTBase()) {
    tree->UpdateParameter(BTConstant::TreasureUnLock, _normalArticleData->treasureUnLock);
  }
}

void TreasureFunction::UnLockCallBack(bool unlocked) {
  // A second answer, or one that comes after the chest has gone, changes nothing.
  if (!unlocked || _normalArticleData->treasureUnLock || _normalArticle->MonitorDead()) return;
  // The event goes out before the cost is overwritten below, so that it reports the price paid and
  // not -1.
  Notify(MSG_BI_EVENT, "open_chest",
         {{"chestid", ToText(_normalArticle->TableID())},
          {"type", "2"},
          {"source", ToText(_normalArticleData->sourceType)},
          {"diamonds", ToText(_normalArticleData->treasureCost)}});
  _normalArticleData->treasureUnLock = true;
  // Below 1, so that the next Init finds the chest unlocked.
  _normalArticleData->treasureCost = -1;
  const TableRow row("table_article", _normalArticle->TableID());
  SoundManager::GetInstance().PlayOneshotSound(row.Get("UnlockchestSound"));
  if (const std::string effect = row.Text("BoxWaitUnlockEffect"); !effect.empty()) _normalArticle->RemoveEffect(effect);
  _normalArticle->RemoveChild(kLockPicture);
  if (const std::string effect = row.Text("BoxUnlockEffect"); !effect.empty()) {
    _normalArticle->AddEffect(effect, row.Text("Location"));
  }
  // Tells the tree of the unlocking at once instead of at the next update.
  OnUpdate(0);
}

void TreasureFunction::Open() {
  const TableRow row("table_article", _normalArticle->TableID());
  if (const MaybeText effect = row.Get("BoxOpenEffect"); effect && !effect->empty()) {
    // The effect is placed in the world at the chest's position and not added to the article,
    // which is about to end.
    EffectManager::GetInstance().AddToWorld(effect, _normalArticle->TransformPos());
  }
  SoundManager::GetInstance().PlayOneshotSound(row.Get("OpenchestSound"));
}

void NATreasureDropFunction::Init(ISprite& sprite) {
  _normalArticle = dynamic_cast<NormalArticle*>(&sprite);
  if (!_normalArticle) return;
  if (BTConcrete* tree = _normalArticle->GetBTBase()) {
    tree->UpdateParameter(BTConstant::EnableTreasureDrop, true);
    tree->UpdateParameter(BTConstant::ArticleTagType, _normalArticle->TableData().TagType);
  }
  CreateFunction();
}

// Both members refer to the same object: treasure holds it, and iTreasureFunction is the plain
// pointer through which it is called. They have to be set together.
void NATreasureDropFunction::CreateFunction() {
  if (_normalArticle->TableData().TagType == ARTICLE_TAG_SHOP_TREASURE) {
    const Ptr<ShopTreasureFunction> shop = Make<ShopTreasureFunction>(*_normalArticle);
    treasure = shop;
    iTreasureFunction = shop.Get();
  } else {
    const Ptr<TreasureFunction> chest = Make<TreasureFunction>(*_normalArticle);
    treasure = chest;
    iTreasureFunction = chest.Get();
  }
}

void NATreasureDropFunction::OnUpdate(float dt) {
  if (iTreasureFunction) iTreasureFunction->OnUpdate(dt);
}

}  // namespace fern
