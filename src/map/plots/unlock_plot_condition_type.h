#pragma once

namespace fern {

// What opens a plot, or lets it be previewed. Each comes with a number, whose meaning stands beside it.
enum class UnlockPlotConditionType {
  NOT_USE = -1,
  NO_CONDITION = 0,
  OUTPOST_PROGRESS = 1,  // an outpost plan to have passed
  GROUP_ID = 2,          // another plot of the map
  ARTICLE = 4,           // an article to have on the map
  HERO_GRADE = 5,        // a level of the new homeland
  MAGIC_VALUE = 6,       // magic to spend
  DIAMOND = 7,           // a price
  ICE_SCORE = 8,         // ice score to spend; such plots open by themselves, cheapest first
  PET_LEVEL = 9,         // a level of the pets' island
  PET_STICK = 10,        // its turn among the plots that a pet stick opens
  HABITAT = 11,          // the creature's article to have on the map
  CODE_CONTROL = 12,
  DOLLOR = 16,  // a price in cash
  POPULATION = 1005,
};

}  // namespace fern
