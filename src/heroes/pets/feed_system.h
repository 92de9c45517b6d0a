#pragma once

#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"

namespace fern {

// The pets' food and what feeding them has earned (archive table 44).
class FeedData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int FoodCount = 0;
  int GiftScore = 0;  // towards the next gift box; may pass it
  int ReapTimes = 0;  // harvests of the crops that count for opening features
};

// Feeding the pets. Every 90th tick of an unpaused map it shows a food mark over as many pets as there is food, chosen
// at random among those that may be fed; a tap on such a pet feeds it.
class FeedSystem : public StorageOf<FeedData> {
 public:
  static constexpr int CHECK_FRAME_COUNT = 90;

  FeedSystem();

  int FoodCount() const { return data->FoodCount; }
  int GiftScore() const { return data->GiftScore; }
  bool HasGift() const { return data->GiftScore >= ScorePerBox; }
  int GitfScorePerBox() const { return ScorePerBox; }
  int GetReapTimes() const { return data->ReapTimes; }

  void AddFood();
  // False, and nothing changes, without food.
  bool UseFood();
  void AddGiftExp();
  // False below one box; otherwise one box of score is taken and the rest kept.
  bool UseGift();
  // One more harvest of the crops that count.
  void AddReapTimes();

  // Once a tick of the open map.
  void Update();
  void RefreshHud();

  void RegisterEvent() override;
  void UnregisterEvent() override;

  int ScorePerTime = 0;  // earned by one feeding
  int ScorePerBox = 0;   // what a gift box costs

 protected:
  void FirstCreateData() override;

 private:
  void OnPauseFeedSystem();
  void OnStartFeedSystem();

  bool isPause = false;
  int frameCount = 0;
  Subscriptions subscriptions;
};

}  // namespace fern
