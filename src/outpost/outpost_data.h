#pragma once

#include <cstdint>
#include <vector>

#include "persistence/base_data.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"

namespace fern {

// One of an outpost's three timed prizes.
class UIOutpostRewardData : public BaseData {
 public:
  UIOutpostRewardData() = default;
  UIOutpostRewardData(int rewarsID, int stuta, int32_t timerStamp, int timeNum)
      : rewarsID(rewarsID), stuta(stuta), timerStamp(timerStamp), timeNum(timeNum) {}

  void ListFields(FieldList& fields) override;

  int rewarsID = 0;        // drop id of the prize
  int stuta = 0;           // 0 ready to claim, 1 claimed and cooling down
  int64_t timerStamp = 0;  // Unix seconds at which the cool-down ends; 0 or less for none
  int timeNum = 0;         // length of the running cool-down in seconds
};

// One outpost's saved progress.
class OutpostChapterData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  bool IsCompleted() const { return completed == 1; }

  int chapterId = 0;
  int completed = 0;  // 1 once its cutscene has played to the end
  int step = 0;       // the cutscene step reached
  int statu = 0;      // 0 locked, 1 unlocked
  int starNum = 0;    // the stars already credited to its prizes
  int planId = 0;
  int FinalCompleteLevelId = 0;
  bool IsEnteredOutpost = false;
  int CurrentSelectedLevelID = 0;
  StorageList<Ptr<UIOutpostRewardData>> rewardDatas;
  StorageDictionary<int, int> replaceLeveids;  // replaced level -> its replacement
};

// The outposts' saved root: five slots, of which the game fills the first four.
class OutpostData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  // Null for an empty slot or an id outside 1 to 5.
  Ptr<OutpostChapterData> GetOutpostData(int outpostId) const;
  // Throws for an id outside 1 to 5.
  void SetOutpostData(int outpostId, const Ptr<OutpostChapterData>& record);
  void Add(const Ptr<OutpostChapterData>& record) { SetOutpostData(record->chapterId, record); }
  Ptr<OutpostChapterData> operator[](int outpostId) const { return GetOutpostData(outpostId); }
  // The filled slots, in order.
  std::vector<Ptr<OutpostChapterData>> allData() const;

  Ptr<OutpostChapterData> outpost1;
  Ptr<OutpostChapterData> outpost2;
  Ptr<OutpostChapterData> outpost3;
  Ptr<OutpostChapterData> outpost4;
  Ptr<OutpostChapterData> outpost5;

 private:
  Ptr<OutpostChapterData>* Slot(int outpostId);
};

}  // namespace fern
