#include "specials/bubbles/bubble_article.h"

#include <algorithm>

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/sound/sound_manager.h"
#include "core/util/game_utils.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "map/search/place_sight.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "persistence/player/statistic_proxy.h"
#include "platform/app/clock.h"
#include "platform/scene/node.h"
#include "specials/bubbles/bubble_landing.h"
#include "specials/bubbles/messages.h"
#include "specials/carried_reward.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/graphics/sprite_graphic.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr std::string_view kBubbleTable = "table_bubble";
constexpr float kShowChildSeconds = 5;
constexpr int kShopBubbleArrowRow = 541;

TableRow BubbleRow(int id) { return TableRow(kBubbleTable, id); }

}  // namespace

Ptr<BubbleSpriteData> BubbleArticle::BubbleData() const { return Record().As<BubbleSpriteData>(); }

int BubbleArticle::BubbleId() const { return Record() ? Record()->ID : 0; }

void BubbleArticle::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  const Ptr<BubbleSpriteData> record = data.As<BubbleSpriteData>();
  Require(record.Get());
  fromSave = !record->IsNewData;
  // A new one lands clear of the buttons where the view shows as it comes down; one born behind a window, or while
  // the island's screen comes up, is looked at again once that screen stands. That look comes once in a bubble's
  // life: looked at on every visit, a bubble that the badges along the top came to cover later, or that the view of
  // another visit put under a button, moved each time the player came back, and the player lost track of it.
  clearOfTheButtons = !record->OutFromUnderTheButtons;
  landInSight = record->IsNewData && BubbleLanding::WaitsForSight(record->Position());
  AirySpriteAbs::Init(spriteId, spriteType, data, isInitLevel);
  const int id = record->ID;
  bubbleType = BubbleRow(id).Enum("Type", BubbleType::Normal);
  LoadItem();
  LoadEffect(id);
  LoadNameImage(id);
  SetNormal(record->Normal);
}

std::string BubbleArticle::GetResName() const {
  const int id = BubbleId();
  return id < 1 ? std::string() : BubbleRow(id).Text("StandbyImage");
}

void BubbleArticle::LoadResourceOver() {
  AirySpriteAbs::LoadResourceOver();
  Graphic()->SetSortingLayer("BubbleLayer");
  // A bubble waits where it floats for the player's tap, which a plot's sign over it would take: the signs stand
  // beside it, as they do beside a customer.
  HUDManager::GetInstance().KeepSignsOff(*this);
}

std::string BubbleArticle::AIConfig() const { return BubbleRow(BubbleId()).Text("AiConfig"); }

int64_t BubbleArticle::GameSpriteType() const { return GAMEOBJECT_SPRITE_BUBBLE; }

int64_t BubbleArticle::FunctionType() const { return 0x7FFFFFFFFFFFFFFF; }

void BubbleArticle::Update() {
  AirySpriteAbs::Update();
  if (!Functions().empty() && CanRunningBT()) UpdateFunctions(platform::Clock::DeltaTime());
  // Showing one picture at a time, a bubble that holds several shows each in turn, so that the player sees all that
  // it holds: a check-in's bubble holds a made-up day's goods with today's.
  if (previewQuantity < 2 && itemList.size() > 1 && changeShowChildTime >= 0 &&
      GameUtils::GetTimer(true) >= changeShowChildTime)
    ChangeShowChild();
  if (landInSight) LandInSight();
  if (callGeneric) {
    if (clearOfTheButtons) ComeOutFromUnderTheButtons();
    if (bringIntoView) BringIntoView();
    return;
  }
  callGeneric = true;
  if (fromSave) BringInReach();
  if (clearOfTheButtons) ComeOutFromUnderTheButtons();
  if (bringIntoView) BringIntoView();
  const Ptr<BubbleSpriteData> record = BubbleData();
  if (!record || record->SourceType != SPRITE_SOURCE_SHOP_BUBBLE) return;
  NumberGenerated(*record);
  if (BaseSetting(kShopBubbleArrowRow, 0) >= record->NumberGenerated) {  // 0: no bubble gets an arrow
    Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, SpriteID(), true, -1.f, -1.f, -1.f, std::string());
  }
}

// Earlier builds let bubbles come down in the clouds at the map's edge and one over another; by the time every sprite
// of the map has loaded, the map's locked cells and the other bubbles are known.
void BubbleArticle::BringInReach() {
  const Ptr<BubbleSpriteData> record = BubbleData();
  if (!record || record->IsDroped || !record->Normal) return;
  const Vec3 from = Position();
  const Vec3 to = BubbleLanding::InReach(record->ID, from, SpriteID());
  if (to != from) LogicPosition().position.SetData(to);
}

// Where it stood the map alone says, or where it came down, behind a window or as the buttons moved in; what covers it
// there is the screen over the map as the player first sees it. It is looked at once in its life, on the first frame
// that shows the island under its buttons come up, and moves only where one of them, or the task column, lies over it:
// a bubble cut by the screen's edge is found by panning, and stays. One on healthy ground is not looked at again, on
// this visit or a later one.
void BubbleArticle::ComeOutFromUnderTheButtons() {
  const std::shared_ptr<const PlaceSight> sight = PlaceSight::Current();
  if (!sight || !sight->Settled()) return;
  clearOfTheButtons = false;
  const Ptr<BubbleSpriteData> record = BubbleData();
  if (!record || record->IsDroped || !record->Normal) return;
  record->OutFromUnderTheButtons = true;
  const Vec3 from = Position();
  if (!sight->UnderAButton(BubbleLanding::Drawn(record->ID, from))) return;
  const Vec3 to = BubbleLanding::Near(record->ID, from, SpriteID());
  if (to != from) LogicPosition().position.SetData(to);
}

void BubbleArticle::LandInSight() {
  if (!PlaceSight::Current()) return;
  landInSight = false;
  const Ptr<BubbleSpriteData> record = BubbleData();
  if (!record || record->IsDroped || !record->Normal) return;
  const Vec3 from = Position();
  const Vec3 to = BubbleLanding::Near(record->ID, from, SpriteID());
  if (to != from) LogicPosition().position.SetData(to);
  bringIntoView = true;
}

// Goods sent here from elsewhere, a reward the player has just been told is on its way, come down among the bubbles
// that already wait, where the player sees them. The view stays as it is: a move of it then would take the player's
// first drag or tap from what they aim at. Only where the bubble stands under a button, or past the screen's edge,
// does a short pan bring it clear, once the player's taps have stopped; a finger that comes down holds it.
void BubbleArticle::BringIntoView() {
  const std::shared_ptr<const PlaceSight> sight = PlaceSight::Current();
  if (!sight || !sight->Settled()) return;
  bringIntoView = false;
  const Ptr<BubbleSpriteData> record = BubbleData();
  if (!record || record->IsDroped || !record->Normal) return;
  Notify(MSG_CAMERA_FRAME_SPRITE, SpriteID(), -1);
}

void BubbleArticle::MakeWayFor(RectInt footprint) {
  const Ptr<BubbleSpriteData> record = BubbleData();
  if (!record || record->IsDroped || !record->Normal) return;
  const Vec3 from = Position();
  if (!footprint.Contains(GlobalGrid::ConvertWorldToCell(from))) return;
  const Vec3 to = BubbleLanding::Near(record->ID, from, SpriteID());
  if (to != from) LogicPosition().position.SetData(to);
}

// A shop bubble keeps the serial number that it was given first, also across loads.
void BubbleArticle::NumberGenerated(BubbleSpriteData& record) {
  if (record.NumberGenerated > 0) return;
  const Ptr<StatisticProxy> statistics = PlayerHelper::statistics();
  if (!statistics) return;
  record.NumberGenerated = ++statistics->data->shopBubbleGeneratedCount;
}

void BubbleArticle::Destroy(bool isExitLevel) {
  AirySpriteAbs::Destroy(isExitLevel);
  Notify(MSG_BUBBLE_CREATE, false);
}

void BubbleArticle::SetNormal(bool value) {
  AirySpriteAbs::SetNormal(value);
  if (const Ptr<BubbleSpriteData> record = BubbleData()) record->Normal = value;
}

bool BubbleArticle::IsNormal() const {
  const Ptr<BubbleSpriteData> record = BubbleData();
  return record && record->Normal;
}

void BubbleArticle::Open() {
  const int id = BubbleId();
  if (id < 1) return;
  const std::string effect = BubbleRow(id).Text("ImageOpenEffect");
  if (!effect.empty()) EffectManager::GetInstance().AddToWorld(effect, TransformPos());
}

void BubbleArticle::UIOpenBubble() {
  if (CanRunningBT()) GetBTBase()->UpdateParameter(BTConstant::UIOpenBubble, true);
}

// A drop id that is still owed turns into items once, when the map can roll it.
void BubbleArticle::LoadItem() {
  const Ptr<BubbleSpriteData> record = BubbleData();
  if (record->DropId > 0) {
    Notify(MSG_DROP_TRYDROPDATA, record->DropId, Action<TryDropData>{this, &BubbleArticle::DropBodyDataCallBack});
  }
  previewQuantity = BubbleRow(record->ID).Int("PreviewQuantity", 0);
  std::vector<int64_t> seen;
  int index = 0;
  for (const Ptr<BubbleItemData>& item : record->ItemDataList) LoadItem(*item, seen, index++, previewQuantity);
  if (previewQuantity >= 2) {
    ShowAll();
  } else if (!itemList.empty()) {
    ChangeShowChild();
  }
}

void BubbleArticle::DropBodyDataCallBack(const TryDropData& rolled) {
  if (rolled.dataList.empty()) return;
  const Ptr<BubbleSpriteData> record = BubbleData();
  record->DropId = -1;
  record->ClearData();
  for (const DropEntityData& entry : rolled.dataList) {
    const Ptr<BubbleItemData> item = Make<BubbleItemData>();
    item->SetData(entry.dropItemType, entry.tableId, entry.productCount, entry.articleState, entry.bubbleBigId,
                  entry.variable);
    item->ToLevelId = entry.toLevelId;
    record->AddData(item);
  }
}

void BubbleArticle::LoadItem(const BubbleItemData& item, std::vector<int64_t>& seen, int index, int total) {
  if (total >= 2 && index >= total) return;
  if (!ValidType(item)) return;
  if (item.ItemType > 0) {
    const bool figure = item.ItemType >= GAMEOBJECT_FIGURE_GOLD && item.ItemType < GAMEOBJECT_FIGURE_LIMIT;
    const int64_t which = figure ? -item.ItemType : item.ArticleId;
    if (std::ranges::find(seen, which) != seen.end()) return;
    seen.push_back(which);
  }
  const std::string name = ItemResName(item);
  if (name.empty()) return;
  SpriteChildLook look;
  look.imageType = ImageType(item);
  look.direction = ResDirection(item);
  look.localPos = GetMount(index, total);
  look.sortingOrder = ChildLayer();
  const Ptr<SpriteChild> child = AddChild(name, name, look);
  if (!child) return;
  itemList.push_back(static_cast<int>(ChildList().size()) - 1);
  SetChildBounds(child->Transform(), look.localPos, name);
  child->Hide();
}

bool BubbleArticle::ValidType(const BubbleItemData& item) {
  const int64_t type = item.ItemType;
  if (type == GAMEOBJECT_SPRITE_ARTICLE || type == GAMEOBJECT_SPRITE_BIOLOGY || type == GAMEOBJECT_SPRITE_THUNDER) {
    return true;
  }
  return type >= GAMEOBJECT_FIGURE_GOLD && type < GAMEOBJECT_FIGURE_LIMIT;
}

std::string BubbleArticle::ItemResName(const BubbleItemData& item) {
  switch (item.ItemType) {
    case GAMEOBJECT_SPRITE_ARTICLE: return TableRow("table_article", item.ArticleId).Text("Image");
    case GAMEOBJECT_SPRITE_BIOLOGY: return TableRow("table_creature", item.ArticleId).Text("Res");
    case GAMEOBJECT_SPRITE_THUNDER: return TableRow("table_weather_thunder", item.ArticleId).Text("CommonImage");
    default: return TableRow("table_token", static_cast<int>(item.ItemType)).Text("SpecialRes");
  }
}

int BubbleArticle::ImageType(const BubbleItemData& item) {
  if (item.ItemType >= GAMEOBJECT_FIGURE_GOLD && item.ItemType < GAMEOBJECT_FIGURE_LIMIT) return 0;
  return TableRow("table_sprite", item.ArticleId).Int("ImageType", 0);
}

int BubbleArticle::ResDirection(const BubbleItemData& item) {
  if (item.ItemType >= GAMEOBJECT_FIGURE_GOLD && item.ItemType < GAMEOBJECT_FIGURE_LIMIT) return 2;
  return TableRow("table_sprite", item.ArticleId).Int("Direction", 2);
}

// Several pictures stand at numbered points: M0, M1 and so on.
Vec3 BubbleArticle::GetMount(int index, int total) const {
  std::string mount = BubbleRow(BubbleId()).Text("PreviewLocation");
  if (total > 1) mount += Format("{0}", index);
  return GetSpriteMount(mount);
}

int BubbleArticle::ChildLayer() const { return bubbleType == BubbleType::Super ? 1 : -1; }

void BubbleArticle::SetChildBounds(const Ref<platform::Node>& transform, Vec3 localPosition,
                                   const std::string& resName) const {
  FitCarriedPicture(transform, localPosition, resName, childSize);
}

void BubbleArticle::ShowAll() {
  for (const int index : itemList) ChildList()[index]->Display();
}

// The pictures take turns, each for five seconds; the first shows at once.
void BubbleArticle::ChangeShowChild() {
  currentShowIndex = (currentShowIndex + 1) % static_cast<int>(itemList.size());
  changeShowChildTime = GameUtils::GetTimer(true) + kShowChildSeconds;
  for (const int index : itemList) {
    if (index >= static_cast<int>(ChildList().size())) continue;  // popped: its pictures are gone
    if (index == currentShowIndex) {
      ChildList()[index]->Display();
    } else {
      ChildList()[index]->Hide();
    }
  }
}

void BubbleArticle::LoadEffect(int bubbleId) {
  if (bubbleId < 1) return;
  const TableRow row = BubbleRow(bubbleId);
  if (const std::string birth = row.Text("BirthEffect"); !birth.empty()) {
    AddEffect(birth, row.Text("BirthEffectLocation"));
  }
  if (const std::string standby = row.Text("StandbyEffect"); !standby.empty()) {
    AddEffect(standby, row.Text("StandbyEffectLocation"));
  }
}

void BubbleArticle::LoadNameImage(int bubbleId) {
  if (bubbleId < 1) return;
  const TableRow row = BubbleRow(bubbleId);
  const std::string image = row.Text("NameImage");
  if (image.empty()) return;
  SpriteChildLook look;
  look.localPos = GetSpriteMount(row.Text("NameImageLocation"));
  look.sortingOrder = 1;
  AddChild(image, image, look);
}

}  // namespace fern
