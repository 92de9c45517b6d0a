#pragma once

#include <array>
#include <string>

namespace fern {

class CharacterSprite;

// What a creature may say as it starts something: with the odds from 0 to 1 it says one of the three lines, picked
// alike, empty ones included. Speech of a SPEAK_TYPE_ kind.
void CreatureRemark(const CharacterSprite& creature, float odds, const std::array<std::string, 3>& lines,
                    int speakType);
// Only draws, for callers that send the line themselves: empty when nothing is to be said.
std::string DrawRemark(float odds, const std::array<std::string, 3>& lines);

}  // namespace fern
