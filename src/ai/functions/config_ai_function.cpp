/*
 * Keeps a table of rows, one for each pair of sprite kind and bit, and picks from it the functions
 * that a sprite's mask asks for. Each registry's constructor first lays out empty rows with Order
 * and then lets the folders fill in their creators, so the sequence of the lists here decides the
 * order in which functions are made and ticked. A row without a creator yields nothing.
 */
#include "ai/functions/config_ai_function.h"

#include "app/ai_functions.h"
#include "core/game_constants.h"

namespace fern {

std::vector<ConfigAIFunction::Row> ConfigAIFunction::RowsFor(int64_t spriteKind, int64_t functionType) const {
  std::vector<Row> found;
  for (const Row& row : rows) {
    // The mask must hold the row's bit: mask 6 takes the rows of bits 2 and 4 and passes over bit
    // 1. A row that was ordered but never given a creator is skipped, which spares the caller a
    // call through null.
    if (row.create && row.spriteKind == spriteKind && functionType > 0 && (functionType & row.bit) > 0)
      found.push_back(row);
  }
  return found;
}

// Only the side effect of RowOf matters, which appends a missing row. A bit named twice for one
// kind keeps its first place.
void ConfigAIFunction::Order(int64_t spriteKind, std::initializer_list<int64_t> bits) {
  for (const int64_t bit : bits) RowOf(spriteKind, bit);
}

// The reference points into the vector and dies when a later append reallocates it, so it must be
// used at once, as Config does.
ConfigAIFunction::Row& ConfigAIFunction::RowOf(int64_t spriteKind, int64_t bit) {
  for (Row& row : rows) {
    if (row.spriteKind == spriteKind && row.bit == bit) return row;
  }
  // The creator stays null until Config sets it. A bit that no Order list names is appended here
  // on registration and so comes after all the rows already there.
  return rows.emplace_back(Row{spriteKind, bit});
}

ConfigAIFunctionMerge& ConfigAIFunctionMerge::Instance() {
  // Built on the first call and once only, even if threads race for it.
  static ConfigAIFunctionMerge registry;
  return registry;
}

ConfigAIFunctionMerge::ConfigAIFunctionMerge() {
  using namespace GameConstants;
  Order(GAMEOBJECT_SPRITE_ARTICLE, {ARTICLE_FUNCTION_TOUCHDROP,     ARTICLE_FUNCTION_TIMEDROP,
                                    ARTICLE_FUNCTION_SLEEP,         ARTICLE_FUNCTION_UPGRADE,
                                    ARTICLE_FUNCTION_SUMMON,        ARTICLE_FUNCTION_SURVIAL,
                                    ARTICLE_FUNCTION_TREASURE,      ARTICLE_FUNCTION_NEW_TREASURE,
                                    ARTICLE_FUNCTION_COLLECT,       ARTICLE_FUNCTION_BUILD,
                                    ARTICLE_FUNCTION_BUILD_NO_BIND, ARTICLE_FUNCTION_FAST_FORWARD_BUILD_WORKER,
                                    ARTICLE_FUNCTION_CROP,          ARTICLE_FUNCTION_LOP,
                                    ARTICLE_FUNCTION_BEATTACK,      ARTICLE_FUNCTION_BUBBLE_BIG,
                                    ARTICLE_FUNCTION_DRAG,          ARTICLE_FUNCTION_UNLOCK_CELL,
                                    ARTICLE_FUNCTION_STAY_HOME,     ARTICLE_FUNCTION_STEAL,
                                    ARTILCE_FUNCTION_BARBETTE,      ARTICLE_FUNCTION_BE_THUNDER_MOUNT,
                                    ARTICLE_FUNCTION_ALTAR,         ARTICLE_FUNCTION_ALTAR_UPGRADE,
                                    ARTICLE_FUNCTION_SPINE_ORDER,   ARTICLE_FUNCTION_INLAY,
                                    ARTICLE_FUNCTION_BE_INLAY,      ARTICLE_FUNCTION_MIRACLE,
                                    ARTICLE_FUNCTION_MIRACLE_REAP,  ARTICLE_FUNCTION_SUPPLY_MIRACLE_STAR_UP,
                                    ARTICLE_FUNCTION_SUBSTITUTE,    ARTICLE_FUNCTION_FEED,
                                    ARTICLE_FUNCTION_DEAD_BY_LIMIT, ARTICLE_FUNCTION_ACTIVITY_ORDER_CONVERSION,
                                    ARTICLE_FUNCTION_RESCUE,        ARTICLE_FUNCTION_BE_RESCUE});
  Order(GAMEOBJECT_SPRITE_BIOLOGY,
        {CHARACTER_FUNCTION_COLLECT,   CHARACTER_FUNCTION_TRANSPORT, CHARACTER_FUNCTION_ATTACK,
         CHARACTER_FUNCTION_BUILD,     CHARACTER_FUNCTION_DRAG,      CHARACTER_FUNCTION_DROP,
         CHARACTER_FUNCTION_IDLE,      CHARACTER_FUNCTION_MOVE,      CHARACTER_FUNCTION_SLEEP,
         CHARACTER_FUNCTION_STAY_HOME, MONSTER_FUNCTION_MERGER,      MONSTER_FUNCTION_PRE_BE_MERGER,
         MONSTER_FUNCTION_POLLUTE,     MONSTER_FUNCTION_STEAL,       MONSTER_FUNCTION_STEAL_IDLE,
         CHARACTER_FUNCTION_BEATTACK,  MONSTER_FUNCTION_DECISION,    HERO_FUNCTION_RESET_IN_ALTAR,
         HERO_FUNCTION_UPGRADE,        HERO_FUNCTION_BUFF_RECOVER});
  Order(GAMEOBJECT_SPRITE_BUBBLE, {BUBBLE_FUNCTION_CLICK});
  Order(GAMEOBJECT_SPRITE_SCENE_INTERACTIVE, {FLOTAGE_FUNCTION_CLICK, FLOTAGE_FUNCTION_MOVE});
  // Clouds use article bits, but their rows are their own: a class registered for articles under
  // such a bit is not made for a cloud.
  Order(GAMEOBJECT_CLOUD, {ARTICLE_FUNCTION_TOUCHDROP, ARTICLE_FUNCTION_TIMEDROP, ARTICLE_FUNCTION_SURVIAL});
  Order(GAMEOBJECT_SPRITE_THUNDER,
        {THUNDER_FUNCTION_SURVIAL, THUNDER_FUNCTION_DRAG, THUNDER_FUNCTION_DROP, THUNDER_FUNCTION_MOUNT_ARTICLE});
  Order(GAMEOBJECT_MERGE_OUTPUT_CLOUD, {1});
  Order(GAMEOBJECT_PURPLE_BALL, {PURPLE_BALL_FUNCTION_SCORE, PURPLE_BALL_FUNCTION_UNLOCK_GROUP});
  // Must come after the Order calls, or the order of registration would decide the rows' places.
  // The registry is passed as *this because calling Instance() from inside its own constructor
  // would re-enter the static's initialisation.
  RegisterAIFunctions(*this);
}

ConfigAIFunctionRenovation& ConfigAIFunctionRenovation::Instance() {
  static ConfigAIFunctionRenovation registry;
  return registry;
}

ConfigAIFunctionRenovation::ConfigAIFunctionRenovation() {
  using namespace GameConstants;
  Order(GAMEOBJECT_SPRITE_RENOVATION_ARTICLE, {RENOVATION_FUNCTION_CLICK_YOYO, RENOVATION_FUNCTION_LONG_PRESS_SKIN});
  Order(GAMEOBJECT_SPRITE_RENOVATION_BIOLOGY, {BIOLOGY_FUNCTION_RESPOND_ARTICLE_DOUBLE_CLICK, BIOLOGY_FUNCTION_MOVE});
  RegisterRenovationAIFunctions(*this);
}

}  // namespace fern
