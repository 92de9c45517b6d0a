#pragma once

#include <string>
#include <vector>

#include "base/object.h"

namespace fern {

class CharacterSprite;
class HeroInfoData;
class HeroItemData;

// One row of the hero invitation: a hero that the hero table lets join activity levels, or an empty row at the end.
class SummonHeroItemData : public Object {
 public:
  SummonHeroItemData() = default;
  SummonHeroItemData(int tableId, int heroType, int index, bool select)
      : tableHeroId(tableId), heroType(heroType), index(index), select(select) {}

  // The activity map already has the hero.
  void SetSummonerData(const HeroItemData& record);
  // The homeland has the hero, and the activity map does not.
  void SetHomandUnLockNotSummonerData(const HeroItemData& record);
  // Neither has it: the first creature of its altar.
  void SetUnSummonData(int creatureTableId, int articleTableId);
  void Init();
  std::string SpineName() const;

  int tableHeroId = 0;
  int heroType = 0;
  int index = 0;
  bool select = false;
  int skin = 0;
  int creatureTableId = 0;
  bool isInvite = false;
  int price = 0;
  std::string heroName;
  std::string spineName;
  std::string icon;
  bool isOpen = false;
};

// The invitable heroes for the invitation popup, and, for the activity level's mode, the one-off bringing of the
// activity map's heroes into line with the homeland a second after the map has loaded.
class SummonerHeroController : public Object {
 public:
  static constexpr int kEmptyRows = 3;

  void Update(float deltaTime);
  void RefreshData();
  const Ptr<SummonHeroItemData>& ReSetData(const Ptr<SummonHeroItemData>& row);
  // The creature of the hero type's altar of that level; 0 when no altar has it.
  static int GetUnLockHeroTableId(int heroType, int& articleTableId, int level);
  bool ReSelect(int index, int& lastSelectIndex);
  const std::vector<Ptr<SummonHeroItemData>>& DataList() const { return dataList; }
  Ptr<SummonHeroItemData> SelectData() const;
  void GetHeroInfoData(Ptr<HeroInfoData> data) { _heroInfoData = std::move(data); }
  static Ptr<CharacterSprite> GetHero(int heroType);
  void SyncHomelandHeroInfo();

 private:
  void FetchHeroInfoData();

  std::vector<Ptr<SummonHeroItemData>> dataList;
  int selectIndex = 0;
  Ptr<HeroInfoData> _heroInfoData;
  bool _isSync = false;
  float _time = 1;
};

}  // namespace fern
