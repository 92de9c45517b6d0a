/*
 * Lists the saved fields of the outposts' records and finds a record by outpost id. Slot is the
 * one place that maps an id to a member; reading, writing and walking the slots all go through it.
 */
#include "outpost/outpost_data.h"

#include "base/errors.h"
#include "base/format.h"

namespace fern {

// The strings repeat the members' odd spellings, so renaming a member alone leaves the listed name
// as it was.
void UIOutpostRewardData::ListFields(FieldList& fields) {
  fields.Add("rewarsID", rewarsID);
  fields.Add("stuta", stuta);
  fields.Add("timerStamp", timerStamp);
  fields.Add("timeNum", timeNum);
}

void OutpostChapterData::ListFields(FieldList& fields) {
  fields.Add("chapterId", chapterId);
  fields.Add("completed", completed);
  fields.Add("step", step);
  fields.Add("statu", statu);
  fields.Add("starNum", starNum);
  fields.Add("planId", planId);
  fields.Add("FinalCompleteLevelId", FinalCompleteLevelId);
  fields.Add("IsEnteredOutpost", IsEnteredOutpost);
  fields.Add("CurrentSelectedLevelID", CurrentSelectedLevelID);
  fields.Add("rewardDatas", rewardDatas);
  fields.Add("replaceLeveids", replaceLeveids);
}

void OutpostData::ListFields(FieldList& fields) {
  fields.Add("outpost1", outpost1);
  fields.Add("outpost2", outpost2);
  fields.Add("outpost3", outpost3);
  fields.Add("outpost4", outpost4);
  fields.Add("outpost5", outpost5);
}

Ptr<OutpostChapterData>* OutpostData::Slot(int outpostId) {
  switch (outpostId) {
    case 1: return &outpost1;
    case 2: return &outpost2;
    case 3: return &outpost3;
    case 4: return &outpost4;
    case 5: return &outpost5;
    default: return nullptr;
  }
}

// Slot hands out a writable pointer and so is not const; the cast holds because the slot is only
// read here.
Ptr<OutpostChapterData> OutpostData::GetOutpostData(int outpostId) const {
  Ptr<OutpostChapterData>* slot = const_cast<OutpostData*>(this)->Slot(outpostId);
  return slot ? *slot : Ptr<OutpostChapterData>();
}

void OutpostData::SetOutpostData(int outpostId, const Ptr<OutpostChapterData>& record) {
  Ptr<OutpostChapterData>* slot = Slot(outpostId);
  if (!slot) throw Error(Format("outpost not found : {0}", outpostId));
  *slot = record;
}

// Empty slots are skipped, so a position is not an id: with only outposts 1 and 3 filled, index 1
// holds outpost 3.
std::vector<Ptr<OutpostChapterData>> OutpostData::allData() const {
  std::vector<Ptr<OutpostChapterData>> filled;
  for (int id = 1; id <= 5; ++id) {
    if (Ptr<OutpostChapterData> record = GetOutpostData(id)) filled.push_back(record);
  }
  return filled;
}

}  // namespace fern
