/*
 * Runs conversions, in which articles are taken off the map and a receiving article pays out once
 * their pictures have flown into it. A message starts one: Conversion first writes a record into
 * the map's conversion list, then takes the articles and launches their flight. Update moves the
 * flights and, when one has ended, plays the receiver's animation and lets Generate pay and remove
 * the record. Flight and record are joined by the instance id, and payment reads the record alone.
 * Check deals with records that no flight is left to pay.
 */
#include "activitylevel/spine_conversion_article_controller.h"

#include <algorithm>
#include <glm/common.hpp>

#include "activities/operational_activities.h"
#include "activitylevel/activity_order_conversion_data.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/util/game_utils.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "persistence/save_soon.h"
#include "shop/grant_save.h"
#include "sprites/animation/sprite_tween.h"
#include "sprites/graphics/sprite_free.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;
using OutputType = SpineConversionOutputType;

SpriteProxy* Sprites() { return GameServer::GetInstance().spriteProxy.Get(); }

// A mining order's award drop carries the order's points, which count only for an activity that is open here.
bool PaysActivityPoints(const ActivityOrderConversionItemData& record) {
  return record.SourceType == SPRITE_SOURCE_ACTIVITY_ORDER_CONVERSION &&
         record.OutputType == static_cast<int>(OutputType::Drop);
}

// Until the web service's list has been heard after a start, no activity is open, and an award paid then would lose
// its points.
bool ActivitiesUnheard() {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  // With no activities object this is false, so Check does not hold the award back.
  return activities && !activities->ListHeard();
}

}  // namespace

// A flying picture.

ConversionFlyItem::ConversionFlyItem(BaseSprite& from, BaseSprite& to)
    : _from(&from), _to(&to), _fromPosition(from.TransformPos()) {
  // The picture is a sprite of its own, built from the article's table rows, so it can fly on
  // after CreateFly has sent the article dying.
  const TableRow sprite("table_sprite", from.TableID());
  const std::string image = TableRow("table_article", from.TableID()).Text("Image");
  _spriteFree = Make<SpriteFree>(sprite.Int("ImageType"), sprite.Int("Direction"));
  _spriteFree->Init(image, _layerName, _convertLayerName, image, _fromPosition, Vec3(_scale), _sortingLayer);
}

void ConversionFlyItem::Update() {
  if (_landed) return;
  _moveTime += GameUtils::GetDeltaTime();
  // Both ends are read again each frame, so the path follows articles that move; a start that is
  // gone keeps its last position.
  if (const Ptr<BaseSprite> from = _from.Lock()) _fromPosition = from->TransformPos();
  const Ptr<BaseSprite> to = _to.Lock();
  // With the receiver gone the picture stays at its start until its time runs out, so the flight
  // still ends.
  const Vec3 target = to ? to->TransformPos() : _fromPosition;
  // The share of the way covered: after 0.34 of the 0.85 seconds t is 0.4. The clamp keeps a long
  // last frame from overshooting, and that frame draws the picture exactly on the target before it
  // is released.
  const float t = std::clamp(_moveTime / _moveFixedTime, 0.0f, 1.0f);
  _spriteFree->SetWorldPosition(glm::mix(_fromPosition, target, t));
  if (_moveTime < _moveFixedTime) return;
  _landed = true;
  Release();
}

bool ConversionFlyItem::End() const { return _landed; }

// Can be called again after landing, since the cleared pointer makes the second call do nothing.
void ConversionFlyItem::Release() {
  if (_spriteFree) _spriteFree->Destory();
  _spriteFree = nullptr;
}

// One conversion in flight.

void ConversionFlyController::SetData(int spineSpriteId, int instanceId, const SpineConversionInput& input,
                                      const SpineConversionOutput& output) {
  _spineSpriteId = spineSpriteId;
  _instanceId = instanceId;
  _output = output;
  // Must be set before SearchTableInput, because CreateFly takes nothing without a target.
  _target = Sprites()->GetSprite<NormalArticle>(spineSpriteId);
  SearchTableInput(input);
}

// The first living articles of each table id that the registry lists. One that is dying already is not counted by an
// order's readiness, and taking it would leave the order short of what it was paid for.
void ConversionFlyController::SearchTableInput(const SpineConversionInput& input) {
  for (const auto& [tableId, count] : input._idAndCountList) {
    // When fewer living articles are found than asked for, those found are taken and the rest is
    // passed over; the payment does not shrink, as it comes from the record.
    int left = count;
    for (const Ptr<NormalArticle>& article : Sprites()->GetSprites<NormalArticle>(tableId)) {
      if (left <= 0) break;
      if (article->MonitorDead()) continue;
      CreateFly(*article);
      --left;
    }
  }
}

void ConversionFlyController::CreateFly(BaseSprite& article) {
  const Ptr<NormalArticle> target = _target.Lock();
  if (!target) return;
  // The picture is made before the article starts dying, because its constructor reads the
  // article's position and table id.
  _itemList.push_back(Make<ConversionFlyItem>(article, *target));
  article.Dying();
}

void ConversionFlyController::Update() {
  // Walked from the back so that erasing a landed picture does not shift the ones still to be
  // visited.
  for (int i = static_cast<int>(_itemList.size()) - 1; i >= 0; --i) {
    _itemList[i]->Update();
    if (_itemList[i]->End()) _itemList.erase(_itemList.begin() + i);
  }
}

void ConversionFlyController::Animation() {
  // The receiver is looked up again by sprite id, as it may have left the map during the flight;
  // then there is simply no animation.
  const Ptr<NormalArticle> target = Sprites()->GetSprite<NormalArticle>(_spineSpriteId);
  if (target && target->Tween()) target->Tween()->TryPlayOrderConversion();
}

void ConversionFlyController::Release() {
  for (const Ptr<ConversionFlyItem>& item : _itemList) item->Release();
  _itemList.clear();
}

// SpineConversionArticleController: the controller.

SpineConversionArticleController::SpineConversionArticleController() {
  subscriptions.Add(MSG_SPINE_CONVERSION_ARTICLE, {this, &SpineConversionArticleController::Conversion});
}

void SpineConversionArticleController::Conversion(int spineTableId, int sourceType, SpineConversionInput input,
                                                  SpineConversionOutput output) {
  const Ptr<NormalArticle> spine = GetSpineSprite(spineTableId);
  // Nothing has been recorded or taken yet, so without a receiver the message has no effect.
  if (!spine) return;
  // The record comes before the flight: SetData removes articles from the map, and what they pay
  // for must be written down by then.
  const int instanceId = AddNewData(spine->SpriteID(), sourceType, input, output);
  const Ptr<ConversionFlyController> flight = Make<ConversionFlyController>();
  flight->SetData(spine->SpriteID(), instanceId, input, output);
  _list.push_back(flight);
}

int SpineConversionArticleController::AddNewData(int spineSpriteId, int64_t sourceType,
                                                 const SpineConversionInput& input,
                                                 const SpineConversionOutput& output) {
  const Ptr<ActivityOrderConversionItemData> item = Make<ActivityOrderConversionItemData>();
  item->SourceType = sourceType;
  // Chosen before the record joins the list, so the search for a free id does not meet the record
  // itself.
  item->InstanceId = GetNewInstanceId();
  const Ptr<BaseSprite> spine = Sprites()->GetSprite(spineSpriteId);
  // The receiver is remembered by table id, not sprite id, so Generate pays at the first article
  // of that kind it finds, which need not be the one the pictures flew to.
  item->SpineTableId = spine ? spine->TableID() : -1;
  const auto pairs = [](const std::vector<std::pair<int, int>>& from, StorageList<Ptr<ActivityOrderConversion>>& to) {
    for (const auto& [tableId, count] : from) {
      const Ptr<ActivityOrderConversion> pair = Make<ActivityOrderConversion>();
      pair->TableId = tableId;
      pair->Count = count;
      to.push_back(pair);
    }
  };
  pairs(input._idAndCountList, item->InputList);
  item->OutputType = static_cast<int>(output._outType);
  // A drop keeps just its id; other outputs keep their list of table ids and counts. Generate
  // branches on the same OutputType.
  if (output._outType == OutputType::Drop) {
    item->DropId = output.dropId;
  } else {
    pairs(output._idAndCountList, item->OutputList);
  }
  if (ActivityOrderConversionData* data = Data()) data->DataList.push_back(item);
  return item->InstanceId;
}

void SpineConversionArticleController::Update() {
  for (int i = static_cast<int>(_list.size()) - 1; i >= 0; --i) {
    const Ptr<ConversionFlyController> flight = _list[i];
    flight->Update();
    // A flight that took no articles counts as ended at once, and is paid on its first Update.
    if (!flight->End()) continue;
    flight->Animation();
    Generate(flight->InstanceId());
    // The flight goes whether or not Generate paid. A record left unpaid falls to Check once no
    // flight remains.
    _list.erase(_list.begin() + i);
  }
  Check();
}

// Pays a conversion at its receiving article; with that article gone it stays owed. An award of points is saved at
// once with the record's end, as the exchange saved the record with the order handed in, so that a kill pays it once.
void SpineConversionArticleController::Generate(int instanceId) {
  const Ptr<ActivityOrderConversionItemData> record = GetData(instanceId);
  if (!record) return;
  const Ptr<NormalArticle> spine = GetSpineSprite(record->SpineTableId);
  if (!spine) return;
  if (record->OutputType == static_cast<int>(OutputType::Drop)) {
    Notify(MSG_DROP,
           DropInputDropData(spine->SpriteID(), record->SourceType, spine->Coordinate(), -1, -1, record->DropId));
  } else {
    for (const Ptr<ActivityOrderConversion>& pair : record->OutputList) {
      DropEntityData drop(-1, record->SourceType, spine->Coordinate(), -1, -1);
      drop.DropItem(GAMEOBJECT_SPRITE_ARTICLE, pair->TableId, pair->Count);
      drop.DropState(DropPlaceType::STANDARD, ARTICLE_STATE_STANDARD);
      Notify(MSG_DROP_ITEM_EVENT, drop);
    }
  }
  // The local pointer keeps the record alive after it leaves the list, so its type can still be
  // read below. The save follows the removal, so that it holds the list without this record.
  RemoveData(instanceId);
  if (PaysActivityPoints(*record)) {
    SaveGrantNow();
  } else {
    SaveSoon();  // what it paid stands on the map, and is no longer owed
  }
}

// Once a second, while nothing flies: what the last visit left owed is paid at its article, or given up. An award
// with points waits for the activities to be known.
void SpineConversionArticleController::Check() {
  const float now = GameUtils::GetTimer(true);
  if (now - _lastTime <= _intervalTime) return;
  // The clock moves on even while pictures fly. If it was last set at 10.0 and the last flight
  // lands at 10.3, owed records are looked at just after 11.0.
  _lastTime = now;
  ActivityOrderConversionData* data = Data();
  if (!_list.empty() || !data || data->DataList.empty()) return;
  for (int i = static_cast<int>(data->DataList.size()) - 1; i >= 0; --i) {
    // Records leave the list during the loop, and one removal takes every record sharing an id, so
    // the index is tested against the present size.
    if (i >= static_cast<int>(data->DataList.size())) continue;
    const Ptr<ActivityOrderConversionItemData> record = data->DataList[i];
    if (PaysActivityPoints(*record) && ActivitiesUnheard()) continue;
    if (GetSpineSprite(record->SpineTableId)) Generate(record->InstanceId);
    // After a payment this finds nothing more to remove; with no receiver on the map it is the
    // step that gives the record up unpaid.
    RemoveData(record->InstanceId);
  }
}

// Returns the lowest id that no record holds: with 0, 1 and 3 in the list it gives 2. Records left
// from an earlier visit count too, and an id is free again once its record is removed.
int SpineConversionArticleController::GetNewInstanceId() {
  for (int id = 0;; ++id) {
    if (!GetData(id)) return id;
  }
}

Ptr<ActivityOrderConversionItemData> SpineConversionArticleController::GetData(int instanceId) {
  ActivityOrderConversionData* data = Data();
  if (!data) return nullptr;
  for (const Ptr<ActivityOrderConversionItemData>& record : data->DataList) {
    if (record->InstanceId == instanceId) return record;
  }
  return nullptr;
}

void SpineConversionArticleController::RemoveData(int instanceId) {
  ActivityOrderConversionData* data = Data();
  if (!data) return;
  std::erase_if(data->DataList,
                [&](const Ptr<ActivityOrderConversionItemData>& record) { return record->InstanceId == instanceId; });
}

// Several articles may share the table id; the first one listed is used. Null when there is none,
// or no sprite registry.
Ptr<NormalArticle> SpineConversionArticleController::GetSpineSprite(int spineTableId) {
  SpriteProxy* sprites = Sprites();
  if (!sprites) return nullptr;
  const std::vector<Ptr<NormalArticle>> found = sprites->GetSprites<NormalArticle>(spineTableId);
  return found.empty() ? nullptr : found.front();
}

ActivityOrderConversionData* SpineConversionArticleController::Data() {
  // Asked for by message on first use and kept once answered. Until then each call asks again and
  // may return null, which callers must check.
  if (!_activityOrderConversionData) {
    Notify(MSG_SPINE_CONVERSION_DATA,
           Action<Ptr<ActivityOrderConversionData>>(
               this, [this](Ptr<ActivityOrderConversionData> d) { _activityOrderConversionData = std::move(d); }));
  }
  return _activityOrderConversionData.Get();
}

void SpineConversionArticleController::Release() {
  // Messages are cut off first, so no conversion starts while the flights are torn down. The
  // flights end unpaid, but their records stay in the list for Check to settle later.
  subscriptions.Clear();
  for (const Ptr<ConversionFlyController>& flight : _list) flight->Release();
  _list.clear();
}

}  // namespace fern
