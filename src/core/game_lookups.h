#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"

namespace fern {

enum class LanguageType;
namespace BI {
enum class ObtainPath;
}

// The game's fixed lookup tables.
namespace GameConstants {

using FunctionMap = OrderedMap<int64_t, int64_t>;

// An article's function to the function of the character that works on it: which bindings each event breaks.
extern const FunctionMap THUNDER_ADHERE_ARTICLE_STOP_FUNCTION_DIC;
extern const FunctionMap THUNDER_ADHERE_ARTICLE_STOP_NOT_READY_FUNCTION_DIC;
extern const FunctionMap ARTICLE_UNBIND_FUNCTION_DIC_IN_OPEARATION;
extern const FunctionMap ARTICLE_UNBIND_NOT_READY_FUNCTION_DIC_IN_OPEARATION;
extern const FunctionMap ARTICLE_UNBIND_FUNCTION_DIC_IN_PREPARE_MERGE;
extern const FunctionMap ARTICLE_UNBIND_FUNCTION_DIC_ON_POLLUTE_CELL;
extern const FunctionMap ARTICLE_TO_BINDER_FUNCTION_DIC;
// A character's function to its target's function, by the target's sprite kind.
extern const OrderedMap<int64_t, FunctionMap> CHARACTER_TO_BINDER_FUNCTION_DIC;

// The game states in which no play is going on.
extern const OrderedSet<int> GameStage_PreparationData;
// The level types whose timers can be sped up.
extern const OrderedSet<int> AccelerateLevelTypeHash;
// The figures that count as activity score.
extern const OrderedSet<int64_t> Activity_Score_Hash;

inline const Vec3 LEVEL_GRID_CELL_SIZE{1.93f, 1.11f, 1};
// A direction to the name of its animation.
extern const OrderedMap<int, std::string> SPRITE_DIRECTION_NAME;

// A sprite's source as analytics names it.
extern const OrderedMap<int64_t, BI::ObtainPath> SOURCE_TYPE_TO_BI_OPERATION_PATH_DIC;
extern const OrderedMap<int64_t, std::string> BI_SPRITE_SOURCE_DIC;
extern const OrderedMap<int64_t, std::string> OPEN_CHEST_SPRITE_SOURCE_DIC;

// An archive table's number to the name that it is stored under. The player's tables are saved in this order.
extern const OrderedMap<int, std::string> StorageTables;
extern const OrderedMap<int, std::string> StorageSystemTables;
extern const OrderedMap<int, std::string> StoragePlayerTables;

// The device's language code, and a language's abbreviation, to the game's language.
extern const OrderedMap<std::string, LanguageType> LanguageSystemMaps;
extern const OrderedMap<std::string, LanguageType> LanguageTagMaps;

}  // namespace GameConstants
}  // namespace fern
