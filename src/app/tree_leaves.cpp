/*
 * Fills the BehaviorConfigNode that the caller passes in with the leaves of each folder listed.
 * The work is done in the folders' own functions, and this code settles only which of them take
 * part. It keeps no state, so the result lives wholly in the registry.
 */
#include "app/tree_leaves.h"

#include "activitylevel/na_activity_order_conversion_function.h"
#include "ai/characters/register_characters.h"
#include "ai/combat/combat_leaves.h"
#include "ai/drops/drop_leaves.h"
#include "ai/monsters/monster_leaves.h"
#include "ai/relations/relation_leaves.h"
#include "ai/renovation/dynamic_sub_trees.h"
#include "articles/altar/altar_leaves.h"
#include "articles/chests/chest_leaves.h"
#include "articles/functions/rescue_leaves.h"
#include "articles/functions/substitute_leaves.h"
#include "articles/inlay/inlay_leaves.h"
#include "articles/lodging/lodging_leaves.h"
#include "articles/miracle/miracle_leaves.h"
#include "articles/touch/article_touch_leaves.h"
#include "articles/turret/turret_function.h"
#include "articles/work/work_leaves.h"
#include "heroes/hero_leaves.h"
#include "heroes/pets/pets_leaves.h"
#include "heroes/summon/sprite_summoner_function.h"
#include "newhome/orders/na_spine_order_function.h"
#include "shop/shop_treasure_leaves.h"
#include "specials/register_specials.h"

namespace fern {

void RegisterTreeLeaves(BehaviorConfigNode& registry) {
  // One line for each folder that has leaves.
  RegisterCharacterLeaves(registry);
  RegisterChestLeaves(registry);
  // Combat has leaves but no call of its own in RegisterAIFunctions; the same holds for relations
  // and the shop.
  RegisterCombatLeaves(registry);
  RegisterDropLeaves(registry);
  RegisterMonsterLeaves(registry);
  RegisterRelationLeaves(registry);
  // Renovation leaves go into the same registry as the map's, whereas renovation functions have a
  // separate entry point, RegisterRenovationAIFunctions.
  RegisterRenovationLeaves(registry);
  RegisterAltarLeaves(registry);
  RegisterInlayLeaves(registry);
  RegisterLodgingLeaves(registry);
  RegisterSubstituteLeaves(registry);
  RegisterRescueLeaves(registry);
  RegisterSpecialLeaves(registry);
  RegisterMiracleLeaves(registry);
  RegisterWorkLeaves(registry);
  RegisterTurretLeaves(registry);
  RegisterTouchLeaves(registry);
  RegisterHeroLeaves(registry);
  RegisterSummonerLeaves(registry);
  RegisterPetsLeaves(registry);
  RegisterOrderLeaves(registry);
  RegisterActivityOrderLeaves(registry);
  // A new folder needs its header above and a line in this list.
  RegisterShopLeaves(registry);
}

}  // namespace fern
