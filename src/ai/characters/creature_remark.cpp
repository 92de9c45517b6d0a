/*
 * Rolls against the odds, picks one of three lines, and sends it as a speech message.
 */
#include "ai/characters/creature_remark.h"

#include "core/bus/message.h"
#include "platform/app/random.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/messages.h"

namespace fern {

std::string DrawRemark(float odds, const std::array<std::string, 3>& lines) {
  if (platform::Random::Value() > odds) return {};
  // The upper bound is left out, so the index is 0, 1 or 2.
  return lines[static_cast<size_t>(platform::Random::Range(0, 3))];
}

void CreatureRemark(const CharacterSprite& creature, float odds, const std::array<std::string, 3>& lines,
                    int speakType) {
  const std::string line = DrawRemark(odds, lines);
  // An empty line means a failed roll or a blank entry; both stay silent.
  if (!line.empty()) Notify(MSG_SPRITE_SPEAK, creature.SpriteID(), speakType, line);
}

}  // namespace fern
