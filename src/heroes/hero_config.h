#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/object.h"

namespace fern {

// One row of the hero table, read once after the tables are in and never changed.
class HeroConfig : public Object {
 public:
  enum class ActionSwitchType { DIAMOND = 1 };

  // When one of the four collect preferences is offered.
  struct CollectConfig {
    enum class CollectSwitchType { HERO_LEVEL = 1 };
    CollectSwitchType Switch{};
    int Param = 0;  // the altar level that it needs
  };

  struct SkinConfig {
    enum class SkinSwitchType { CAMP_STARS = 1, LEVEL_STARS = 2 };
    SkinSwitchType Switch{};
    int Param1 = 0;  // the outpost chapter whose stars count
    int Param2 = 0;  // the stars that it needs
    int Param3 = 0;
    std::string Resource;      // the figure in the hero panel
    std::string HeadResource;  // its icon in the skin list
    std::string WalkEffect;    // follows the hero on the map while it runs or idles
    std::string VerticalEffect;
  };

  int HeroType = 0;
  int HeroExperience = 0;  // seconds of the one free period of unlimited stamina
  ActionSwitchType ActionSwitch = ActionSwitchType::DIAMOND;
  int ActionSwitchParam = 0;  // diamonds for unlimited stamina for good
  int SkinCount = 0;
  int SkillCD = 0;     // seconds in which its buff uses recover; below 1 its buffs need no uses
  int SkillCount = 0;  // uses granted at each recovery
  std::string HeadIcon;
  std::string HeadIconKey;
  std::vector<CollectConfig> CollectConfigs;  // always four
  std::vector<SkinConfig> SkinConfigs;

  // Every hero, by type.
  static const std::map<int, Ptr<HeroConfig>>& HeroConfigs();
  // The row of a hero type; null for one that does not exist.
  static const HeroConfig* Configs(int heroType);
  // Null for a hero or a skin that does not exist.
  static const SkinConfig* FindSkin(int heroType, int skin);
  // A cell of the hero table, empty when it is absent.
  static std::string GetHeroConfig(std::string_view id, std::string_view field);
  // Reads every row, once the tables are in; later calls do nothing.
  static void LoadConfig();

 private:
  void LoadRow(std::string_view id);
};

}  // namespace fern
