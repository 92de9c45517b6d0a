/*
 * Runs the timed drops of one sprite. TimeDropLogic pairs each row slot with a saved record and
 * gives each pair to a NATimeDropItem, which counts down the interval, the open window and the
 * closure. OnFrame only advances the times and reports that something was due; the roll, the count
 * and the new interval happen in Drop, which the caller must ask for. Time away takes another
 * path, where AccelerateElapseTime checks for room, drops and advances step by step.
 */
#include "merge/drops/sources/time_drop_logic.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "hud/core/progress_args.h"
#include "hud/messages.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "platform/app/random.h"
#include "sprites/base_sprite.h"

namespace fern {

using namespace GameConstants;

NATimeDropItem::NATimeDropItem(int spriteId, const TimeDrop& slot, const Ptr<TimeDropSerializeData>& saved,
                               ITimeDrop& timeDrop)
    : sprite(spriteId), timeDropData(slot), record(saved), owner(timeDrop) {
  Init();
}

void NATimeDropItem::Init() {
  if (record->IsSetData) return;
  record->IsSetData = true;
  Reset();
}

void NATimeDropItem::Reset() {
  // Both times start together, so the closure has to include the window. With AvalidTime 60 and CD
  // 30 they start at 60 and 90: the window shuts after 60 seconds, and CheckCD opens a new one 30
  // seconds later.
  record->NextCDTime = timeDropData.AvalidTime + timeDropData.CD;
  record->DropValidTime = timeDropData.AvalidTime;
  ResetNextDropTime();
}

void NATimeDropItem::ResetNextDropTime() {
  const float interval = platform::Random::Range(timeDropData.MinTime, timeDropData.MaxTime);
  record->NextDropTime = interval;
  record->NextDropTimeTotal = interval;
}

void NATimeDropItem::OnFrame(float deltaTime) {
  // Stops at 0 and still answers true there, so a drop that is due but not yet taken keeps calling
  // Notify. A negative time is left alone and answers false.
  const auto countDown = [deltaTime](float& seconds) {
    if (seconds < 0) return false;
    seconds = std::max(0.0f, seconds - deltaTime);
    return true;
  };
  countDown(record->DropValidTime);
  countDown(record->NextCDTime);
  if (countDown(record->NextDropTime)) Notify();
  CheckCD();
}

void NATimeDropItem::Notify() {
  // The type is read from the table once and kept; while it is 0 or less, the next call looks
  // again.
  if (articleType <= 0) {
    const BaseSprite* article = sprite.Get();
    if (!article || !article->IsType(GAMEOBJECT_SPRITE_ARTICLE)) return;
    articleType = TryParseLong(TableDatas::GetDataArticle(article->TableID(), "ArticleType")).value_or(0);
  }
  if (articleType != SPRITE_ARTICLE_GODDESS) return;
  // Qualified, because the member function of the same name hides the message call.
  fern::Notify(MSG_HUD_NOTIFYHUD_TIME_DROP, sprite.SpriteId(),
               ProgressArgs(ToInt(record->NextDropTime), ToInt(record->NextDropTimeTotal), -1));
}

void NATimeDropItem::CheckCD() {
  // Both lengths must be positive: a slot with a window but no CD stays shut once its window has
  // run out. The reset also draws a new drop interval.
  if (timeDropData.AvalidTime > 0 && timeDropData.CD > 0 && record->DropValidTime <= 0 && record->NextCDTime <= 0) {
    Reset();
  }
}

bool NATimeDropItem::DropBodyUpLimit() const {
  // The limit counts only for a slot that drops onto the article itself, and a limit below 1 is
  // none.
  return timeDropData.PlaceType == TimeDropPlaceType::Self && timeDropData.BodyLimit >= 1 &&
         BodyCount() >= timeDropData.BodyLimit;
}

bool NATimeDropItem::DropInnerUpLimit() const {
  return timeDropData.PlaceType == TimeDropPlaceType::Inside && timeDropData.InnerLimit >= 1 &&
         InnerCount() >= timeDropData.InnerLimit;
}

bool NATimeDropItem::DropDieCount() const {
  // DropCount rises only on a hit, so missed rolls do not bring the article nearer its end.
  return timeDropData.DieCount >= 1 && record->DropCount >= timeDropData.DieCount;
}

bool NATimeDropItem::DropTimeRanLimit() const {
  return timeDropData.TimeRanLimit >= 1 && record->DropCount >= timeDropData.TimeRanLimit;
}

bool NATimeDropItem::EnableDrop() const {
  if (timeDropData.Rate <= 0 || DropBodyUpLimit() || DropInnerUpLimit() || DropDieCount() || DropTimeRanLimit()) {
    return false;
  }
  if (record->NextDropTime > 0) return false;
  // A slot without a window is open at all times; one with a window drops only while that window
  // still runs.
  return timeDropData.AvalidTime <= 0 || record->DropValidTime > 0;
}

bool NATimeDropItem::Drop(int& dropId, int& placeType) {
  // One roll a call: a slot whose interval can be drawn as 0 would otherwise roll for ever.
  if (!EnableDrop()) return false;
  // Both outputs are written before the roll, so they are set on a miss too; only the return value
  // tells a hit.
  dropId = timeDropData.DropID;
  placeType = static_cast<int>(timeDropData.PlaceType);
  const bool hit = timeDropData.Rate >= platform::Random::Value();
  if (hit) ++record->DropCount;
  ResetNextDropTime();
  return hit;
}

bool NATimeDropItem::TryDrop(int& dropId) const {
  if (!EnableDrop()) return false;
  dropId = timeDropData.DropID;
  return true;
}

void NATimeDropItem::DropFull() {
  DropBodyFull();
  DropInnerFull();
}

void NATimeDropItem::DropBodyFull() {
  Fill(TimeDropPlaceType::Self, timeDropData.BodyLimit, &ITimeDrop::BodyChildCount, DropPlaceType::BODY);
}

void NATimeDropItem::DropInnerFull() {
  Fill(TimeDropPlaceType::Inside, timeDropData.InnerLimit, &ITimeDrop::InnerChildCount, DropPlaceType::INNER);
}

// Asks for the drop again and again until the count reaches the limit. The cap ends the loop when
// the drop yields nothing that fits: a limit of 3 allows at most 35 attempts. The count is read
// between attempts, not between the entries of one attempt.
void NATimeDropItem::Fill(TimeDropPlaceType placeType, int limit, int (ITimeDrop::*count)() const,
                          DropPlaceType wanted) {
  if (timeDropData.PlaceType != placeType || limit < 1) return;
  for (int attempt = 0; attempt < limit * 5 + 20 && (owner.*count)() < limit; ++attempt) {
    for (DropEntityData& data : TryDropData::Ask(timeDropData.DropID).dataList) {
      if (data.dropPlaceType != wanted || data.tableId < 1) continue;
      const BaseSprite* article = sprite.Get();
      data.sourceSpriteId = sprite.SpriteId();
      data.sourceType = SPRITE_SOURCE_TIME_DROP;
      data.sourcePosition = article ? article->Coordinate() : Cell(0, 0);
      fern::Notify(MSG_DROP_ITEM_EVENT, data);
    }
  }
}

bool NATimeDropItem::AccelerateElapseTime(bool, int elapse, int step) {
  // Kept for AccelerateElapseOver, which works out the remaining phase from it.
  elapseTime = elapse;
  OnFrame(static_cast<float>(step));
  return !DropBodyUpLimit() && !DropInnerUpLimit();
}

void NATimeDropItem::AccelerateElapseOver() {
  if (timeDropData.CD <= 0 || timeDropData.AvalidTime <= 0) return;
  const int cycle = static_cast<int>(std::max(timeDropData.CD, timeDropData.AvalidTime));
  const float step = std::min(timeDropData.MinTime, timeDropData.MaxTime);
  // A window under a second, or an interval of nothing, gives no phase to step to.
  if (cycle <= 0 || step <= 0) return;
  // Only the part beyond whole cycles is stepped through, in whole steps: 25 seconds left at a
  // step of 10 take three calls of OnFrame.
  float left = static_cast<float>(elapseTime % cycle);
  if (left < 1) return;
  do {
    OnFrame(step);
    left -= step;
  } while (left > 0);
}

TimeDropLogic::TimeDropLogic(int spriteId, ITimeDrop& timeDrop)
    : sprite(spriteId), owner(timeDrop), sourceType(timeDrop.GetTimeDropSourceType()) {
  Init();
}

void TimeDropLogic::Init() {
  timeDropItemList.clear();
  const std::span<const TimeDrop> slots = owner.GetTimeDropData();
  StorageList<Ptr<TimeDropSerializeData>>& records = owner.GetTimeDropSerializeData();
  while (records.size() < slots.size()) {
    const auto record = Make<TimeDropSerializeData>();
    records.push_back(record);
    // The size is read after the push, so the first record gets number 1.
    record->Index = static_cast<int>(records.size());
  }
  // Records beyond the row's slots stay in the save but get no worker.
  for (size_t p = 0; p < records.size() && p < slots.size(); ++p) {
    if (records[p]->Index <= 0) records[p]->Index = static_cast<int>(p) + 1;
    timeDropItemList.push_back(Make<NATimeDropItem>(sprite.SpriteId(), slots[p], records[p], owner));
  }
}

bool TimeDropLogic::OnFrame(float deltaTime, bool& timeDieCount) {
  timeDieCount = false;
  if (!EnableFrame()) return false;
  bool canDrop = false;
  for (const Ptr<NATimeDropItem>& item : timeDropItemList) {
    // Asked before the item advances, so an interval that ends in this step is reported by the
    // next call.
    canDrop |= item->EnableDrop();
    if (item->DropDieCount()) timeDieCount = true;
    item->OnFrame(deltaTime);
  }
  return canDrop;
}

bool TimeDropLogic::Drop(const Action<int, int, int>& callBack) {
  bool result = false;
  for (int i = 0; i < static_cast<int>(timeDropItemList.size()); ++i) {
    int dropId = 0;
    int placeType = 0;
    if (!timeDropItemList[i]->Drop(dropId, placeType)) continue;
    if (callBack) callBack(i, dropId, placeType);
    // A hit counts even if the sprite is gone and no drop message can be sent; the record's count
    // has already risen.
    result = true;
    if (const BaseSprite* article = sprite.Get()) {
      Notify(MSG_DROP, DropInputDropData(sprite.SpriteId(), sourceType, article->Coordinate(), -1, -1, dropId));
    }
  }
  return result;
}

bool TimeDropLogic::TryDrop(const Action<int, int>& callBack) const {
  bool result = false;
  for (int i = 0; i < static_cast<int>(timeDropItemList.size()); ++i) {
    int dropId = 0;
    if (!timeDropItemList[i]->TryDrop(dropId)) continue;
    if (callBack) callBack(i, dropId);
    result = true;
  }
  return result;
}

void TimeDropLogic::ResetNextDropTime(int index) {
  if (index >= 0 && index < static_cast<int>(timeDropItemList.size())) timeDropItemList[index]->ResetNextDropTime();
}

void TimeDropLogic::DropFull() {
  for (const Ptr<NATimeDropItem>& item : timeDropItemList) item->DropFull();
}

bool TimeDropLogic::AccelerateElapseTime(bool isBegin, int elapseTime, int step) {
  if (!EnableFrame()) return false;
  bool hasRoom = true;
  // The callbacks borrow locals of this call. With no slot due, nothing asks about the cells and
  // hasRoom stays true.
  TryDrop(Action<int, int>::Unowned([&](int, int dropId) {
    const BaseSprite* article = sprite.Get();
    if (!article) return;
    Notify(MSG_DROP_CELL_CHECK, dropId, article->Coordinate(), sprite.SpriteId(),
           Action<bool>::Unowned([&](bool room) { hasRoom = room; }));
  }));
  // What earlier steps made due is paid before this step's time is added; an interval that ends
  // now is rolled on the next step.
  if (hasRoom) Drop();
  for (const Ptr<NATimeDropItem>& item : timeDropItemList) item->AccelerateElapseTime(isBegin, elapseTime, step);
  if (hasRoom) return true;
  for (const Ptr<NATimeDropItem>& item : timeDropItemList) item->AccelerateElapseOver();
  // Tells the caller that this timer has finished its catch-up, after every slot has been moved on
  // by the rest of the time.
  return false;
}

}  // namespace fern
