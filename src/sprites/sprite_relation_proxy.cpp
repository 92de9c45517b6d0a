/*
 * Decides whether one kind of sprite may attack another, by testing both type masks against a
 * short fixed table.
 */
#include "sprites/sprite_relation_proxy.h"

#include "core/game_constants.h"

namespace fern {
namespace {

using namespace GameConstants;

struct AttackRelation {
  int64_t attacker;
  int64_t victims;
};

constexpr AttackRelation kRelations[] = {
    {SPRITE_CHARACTER_HERO, SPRITE_CHARACTER_MONSTER | GAMEOBJECT_SPRITE_ARTICLE},
    {SPRITE_CHARACTER_PERSON, SPRITE_CHARACTER_MONSTER | GAMEOBJECT_SPRITE_ARTICLE},
    {SPRITE_CHARACTER_MONSTER, SPRITE_CHARACTER_HERO},
};

}  // namespace

bool SpriteRelationProxy::HasAtkRelation(int64_t attackerType, int64_t beAttackType) const {
  for (const AttackRelation& relation : kRelations) {
    // One shared bit is enough to match. The first matching row decides alone, even when its
    // answer is no.
    if (relation.attacker & attackerType) return (relation.victims & beAttackType) != 0;
  }
  return false;
}

}  // namespace fern
