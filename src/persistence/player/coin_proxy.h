#pragma once

#include <cstdint>

#include "base/event.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/player/coin_type.h"
#include "persistence/player/player_data_helper.h"
#include "persistence/storage_dictionary.h"

namespace fern {

class RunningRoutine;
template <class T>
class SimplexMonitor;
namespace BI {
enum class ObtainPath;
}

// Every currency's amount. An archive from before a currency existed lacks its key.
class CoinData : public BaseData {
 public:
  CoinData();
  void ListFields(FieldList& fields) override;

  StorageDictionary<CoinTypeEnum, int> dataDictInt;
};

// The player's currencies. The observed values are the live state, and the record follows them.
class CoinProxy : public StorageOf<CoinData> {
 public:
  using delCoinModify = Action<int64_t, int>;          // currency, value
  using delCoinEvolution = Action<int64_t, int, int>;  // currency, value, value before

  CoinProxy();

  // Applies the caps, saves, and tells tasks, analytics and home levels. False, with nothing changed, for the type -1
  // and when the stock would go below 0 or overflow. Any other number that is no currency throws KeyError.
  bool OperationCoin(int64_t type, int num, MonitorOperation operation, BI::ObtainPath path,
                     bool ignoreUpperLimit = false);

  // 0 for a number that is no currency.
  int CoinValue(int64_t type) const;
  int CoinValue(CoinTypeEnum type) const { return CoinValue(ToNumber(type)); }

  int Gold() const { return CoinValue(CoinTypeEnum::Gold); }
  int Ore() const { return CoinValue(CoinTypeEnum::Ore); }
  int Diamond() const { return CoinValue(CoinTypeEnum::Diamond); }
  int DragonPower() const { return CoinValue(CoinTypeEnum::DragonPower); }
  int Score() const { return CoinValue(CoinTypeEnum::Score); }
  int GoldSpecial() const { return CoinValue(CoinTypeEnum::GoldSpecial); }
  int OreSpecial() const { return CoinValue(CoinTypeEnum::OreSpecial); }
  int Gold_Heroic() const { return CoinValue(CoinTypeEnum::Gold_Heroic); }
  int Magic_Heroic() const { return CoinValue(CoinTypeEnum::Magic_Heroic); }
  int Score_Heroic() const { return CoinValue(CoinTypeEnum::Score_Heroic); }
  int HeroEXP() const { return CoinValue(CoinTypeEnum::HeroEXP); }
  int IceScore() const { return CoinValue(CoinTypeEnum::IceScore); }
  int Score_PetsEden() const { return CoinValue(CoinTypeEnum::Score_PetsEden); }
  int Clover() const { return CoinValue(CoinTypeEnum::Clover); }
  int CheckInTicket() const { return CoinValue(CoinTypeEnum::CheckInTicket); }

  // The ordinary and the special stock together.
  int Gold_Totle() const;
  int Ore_Totle() const;
  // The caps in effect: the initial storage plus the buildings', times the pass's buff.
  int GoldMax() const;
  int OreMax() const;
  // -1 outside a map.
  int CurrentLevelID() const;

  // Counts the buildings' storage anew, once for each sign-in and only in the homeland.
  void CorrectMaxValue();
  bool AlreadyCorrect = false;

  // Every write is reported, also one that changes nothing: first as an evolution, then as a modification.
  void AddCoinModifyListen(const delCoinModify& listener) { onCoinModify.Add(listener); }
  void RemoveCoinModifyListen(const delCoinModify& listener) { onCoinModify.Remove(listener); }
  void AddCoinEvolutionListen(const delCoinEvolution& listener) { onCoinEvolution.Add(listener); }
  void RemoveCoinEvolutionListen(const delCoinEvolution& listener) { onCoinEvolution.Remove(listener); }
  void RemoveDataChangeListener();

  void RegisterEvent() override;
  void UnregisterEvent() override;

 private:
  // What gold and ore each have: an ordinary stock under a cap, a special stock, and a pile for what does not fit.
  struct Capped;
  static const Capped kGold;
  static const Capped kOre;

  void FirstCreateData() override;
  void ParseData() override;

  // Changing the stocks.
  bool ChangeStock(CoinTypeEnum type, int num, MonitorOperation operation, bool ignoreUpperLimit);
  bool Gain(const Capped& currency, int num);
  bool Spend(const Capped& currency, int num);
  bool Operate(CoinTypeEnum type, int num, MonitorOperation operation);
  void SetCoin(CoinTypeEnum type, int num);
  void SaveData();
  void LogValues() const;

  // Caps.
  int Total(const Capped& currency) const;
  int Cap(const Capped& currency) const;
  void DropRedundantCoin(const Capped& currency, int count) const;
  void CorrectCoinByMaxValue(const Capped& currency);
  void OnMaxBuffChanged();
  void ApplyCaps();

  void OnValueChanged(int value, int type);
  void OnValueEvolved(int value, int oldValue, int type);

  OrderedMap<CoinTypeEnum, Ptr<SimplexMonitor<int>>> dataDictInt;
  int Gold_Initial_Storage = 0;
  int Ore_Initial_Storage = 0;
  Ref<RunningRoutine> pendingCorrection;
  Event<void(int64_t, int)> onCoinModify;
  Event<void(int64_t, int, int)> onCoinEvolution;
  Subscriptions subscriptions;
};

}  // namespace fern
