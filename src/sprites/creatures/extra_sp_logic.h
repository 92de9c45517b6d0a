#pragma once

#include <string_view>

namespace fern {

class CharacterSprite;

// Gives a creature extra stamina when it arrives and when it wakes. On every map the amount goes by the player's dragon
// power.
class ExtraSpLogic {
 public:
  static void OnAddCharacter(CharacterSprite& creature) { ChangeSP(creature, "BirthVitality"); }
  static void OnSleepDone(CharacterSprite& creature, bool isSpendMoney) {
    ChangeSP(creature, isSpendMoney ? "DiamondVitality" : "FreeVitality");
  }

 private:
  static void ChangeSP(CharacterSprite& creature, std::string_view column);
};

}  // namespace fern
