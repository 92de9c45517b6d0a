#pragma once

namespace fern {

// The pages of the shop.
enum class ShopTabType {
  None = -1,
  DiamondTab = 1,
  KaraTab,
  PopulationTab,
  ResourcesTab,
  ComplexTab,
  SpecialPackageTab,
  ActivityTab,
  LevelTab,
  HeroicGold,
  HeroicIngredientsTab,
  HeroicBuildingTab,
  HeroicSpecialGoodsTab,
  HeroicPhysicalTab,
  PetsTab,
};

}  // namespace fern
