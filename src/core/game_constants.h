/*
 * Gives the game one set of names for its fixed numbers and texts, and declares the access to a
 * few stored settings. The constants are compile-time values, and each inline variable is one
 * object that every including source file shares, so a debug switch changed in one place is seen
 * everywhere. The settings instead go through function pairs whose getter answers from a cached
 * copy and whose setter updates that copy and the preferences store. Some groups are single bits
 * for masks and others plain numbers to compare whole, and the same value returns in many groups,
 * so a number has meaning only within its own group.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The constants, switches and small settings that the whole game shares. The fixed lookup tables of this namespace are
// in game_lookups.h.
namespace fern::GameConstants {

// Timing (seconds), tags and versions.
inline constexpr int GAME_FRAME = 30;
inline constexpr float LONG_PRESS_DURATION = 1.0f;
inline constexpr float PROTECTED_TIME = 15.0f;
// As a char array this has its own address and size, the closing zero included. Compare it by
// content, for instance through std::string_view, because == between two char arrays or pointers
// compares addresses.
inline constexpr char ARCHIVE_VERSION[] = "Archive_20Oct";
inline constexpr char GAMEOBJECT_TAG_HUD[] = "HUD";
inline constexpr int GAMEOBJECT_LAYER_UI = 5;
// Eight steps of 45 make the full 360 degrees, as many steps as there are SPRITE_DIRECTION values.
// Those values do not run around the circle, though: up is 0 and down is 1, so a direction times
// 45 is not its angle.
inline constexpr int UnitDegree = 45;

// Figures: the kinds of currency and counted values.
inline constexpr int64_t GAMEOBJECT_FIGURE_GOLD = 1000;
// Figures are identifiers, not bits, so they can't be joined in a mask: 1000 | 1001 gives 1001,
// which is ore alone. Compare them whole.
inline constexpr int64_t GAMEOBJECT_FIGURE_ORE = 1001;
inline constexpr int64_t GAMEOBJECT_FIGURE_DIAMOND = 1002;
inline constexpr int64_t GAMEOBJECT_FIGURE_SCORE = 1003;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEAL = 1004;
inline constexpr int64_t GAMEOBJECT_FIGURE_DRAGON_POWER = 1005;
// An identifier like its neighbours: 1006 names the figure and is not the greatest amount of gold.
// The same holds for the ore figure below it.
inline constexpr int64_t GAMEOBJECT_FIGURE_GOLD_MAX = 1006;
inline constexpr int64_t GAMEOBJECT_FIGURE_ORE_MAX = 1007;
inline constexpr int64_t GAMEOBJECT_FIGURE_ACTIVITY_SCORE = 1008;
inline constexpr int64_t GAMEOBJECT_FIGURE_PHYSICAL_VALUE = 1009;
inline constexpr int64_t GAMEOBJECT_FIGURE_GOLD_SPECIAL = 1010;
inline constexpr int64_t GAMEOBJECT_FIGURE_ORE_SPECIAL = 1011;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_MAGIC_VALUE = 1012;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT = 1013;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_SCORE = 1014;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE = 1015;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_WORKER_COUNT = 1016;
// The names without FIGURE, here and from 1032 to 1036, draw on the same run of numbers, so a new
// figure must avoid their values too.
inline constexpr int64_t GAMEOBJECT_ORDER_MATERIAL = 1017;
inline constexpr int64_t GAMEOBJECT_FIGURE_HERO_EXP_VALUE = 1018;
inline constexpr int64_t GAMEOBJECT_FIGURE_ACTIVITY_SCORE_CLICK = 1019;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_SCORE_OPEN_BOX = 1020;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_SCORE_BUILD = 1021;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_SCORE_MERGE = 1022;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_MIRACLE_EXP = 1023;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_PHYSICAL_VALUE = 1024;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_SCORE_ICE_DIAMOND = 1025;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_COMMON_SCORE = 1026;
inline constexpr int64_t GAMEOBJECT_FIGURE_HEROIC_ACTIVITY_SCORE_COLLECT = 1027;
inline constexpr int64_t GAMEOBJECT_FIGURE_PETSEDEN_SCORE = 1028;
inline constexpr int64_t GAMEOBJECT_FIGURE_FEED_EXP_PETSEDEN = 1029;
inline constexpr int64_t GAMEOBJECT_FIGURE_FEED_FOOD = 1030;
inline constexpr int64_t GAMEOBJECT_FIGURE_RENOVATION_CLOVER = 1031;
inline constexpr int64_t GAMEOBJECT_TREASURE_RANK_SCORE = 1032;
inline constexpr int64_t GAMEOBJECT_BUILDING_RANK_SCORE = 1033;
inline constexpr int64_t GAMEOBJECT_MERGE_RANK_SCORE = 1034;
inline constexpr int64_t GAMEOBJECT_COLLECT_RANK_SCORE = 1035;
inline constexpr int64_t GAMEOBJECT_CHECKIN_TICKET = 1036;
// The run goes from 1036 to 1038, so no name here stands for 1037. Code that walks the whole range
// must accept a number without a name.
inline constexpr int64_t GAMEOBJECT_FIGURE_ACTIVITY_SCORE_SUPER_MINE = 1038;
inline constexpr int64_t GAMEOBJECT_FIGURE_LIMIT = 1039;

// Pay types, combinable.
inline constexpr int GAME_PAYTYPE_FREE = 1;
// Each pay type is one bit, so gold or diamond is 2 | 8 = 10, and 10 & 8 tells that diamond is
// included. Free is a bit of its own with value 1, which leaves 0 to mean that no pay type is set.
// A further type would need the next power of two, 512.
inline constexpr int GAME_PAYTYPE_GOLD = 2;
inline constexpr int GAME_PAYTYPE_ORE = 4;
inline constexpr int GAME_PAYTYPE_DIAMOND = 8;
inline constexpr int GAME_PAYTYPE_DOLLAR = 16;
inline constexpr int GAME_PAYTYPE_ADS = 32;
inline constexpr int GMAE_PAYTYPE_GOLD_HEROIC = 64;
inline constexpr int GAME_PAYTYPE_MAGIC_HEROIC = 128;
inline constexpr int GAME_PAYTYPE_CLOVER_RENOVATION = 256;

// Sprite kinds: bits of one mask.
inline constexpr int64_t GAMEOBJECT_SPRITE_ARTICLE = 1LL << 0;
// Test a kind with a bitwise and, since one mask can hold several. The bits are independent and
// none implies another: SPRITE_ARTICLE_NORMAL is 2 and does not contain GAMEOBJECT_SPRITE_ARTICLE,
// which is 1, so a sprite that is to match both needs both bits set.
inline constexpr int64_t SPRITE_ARTICLE_NORMAL = 1LL << 1;
inline constexpr int64_t SPRITE_ARTICLE_HOME = 1LL << 2;
inline constexpr int64_t SPRITE_ARTICLE_FOUNDATION = 1LL << 3;
inline constexpr int64_t SPRITE_ARTICLE_GOLDFACTORY = 1LL << 4;
inline constexpr int64_t SPRITE_ARTICLE_MINERALFACTORY = 1LL << 5;
inline constexpr int64_t SPRITE_ARTICLE_TEMPLE = 1LL << 6;
inline constexpr int64_t SPRITE_ARTICLE_GUIDE = 1LL << 7;
inline constexpr int64_t SPRITE_ARTICLE_TREASURE = 1LL << 8;
inline constexpr int64_t SPRITE_ARTICLE_SPETREASURE = 1LL << 9;
inline constexpr int64_t SPRITE_ARTICLE_CLOUD = 1LL << 10;
inline constexpr int64_t SPRITE_ARTICLE_GODDESS = 1LL << 11;
inline constexpr int64_t SPRITE_ARTICLE_DRAGON = 1LL << 12;
inline constexpr int64_t SPRITE_ARTICLE_FRUITS = 1LL << 13;
inline constexpr int64_t SPRITE_ARTICLE_EGG = 1LL << 14;
inline constexpr int64_t SPRITE_ARTICLE_EGG_HOME = 1LL << 15;
inline constexpr int64_t SPRITE_ARTICLE_BARBETTE = 1LL << 16;
inline constexpr int64_t SPRITE_ARTICLE_BROKEN_COIN = 1LL << 17;
inline constexpr int64_t SPRITE_ARTICLE_ALTAR = 1LL << 18;
inline constexpr int64_t GAMEOBJECT_SPRITE_BIOLOGY = 1LL << 19;
inline constexpr int64_t SPRITE_CHARACTER_PERSON = 1LL << 20;
inline constexpr int64_t SPRITE_CHARACTER_MONSTER = 1LL << 21;
inline constexpr int64_t SPRITE_CHARACTER_HERO = 1LL << 22;
inline constexpr int64_t GAMEOBJECT_SPRITE_THUNDER = 1LL << 23;
inline constexpr int64_t GAMEOBJECT_SPRITE_BUBBLE = 1LL << 24;
inline constexpr int64_t GAMEOBJECT_SPRITE_SCENE_INTERACTIVE = 1LL << 25;
// Three cloud kinds have separate bits: SPRITE_ARTICLE_CLOUD is bit 10, this one bit 26 and
// GAMEOBJECT_MERGE_OUTPUT_CLOUD bit 27. A test for one does not find the others.
inline constexpr int64_t GAMEOBJECT_CLOUD = 1LL << 26;
inline constexpr int64_t GAMEOBJECT_MERGE_OUTPUT_CLOUD = 1LL << 27;
inline constexpr int64_t GAMEOBJECT_PURPLE_BALL = 1LL << 28;
inline constexpr int64_t GAMEOBJECT_PARCLE = 1LL << 29;
inline constexpr int64_t GAMEOBJECT_AIR_BALLOON = 1LL << 30;
// Bit 31 has no name here, and from this line on the values no longer fit in 32 bits. 1LL << 32 is
// 4294967296, whose low 32 bits are all zero, so a mask passed through an int would lose this kind
// without notice. Keep sprite kinds in int64_t throughout.
inline constexpr int64_t SPRITE_ARTICLE_BUILD_FAST_FORWARD = 1LL << 32;
inline constexpr int64_t SPRITE_SPINE_PERSON = 1LL << 33;

// The renovation scene has its own kinds.
inline constexpr int64_t GAMEOBJECT_SPRITE_RENOVATION_BIOLOGY = 1;
// These two reuse the lowest bits of the list above with other meanings: 1 is biology here but
// GAMEOBJECT_SPRITE_ARTICLE there, and 2 is article here but SPRITE_ARTICLE_NORMAL there. A kind
// must therefore be read with the list of the scene it belongs to.
inline constexpr int64_t GAMEOBJECT_SPRITE_RENOVATION_ARTICLE = 2;

// Article tags.
inline constexpr int64_t ARTICLE_TAG_CROP_RAW = 3;
// Tags are whole numbers to compare with ==. A bit test would mix them up: 113 & 100 is 96, not
// zero, although the shop and daily treasure tags are different. The magic book belongs to this
// run even without TAG in its name.
inline constexpr int64_t ARTICLE_MAGIC_BOOK = 4;
inline constexpr int64_t ARTICLE_TAG_DAILY_TREASURE = 100;
inline constexpr int64_t ARTICLE_TAG_SHOP_TREASURE = 113;
inline constexpr int64_t ARTICLE_TAG_ORDER_PRODECE = 114;
inline constexpr int64_t ARTICLE_TAG_TREASURE_REWARD_PREVIEW = 115;
inline constexpr int64_t ARTICLE_TAG_SPINE_NEW_ORDER = 116;
inline constexpr int64_t ARTICLE_TAG_ORE_SPINE_ORDER = 118;

// What an article can do.
inline constexpr int64_t FUNCTION_NONE = 0;
// The article functions fill bits 0 to 43 without a gap and are joined with |. FUNCTION_NONE is 0,
// so a bitwise and with it gives 0 for every mask; an article without functions is found by
// comparing the whole mask with 0.
inline constexpr int64_t ARTICLE_FUNCTION_TOUCHDROP = 1LL << 0;
inline constexpr int64_t ARTICLE_FUNCTION_TIMEDROP = 1LL << 1;
inline constexpr int64_t ARTICLE_FUNCTION_SLEEP = 1LL << 2;
inline constexpr int64_t ARTICLE_FUNCTION_GOLDFACTORY = 1LL << 3;
inline constexpr int64_t ARTICLE_FUNCTION_MINERALFACTORY = 1LL << 4;
inline constexpr int64_t ARTICLE_FUNCTION_UPGRADE = 1LL << 5;
inline constexpr int64_t ARTICLE_FUNCTION_GUIDE = 1LL << 6;
inline constexpr int64_t ARTICLE_FUNCTION_TREASURE = 1LL << 7;
inline constexpr int64_t ARTICLE_FUNCTION_SPETREASURE = 1LL << 8;
inline constexpr int64_t ARTICLE_FUNCTION_BEATTACK = 1LL << 9;
inline constexpr int64_t ARTICLE_FUNCTION_COLLECT = 1LL << 10;
inline constexpr int64_t ARTICLE_FUNCTION_CLOUD = 1LL << 11;
inline constexpr int64_t ARTICLE_FUNCTION_SUMMON = 1LL << 12;
inline constexpr int64_t ARTICLE_FUNCTION_SURVIAL = 1LL << 13;
inline constexpr int64_t ARTICLE_FUNCTION_BUILD = 1LL << 14;
inline constexpr int64_t ARTICLE_FUNCTION_UNLOCK_CELL = 1LL << 15;
inline constexpr int64_t ARTICLE_FUNCTION_BUBBLE_BIG = 1LL << 16;
inline constexpr int64_t ARTICLE_FUNCTION_DRAG = 1LL << 17;
inline constexpr int64_t ARTICLE_FUNCTION_STEAL = 1LL << 18;
inline constexpr int64_t ARTICLE_FUNCTION_BE_THUNDER_MOUNT = 1LL << 19;
inline constexpr int64_t ARTILCE_FUNCTION_BARBETTE = 1LL << 20;
inline constexpr int64_t ARTICLE_FUNCTION_STAY_HOME = 1LL << 21;
inline constexpr int64_t ARTICLE_FUNCTION_ALTAR = 1LL << 22;
inline constexpr int64_t ARTICLE_FUNCTION_ALTAR_UPGRADE = 1LL << 23;
inline constexpr int64_t ARTICLE_FUNCTION_3CHOOSE1 = 1LL << 24;
inline constexpr int64_t ARTICLE_FUNCTION_BUILD_NO_BIND = 1LL << 25;
inline constexpr int64_t ARTICLE_FUNCTION_FAST_FORWARD_BUILD_WORKER = 1LL << 26;
inline constexpr int64_t ARTICLE_FUNCTION_CROP = 1LL << 27;
inline constexpr int64_t ARTICLE_FUNCTION_ORDER_FORM_PRODUCER = 1LL << 28;
inline constexpr int64_t ARTICLE_FUNCTION_NEW_TREASURE = 1LL << 29;
inline constexpr int64_t ARTICLE_FUNCTION_SPINE_ORDER = 1LL << 30;
// The LL suffix matters from here on. 1LL << 31 is 2147483648, one more than a 32-bit int can
// hold, and the functions that follow lie higher still. Masks of article functions have to stay 64
// bits wide wherever they are stored, passed or combined.
inline constexpr int64_t ARTICLE_FUNCTION_INLAY = 1LL << 31;
inline constexpr int64_t ARTICLE_FUNCTION_BE_INLAY = 1LL << 32;
inline constexpr int64_t ARTICLE_FUNCTION_LOP = 1LL << 33;
inline constexpr int64_t ARTICLE_FUNCTION_MIRACLE = 1LL << 34;
inline constexpr int64_t ARTICLE_FUNCTION_MIRACLE_REAP = 1LL << 35;
inline constexpr int64_t ARTICLE_FUNCTION_SUBSTITUTE = 1LL << 36;
inline constexpr int64_t ARTICLE_FUNCTION_SUPPLY_MIRACLE_STAR_UP = 1LL << 37;
inline constexpr int64_t ARTICLE_FUNCTION_PETS_BACKPACK = 1LL << 38;
inline constexpr int64_t ARTICLE_FUNCTION_FEED = 1LL << 39;
inline constexpr int64_t ARTICLE_FUNCTION_DEAD_BY_LIMIT = 1LL << 40;
inline constexpr int64_t ARTICLE_FUNCTION_ACTIVITY_ORDER_CONVERSION = 1LL << 41;
inline constexpr int64_t ARTICLE_FUNCTION_RESCUE = 1LL << 42;
// The highest article function in use, so the next free bit is 44. Reusing a lower bit would give
// every mask that already holds it a second meaning.
inline constexpr int64_t ARTICLE_FUNCTION_BE_RESCUE = 1LL << 43;

// What a character can do.
inline constexpr int64_t CHARACTER_FUNCTION_COLLECT = 1LL << 0;
// Characters number their functions apart from articles, even where the names agree: collect is
// bit 0 here but bit 10 for articles, and sleep is bit 3 here but bit 2 there. Never test a
// character's mask with an ARTICLE_FUNCTION constant.
inline constexpr int64_t CHARACTER_FUNCTION_ATTACK = 1LL << 1;
inline constexpr int64_t CHARACTER_FUNCTION_BUILD = 1LL << 2;
inline constexpr int64_t CHARACTER_FUNCTION_SLEEP = 1LL << 3;
inline constexpr int64_t CHARACTER_FUNCTION_TRANSPORT = 1LL << 4;
inline constexpr int64_t CHARACTER_FUNCTION_MOVE = 1LL << 5;
inline constexpr int64_t CHARACTER_FUNCTION_CLICK = 1LL << 6;
inline constexpr int64_t CHARACTER_FUNCTION_DRAG = 1LL << 7;
inline constexpr int64_t CHARACTER_FUNCTION_DROP = 1LL << 8;
inline constexpr int64_t CHARACTER_FUNCTION_DEAD = 1LL << 9;
inline constexpr int64_t CHARACTER_FUNCTION_STAY_HOME = 1LL << 10;
inline constexpr int64_t CHARACTER_FUNCTION_IDLE = 1LL << 11;
// Monster and hero functions continue the character bits rather than start again, and no bit is
// used twice, so one mask can hold all three groups. Bits 12 to 16, 21 and 25 to 27 have no name
// here.
inline constexpr int64_t MONSTER_FUNCTION_MERGER = 1LL << 17;
inline constexpr int64_t MONSTER_FUNCTION_POLLUTE = 1LL << 18;
inline constexpr int64_t MONSTER_FUNCTION_STEAL = 1LL << 19;
inline constexpr int64_t MONSTER_FUNCTION_STEAL_IDLE = 1LL << 20;
inline constexpr int64_t CHARACTER_FUNCTION_BEATTACK = 1LL << 22;
inline constexpr int64_t MONSTER_FUNCTION_PRE_BE_MERGER = 1LL << 23;
inline constexpr int64_t MONSTER_FUNCTION_DECISION = 1LL << 24;
inline constexpr int64_t HERO_FUNCTION_RESET_IN_ALTAR = 1LL << 28;
inline constexpr int64_t HERO_FUNCTION_UPGRADE = 1LL << 29;
inline constexpr int64_t HERO_FUNCTION_BUFF_RECOVER = 1LL << 30;

// What the special sprites can do.
inline constexpr int64_t BUBBLE_FUNCTION_CLICK = 1;
// Bubble, flotage and purple ball functions each start again at 1, so the value 1 is a click for a
// bubble but a score for a purple ball. Find out the sprite's kind before reading its function
// mask.
inline constexpr int64_t BUBBLE_FUNCTION_SUPER = 2;
inline constexpr int64_t FLOTAGE_FUNCTION_CLICK = 1;
inline constexpr int64_t FLOTAGE_FUNCTION_MOVE = 2;
// 131072 is 1 << 17, the same bit as ARTICLE_FUNCTION_DRAG, while the click and move values above
// have their own numbering. The two drag values have to change together if any code tests dragging
// across both kinds.
inline constexpr int64_t FLOTAGE_FUNCTION_DRAG = 131072;
inline constexpr int64_t PURPLE_BALL_FUNCTION_SCORE = 1;
inline constexpr int64_t PURPLE_BALL_FUNCTION_UNLOCK_GROUP = 2;
inline constexpr int64_t MERGE_OUTPUT_CLOUD_FUNCTION = 1;
// The adjust types are a separate list from the function value above, though both start at 1. Each
// is a power of two, so several fit in one value: the first click and the first time type give 1 |
// 4 = 5.
inline constexpr int64_t MERGE_OUTPUT_CLOUD_ADJUST_TYPE_CLICK1 = 1;
inline constexpr int64_t MERGE_OUTPUT_CLOUD_ADJUST_TYPE_CLICK2 = 2;
inline constexpr int64_t MERGE_OUTPUT_CLOUD_ADJUST_TYPE_TIME1 = 4;
inline constexpr int64_t MERGE_OUTPUT_CLOUD_ADJUST_TYPE_TIME2 = 8;
inline constexpr int64_t MERGE_OUTPUT_CLOUD_ADJUST_TYPE_COLLECT = 16;
// 8192 is 1 << 13 and equals ARTICLE_FUNCTION_SURVIAL, and the drag value below equals the
// article's drag bit. The likeness ends there: 262144 is 1 << 18, which means drop for a thunder
// but steal for an article.
inline constexpr int64_t THUNDER_FUNCTION_SURVIAL = 8192;
inline constexpr int64_t THUNDER_FUNCTION_DRAG = 131072;
inline constexpr int64_t THUNDER_FUNCTION_DROP = 262144;
inline constexpr int64_t THUNDER_FUNCTION_MOUNT_ARTICLE = 524288;

// What the renovation scene's sprites can do.
inline constexpr int64_t RENOVATION_FUNCTION_CLICK_YOYO = 1;
inline constexpr int64_t RENOVATION_FUNCTION_LONG_PRESS_SKIN = 2;
// The biology functions begin at 1 again, so they overlap the two RENOVATION_FUNCTION values
// above: 2 is a long press there and a response to an article's double click here. Do not put both
// sets into one mask.
inline constexpr int64_t BIOLOGY_FUNCTION_DOUBLE_CLICK = 1;
inline constexpr int64_t BIOLOGY_FUNCTION_RESPOND_ARTICLE_DOUBLE_CLICK = 2;
inline constexpr int64_t BIOLOGY_FUNCTION_IDLE = 4;
inline constexpr int64_t BIOLOGY_FUNCTION_STROLL = 8;
inline constexpr int64_t BIOLOGY_FUNCTION_MOVE = 16;

// Merging, the map and animation. Times are in seconds.
inline constexpr int GAME_TREASURE_CELL_NULL = -1;
inline constexpr int SIZE_MAX_X = 10;
inline constexpr int SIZE_MAX_Y = 10;
// The product of the two sizes above, 10 * 10, written out as a number. It does not follow them,
// so a change to either size must be repeated here. Cells counted from 0 would end at 99, which
// keeps -1 free as the mark for no cell.
inline constexpr int SIZE_MAX_CELL = 100;
inline constexpr int GAME_SIZE_CELL = 1;
inline constexpr int GAME_ARTICLE_MIN_MERGE_NUM = 3;
// This value is also the starting value of MERGE_TIME_PERSISTENT_DEBUG further down, so changing
// it moves both. It is not computed from the shorter merge times below: 0.15 + 0.12 + 0.06 gives
// 0.33, not 0.37, and none of them adjusts when another is edited.
inline constexpr float MERGE_TIME_PERSISTENT = 0.37f;
inline constexpr float MERGE_MOVE_TO_TIME = 0.15f;
inline constexpr float MERGE_MAX_SCALE = 1.5f;
inline constexpr float MERGE_SCALE_TO_MAX_TIME = 0.12f;
inline constexpr float MERGE_SCALE_TO_ZERO_TIME = 0.06f;
inline constexpr float MERGE_BORN_MAX_SCALE = 1.3f;
inline constexpr float MERGE_BORN_TO_MAX_SCALE_TIME = 0.33f;
inline constexpr float MERGE_BORN_WAITING_TIME = 0.1f;
inline constexpr float MERGE_BORN_TO_ONE_SCALE_TIME = 0.15f;
inline constexpr float SpriteBornStateLastTime_Min = 0.4f;
inline constexpr float SpriteDeadStateLastTime_Min = 0.0f;
inline constexpr float SPRITEANIMATOR_MAX_SCALE = 1.2f;
inline constexpr float SPRITEANIMATOR_MIN_SCALE = 1.0f;
inline constexpr float SpriteAnimationTime_MoveTo = 0.3f;
// A squared distance: 0.05 stands for a distance of about 0.22, as 0.22 * 0.22 is about 0.048.
// Compare it with dx * dx + dy * dy and not with a length whose root has been taken.
inline constexpr float ArticleMinDistanceSqrOfMoveToAnimation = 0.05f;
inline constexpr float SpriteMoveArea_Coefficient = 0.15f;
inline constexpr float Thunder_Adhere_Time = 0.25f;

// Fast-forward kinds and client effects.
inline constexpr char FastForwardTypeAd[] = "Ad";
inline constexpr char FastForwardTypeDiamond[] = "Diamond";
inline constexpr int CLIENTEFFECT_PURIFY = 0;
inline constexpr int CLIENTEFFECT_UI_FIGURE = 1;

// Kinds of run-time id.
inline constexpr int GAME_ID_TYPE_SPRITE = 0;
// The kinds begin at 0 for a sprite, so 0 is a real kind and can't serve as the mark for a missing
// one. The persistent kinds start at 100, which keeps the two lists apart.
inline constexpr int GAME_ID_TYPE_MAILPOST = 1;
inline constexpr int GAME_ID_TYPE_SCHEDULER = 2;
inline constexpr int GAME_ID_TYPE_REGISTERENTITY = 3;
inline constexpr int GAME_ID_TYPE_NOTIFICATION_IOS = 4;
inline constexpr int GAME_ID_TYPE_NOTIFICATION_ANDROID = 5;
inline constexpr int GAME_ID_TYPE_PREGRAM_PROP = 6;

// Kinds of persistent id.
inline constexpr int STORAGE_ID_TYPE_BASE_SPRITE = 100;
inline constexpr int STORAGE_ID_TYPE_SLEEP = 1000;
inline constexpr int STORAGE_ID_TYPE_SUMMONER = 1001;

// Game states.
inline constexpr int GAME_STATE_INITIALIZE = 1;
// States start at 1, so 0 is not a state. They are plain numbers and not bits: 3 is the homeland,
// not a mix of states 1 and 2.
inline constexpr int GAME_STATE_LEVEL_SELECTION = 2;
inline constexpr int GAME_STATE_LEVEL_HOMELAND = 3;
inline constexpr int GAME_STATE_LEVEL = 4;
inline constexpr int GAME_STATE_WORLDMAP = 5;
inline constexpr int GAME_STATE_OUTPOST = 6;
inline constexpr int GAME_STATE_LEVEL_TIMELIMIT = 7;
inline constexpr int GAME_STATE_LOGIN = 8;
inline constexpr int GAME_STATE_ACTIVITYLEVEL = 9;
inline constexpr int GAME_STATE_DATA_CIRCULATE = 10;
inline constexpr int GAME_STATE_PREPARATORY = 11;
inline constexpr int GAME_STATE_LOGOUT = 12;
inline constexpr int GAME_STATE_HEROIC_INSTANCE = 13;
inline constexpr int GAME_STATE_INIT_ASSET = 14;
inline constexpr int GAME_STATE_AWAKE = 15;
inline constexpr int GAME_STATE_DEBUG = 16;
inline constexpr int GAME_STATE_PETS_EDEN = 17;
inline constexpr int GAME_STATE_RENOVATION = 18;
inline constexpr int GAME_STATE_MIN_ID = 1;
// The bounds repeat the first and last state by hand. A new state 19 also needs this raised to 19,
// or a range check against the bounds would refuse it and a loop over them would stop at 18.
inline constexpr int GAME_STATE_MAX_ID = 18;

// Level types: the level table's Type column.
inline constexpr int GAME_LEVEL_TYPE_HOMELAND = 1;
// Because these values appear in the level table, renumbering them here alone would give existing
// rows another type. They also differ from the game states for the same place: the homeland is
// type 1 but state 3, and the renovation is type 8 but state 18.
inline constexpr int GAME_LEVEL_TYPE_NORMAL = 2;
inline constexpr int GAME_LEVEL_TYPE_TIME = 3;
inline constexpr int GAME_LEVEL_TYPE_HIDE = 4;
inline constexpr int GAME_LEVEL_TYPE_ACTIVITY = 5;
inline constexpr int GAME_LEVEL_TYPE_HEROIC_INSTANCE = 6;
inline constexpr int GAME_LEVEL_TYPE_PETS_EDEN = 7;
inline constexpr int GAME_LEVEL_TYPE_RENOVATION = 8;

// Fixed levels.
inline constexpr int HomeLandLevelID = 9999;
// The fixed ids count down from 9999 to 9996, so the table's other levels must keep clear of that
// range. Each belongs with a type and a state of its own: the heroic instance is level 9998, type
// 6 and state 13.
inline constexpr int HeroicInstanceLevelID = 9998;
inline constexpr int PetsEdenLevelID = 9997;
inline constexpr int RenovationLevelID = 9996;
inline constexpr int OutpostCount = 4;

// Article states.
inline constexpr int ARTICLE_STATE_STANDARD = 1;
inline constexpr int ARTICLE_STATE_BUBBLE = 2;
inline constexpr int ARTICLE_STATE_BUBBLE_BIG = 3;
inline constexpr int ARTICLE_PURPLE_BALL = 4;

// Directions, graphic types and direction sets.
inline constexpr int SPRITE_DIRECTION_UP = 0;
// Opposite straight directions are neighbours, so flipping the lowest bit turns up into down and
// left into right. For the diagonals the same flip only swaps left and right, as 4 becomes 5;
// their opposites add up to 11, as with left-up 4 and right-down 7.
inline constexpr int SPRITE_DIRECTION_DOWN = 1;
inline constexpr int SPRITE_DIRECTION_LEFT = 2;
inline constexpr int SPRITE_DIRECTION_RIGHT = 3;
inline constexpr int SPRITE_DIRECTION_LEFTUP = 4;
inline constexpr int SPRITE_DIRECTION_RIGHTUP = 5;
inline constexpr int SPRITE_DIRECTION_LEFTDOWN = 6;
inline constexpr int SPRITE_DIRECTION_RIGHTDOWN = 7;
inline constexpr int SPRITE_GRAPHICTYPE_PIC = 0;
inline constexpr int SPRITE_GRAPHICTYPE_SPINE = 1;
inline constexpr int SPRITE_GRAPHICTYPE_MODEL = 2;
inline constexpr int SPRITE_GRAPHICTYPE_SPINE_GROUP = 3;
inline constexpr int SPRITE_GRAPHICTYPE_SPRITE_GROUP = 4;
inline constexpr int SPRITE_DIRTYPE_NONE = 0;
inline constexpr int SPRITE_DIRTYPE_CHARACTER = 1;
inline constexpr int SPRITE_DIRTYPE_H_DOUBLE = 2;
// Here and in the next line the value equals the number in the name. That does not hold for the
// whole list, since CHARACTER is 1, so the type should not be used as a count of directions
// without a check.
inline constexpr int SPRITE_DIRTYPE_FOUR = 4;
inline constexpr int SPRITE_DIRTYPE_EIGHT = 8;

// Scores and where they come from.
inline constexpr int SeriousScore = 1000;
inline constexpr int InfectedScoreCoefficient = 10;
inline constexpr uint8_t SCORE_ADD_BY_NONE = 0;
// The sources are plain numbers, so compare them whole: 3 is a drop, not merge and treat together.
// Their type is uint8_t, which C++ streams usually print as a character; convert to int before
// writing one to a log.
inline constexpr uint8_t SCORE_ADD_BY_MERGE = 1;
inline constexpr uint8_t SCORE_ADD_BY_TREATE = 2;
inline constexpr uint8_t SCORE_ADD_BY_DROP = 3;
inline constexpr uint8_t SCORE_ADD_BY_ACTIVITY = 4;

// Payment results.
inline constexpr int PAYMENT_VAILD_SUCC = 0;
// Success is 0, so a result tested as a truth value is true for everything except success.
// Anything but 0 is not yet a failure either, because 2 means that the check is still going on.
inline constexpr int PAYMENT_VAILD_FAIL = 1;
inline constexpr int PAYMENT_PROVING = 2;
inline constexpr int PAYMENT_FAIL = 3;
inline constexpr int PAYMENT_CANCLE = 4;
inline constexpr int PAYMENT_OTH = 100;

// Network and storage. Whole numbers are milliseconds, fractions seconds.
inline constexpr int REQUEST_TIMEOUT = 10000;
inline constexpr int REALTIME_TIMEOUT = 5000;
inline constexpr int REALTIME_INTERVAL = 15000;
// In milliseconds this is three hours: 3 * 60 * 60 * 1000 = 10800000. The mail pull interval two
// lines below is in seconds, so its 120 must be multiplied by 1000 before the two are compared.
inline constexpr int REALTIME_ACTIVE_VALID_INTERVAL = 10800000;
inline constexpr int MAIL_PLAYERADD_TIMEOUT = 10000;
inline constexpr float MAIL_PULL_INTERVAL = 120.0f;
inline constexpr int64_t STORAGE_TIMEOUT = 5000;
inline constexpr int STORAGE_WRITE_INLEVEL_TYPE_PLAYER = 0;
inline constexpr int STORAGE_WRITE_INLEVEL_TYPE_LEVEL = 1;

// Service numbers.
inline constexpr int GAMESERVER_HANDLER_Player = 0;
inline constexpr int GAMESERVER_HANDLER_LevelPersist = 1;
inline constexpr int GAMESERVER_HANDLER_MailPost = 2;
inline constexpr int GAMESERVER_HANDLER_SystemManagement = 3;
inline constexpr int GAMESERVER_HANDLER_TaskSystem = 4;
inline constexpr int GAMESERVER_HANDLER_LoginStatistics = 5;
inline constexpr int GAMESERVER_HANDLER_OperationalActivities = 6;
inline constexpr int GAMESERVER_HANDLER_Realtime = 7;
inline constexpr int GAMESERVER_HANDLER_EventHub = 8;
inline constexpr int GAMESERVER_HANDLER_NatNotifyInfo = 9;
inline constexpr int GAMESERVER_HANDLER_SpriteProxy = 10;
inline constexpr int GAMESERVER_HANDLER_SpriteStatisticsProxy = 11;
inline constexpr int GAMESERVER_HANDLER_MapProxy = 12;
inline constexpr int GAMESERVER_HANDLER_TreasureProxy = 13;
inline constexpr int GAMESERVER_HANDLER_AIActionRelationProxy = 14;
inline constexpr int GAMESERVER_HANDLER_HandleProxy = 15;
inline constexpr int GAMESERVER_HANDLER_SpriteDeadDropProxy = 16;
inline constexpr int GAMESERVER_HANDLER_IAniTimeController = 17;
inline constexpr int GAMESERVER_HANDLER_IHungUp = 18;
inline constexpr int GAMESERVER_HANDLER_StorageRelationProxy = 19;
inline constexpr int GAMESERVER_HANDLER_SummonerProxy = 20;
inline constexpr int GAMESERVER_HANDLER_SpriteRelationProxy = 21;
inline constexpr int GAMESERVER_HANDLER_AltarProxy = 22;
// The service numbers run from 0 to 23 without a gap, so an array indexed by them needs 24
// entries. A service put in the middle would shift all the later ones; add new ones at the end.
inline constexpr int GAMESERVER_HANDLER_TableCacheProxy = 23;

// Rows and codes that the game knows by number.
inline constexpr int SYSTEMSHOP_ID_LUCKYRAINBOW_1 = 100;
inline constexpr int SYSTEMSHOP_ID_NEWBIE = 101;
// The suffix does not follow the order of the ids: rainbow 1 is shop row 100 and rainbow 0 is row
// 102, while their tutorials are 203 and 202. Choose the row by name and do not compute it from
// the suffix.
inline constexpr int SYSTEMSHOP_ID_LUCKYRAINBOW_0 = 102;
inline constexpr int SYSTEMSHOP_ID_ENERGYPACK = 106;
inline constexpr int TUTORIAL_ID_NEWBIESYSTEM = 201;
inline constexpr int TUTORIAL_ID_LUCKYRAINBOW_0 = 202;
inline constexpr int TUTORIAL_ID_LUCKYRAINBOW_1 = 203;
// 101 is also SYSTEMSHOP_ID_NEWBIE. The numbers of this group come from different lists, so two
// that are equal need not refer to the same thing.
inline constexpr int CURE_BALL = 101;
inline constexpr int GOLD_HOUSE = 306;
inline constexpr int ORE_HOUSE = 307;
inline constexpr int PaymentPlotID_4 = 4;
inline constexpr int PaymentPlotID_11 = 11;
inline constexpr int PaymentPlotID_98 = 98;
inline constexpr int RENOVATION_COUNT = 5;
inline constexpr int QXLogin_Error_CODE_1001 = 1001;
inline constexpr int QXLogin_Error_CODE_1200 = 1200;
inline constexpr int QXLogin_Error_CODE_1201 = 1201;

// Speech kinds and quality levels.
inline constexpr int SPEAK_TYPE_BORN = 1;
inline constexpr int SPEAK_TYPE_CLICK = 2;
inline constexpr int SPEAK_TYPE_DOFUNCTION = 3;
inline constexpr int SPEAK_TYPE_NO_SPACE = 4;
inline constexpr int SPEAK_TYPE_SLEEP_DONE = 5;
inline constexpr int SPEAK_TYPE_STROLL = 6;
inline constexpr int SPEAK_TYPE_STANDBY = 7;
inline constexpr int SPEAK_TYPE_ATTACK = 8;
inline constexpr int SPEAK_TYPE_COLLECTION = 9;
inline constexpr int SPEAK_TYPE_BUILD = 10;
inline constexpr int QUALITY_LEVEL_GREEN = 1;
inline constexpr int QUALITY_LEVEL_BLUE = 2;
inline constexpr int QUALITY_LEVEL_PURPLE = 3;
inline constexpr int QUALITY_LEVEL_ORANGE = 4;

// How a sprite came to be.
inline constexpr int64_t SPRITE_SOURCE_DEFAULT = 0;
inline constexpr int64_t SPRITE_SOURCE_BUY_TASK_RECEIVE = 1;
inline constexpr int64_t SPRITE_SOURCE_RAIN = 2;
// The first sources are not single bits: 3 has the bits of 1 and 2, so a bit test for rain, 3 & 2,
// would also find this one. Compare sources with == instead.
inline constexpr int64_t SPRITE_SOURCE_ACTIVITY_ORDER_CONVERSION = 3;
inline constexpr int64_t SPRITE_SOURCE_BUILD_UPGRADE = 4;
inline constexpr int64_t SPRITE_SOURCE_MERGE = 8;
inline constexpr int64_t SPRITE_SOURCE_TREASURE = 16;
inline constexpr int64_t SPRITE_SOURCE_BUBBLE = 32;
// 33, 34 and 35 are the bubble bit 32 plus a small number. A test with & 32 finds all four
// bubble-like sources, but 33 & 1 also matches BUY_TASK_RECEIVE, so the exact source needs a whole
// comparison.
inline constexpr int64_t SPRITE_SOURCE_BIG_BUBBLE_OPEN = 33;
inline constexpr int64_t SPRITE_SOURCE_AIR_BALLOON_OPEN = 34;
inline constexpr int64_t SPRITE_SOURCE_SHOP_BUBBLE = 35;
inline constexpr int64_t SPRITE_SOURCE_FLOTAGE = 64;
// From here on each source is one bit, and 1LL << 7 is 128, the next power after flotage with 64.
// The rain source 2 and WEATHER_RAIN at bit 17 remain two different sources.
inline constexpr int64_t SPRITE_SOURCE_TIME_DROP = 1LL << 7;
inline constexpr int64_t SPRITE_SOURCE_SURVIAL_DROP = 1LL << 8;
inline constexpr int64_t SPRITE_SOURCE_CLICK_DROP = 1LL << 9;
inline constexpr int64_t SPRITE_SOURCE_TRANSPORT = 1LL << 10;
inline constexpr int64_t SPRITE_SOURCE_BEATTACK_DEAD_DROP = 1LL << 11;
inline constexpr int64_t SPRITE_SOURCE_ARTICLE_BODY_DROP = 1LL << 12;
inline constexpr int64_t SPRITE_SOURCE_LEVEL_REWARD = 1LL << 13;
inline constexpr int64_t SPRITE_SOURCE_COLLECT = 1LL << 14;
inline constexpr int64_t SPRITE_SOURCE_SUMMONER = 1LL << 15;
inline constexpr int64_t SPRITE_SOURCE_REPLACE = 1LL << 16;
inline constexpr int64_t SPRITE_SOURCE_WEATHER_RAIN = 1LL << 17;
inline constexpr int64_t SPRITE_SOURCE_ALTAR_DROP = 1LL << 18;
inline constexpr int64_t SPRITE_SOURCE_ARTICLE_INNER_DROP = 1LL << 19;
inline constexpr int64_t SPRITE_SOURCE_TASK_RECEIVE_DROP = 1LL << 20;
inline constexpr int64_t SPRITE_SOURCE_FIGURE_GREATER_MAX = 1LL << 21;
inline constexpr int64_t SPRITE_SOURCE_AD = 1LL << 22;
inline constexpr int64_t SPRITE_SOURCE_ACTIVITY_INVITE = 1LL << 23;
inline constexpr int64_t SPRITE_SOURCE_ARTICLE3CHOOSE1 = 1LL << 24;
inline constexpr int64_t SPRITE_SOURCE_BUILD_NO_BIND = 1LL << 25;
inline constexpr int64_t SPRITE_SOURCE_HUD_REAP = 1LL << 26;
inline constexpr int64_t SPRITE_SOURCE_UI_REAP = 1LL << 27;
inline constexpr int64_t SPRITE_SOURCE_LOP = 1LL << 28;
inline constexpr int64_t SPRITE_SOURCE_BORN_DROP = 1LL << 29;

// The states under which the handle service marks sprites.
inline constexpr char ARTICLE_POLLUTE[] = "PolluteLand";
inline constexpr char ARTICLE_NORMAL[] = "NormalLand";
inline constexpr char ARTICLE_PITCHON[] = "PitchOn";
inline constexpr char ARTICLE_DRAG[] = "Drag";
inline constexpr char ARTICLE_MOVE_TO[] = "MoveTo";
inline constexpr char ARTICLE_BIRTH[] = "Birth";
inline constexpr char ARTICLE_NOT_LIVE[] = "NotLive";
inline constexpr char ARTICLE_BY_THUNDER[] = "ByThunder";
inline constexpr char ARTICLE_CAN_BE_COLLECTED[] = "Collect";
inline constexpr char ARTICLE_CAN_BE_BUILT[] = "Build";
inline constexpr char ARTICLE_CAN_BE_STOLEN[] = "steal";
// ARTICLE_ATTACK below has the same text, "Attack". Marks kept by text can't tell the two apart:
// setting or clearing one does the same to the other.
inline constexpr char ARTICLE_CAN_BE_ATTACKED[] = "Attack";
inline constexpr char ARTICLE_CAN_BE_SLEEP[] = "Sleep";
inline constexpr char ARTICLE_ACTIVE_MERGE_PREVIEW[] = "ActiveMergePreview";
inline constexpr char ARTICLE_BE_MERGE_PREVIEW[] = "BeMergePreview";
inline constexpr char ARTICLE_MERGEING[] = "Mergeing";
inline constexpr char ARTICLE_MOUNT_THUNDER[] = "MountThunder";
inline constexpr char ARTICLE_ABOUTOF_DEAD[] = "AboutofDead";
inline constexpr char ARTICLE_ATTACK[] = "Attack";
inline constexpr char ARTICLE_BUBBLE_BIG[] = "Bubblebig";
// The text, not the constant's name, is what a mark is known by, and the two often differ: this
// one is "Replace", while ARTICLE_BE_REPLACE is "BeReplace". Letter case counts as well, as in
// "steal" above. Use the constants rather than typing the text anew.
inline constexpr char ARTICLE_SUBSTITUTE[] = "Replace";
inline constexpr char OPEN_BOX[] = "OpenBox";
inline constexpr char WAITTING_TAKEN[] = "WaitingTaken";
inline constexpr char ARTICLE_PROSSESS[] = "Possess";
inline constexpr char ARTICLE_MERGE[] = "Merge";
inline constexpr char ARTICLE_MAY_MOUNT_THUNDER[] = "MayMountThunder";
inline constexpr char ARTICLE_BY_RAIN[] = "ByRain";
inline constexpr char ARTICLE_LEVEL_UP[] = "LevelUp";
// "Pollute" is a different mark from ARTICLE_POLLUTE, whose text is "PolluteLand". Only an exact
// comparison separates them, since a search for the shorter text would find both.
inline constexpr char ARTICLE_BE_POLLUTE[] = "Pollute";
inline constexpr char ARTICLE_AI_RUN[] = "AiRun";
inline constexpr char ARTICLE_BE_REPLACE[] = "BeReplace";
inline constexpr char ARTICLE_ORDER_FROM[] = "OrderFrom";
inline constexpr char ARTICLE_STANDBY_SHOW[] = "StandbyShow";
inline constexpr char ARTICLE_CAN_DESTROY[] = "Destroy";
inline constexpr char ARTICLE_CAN_SELL[] = "Sell";
inline constexpr char ARTICLE_CAN_PREVIEW_MERGE[] = "PreviewMerge";
inline constexpr char ARTICLE_CAN_EAT[] = "Eat";
inline constexpr char ARTICLE_CAN_BE_EATEN[] = "GetEat";
inline constexpr char ARTICLE_ACTIVITY_SHOW[] = "ActivityShow";
inline constexpr char ARTICLE_BORDER[] = "ArticleBorder";
inline constexpr char ARTICLE_FEEDING[] = "Feeding";
inline constexpr char ARTICLE_EXCHANGE[] = "Exchange";
inline constexpr char ARTICLE_LOP_STATISTICS[] = "LopStatistics";
inline constexpr char ARTICLE_PET_ANIMATION_SEQUENCE[] = "PetSequenceAnimation";
inline constexpr char ARTICLE_DESTROY_BY_THAT_DAY[] = "DestroyByLimit";
inline constexpr char ARTICLE_END_TIME_DEATH[] = "EndTimeDeath";

// Archive table numbers.
inline constexpr int STORAGE_TABLE_LEVELDATA = 0;
// Treat these numbers as fixed once data has been kept under them: with two of them exchanged, the
// data of one table would be taken for the other's. New tables get unused numbers, and existing
// ones keep theirs.
inline constexpr int STORAGE_TABLE_COIN = 1;
inline constexpr int STORAGE_TABLE_PHYSICAL = 2;
inline constexpr int STORAGE_TABLE_STAR = 3;
inline constexpr int STORAGE_TABLE_EPITAPH = 4;
inline constexpr int STORAGE_TABLE_OUTPOST = 5;
inline constexpr int STORAGE_TABLE_OUTPOST_TASK = 6;
inline constexpr int STORAGE_TABLE_LEVEL_CONTROL = 7;
inline constexpr int STORAGE_TABLE_LEVEL_ILLUSTRATION = 8;
inline constexpr int STORAGE_TABLE_TASK_CONTROL = 9;
inline constexpr int STORAGE_TABLE_SETTINGS = 10;
inline constexpr int STORAGE_TABLE_TASK_SHOP = 11;
inline constexpr int STORAGE_TABLE_TUTORIAL = 12;
inline constexpr int STORAGE_TABLE_MAIL = 13;
inline constexpr int STORAGE_TABLE_GENERALGAME = 14;
inline constexpr int STORAGE_TABLE_RECEIPT = 15;
inline constexpr int STORAGE_TABLE_ID = 16;
inline constexpr int STORAGE_TABLE_VERSION = 17;
inline constexpr int STORAGE_TABLE_USERDATA = 18;
inline constexpr int STORAGE_TABLE_STATISTICS = 19;
inline constexpr int STORAGE_TABLE_PAYCACHE = 20;
inline constexpr int STORAGE_TABLE_SYSTEMMANAGEMENT = 21;
inline constexpr int STORAGE_TABLE_OPERATIONALACTIVITIES = 22;
inline constexpr int STORAGE_TABLE_ACTIVITY_SHOP = 23;
inline constexpr int STORAGE_TABLE_LEVEL_STATISTICS = 24;
inline constexpr int STORAGE_TABLE_DAILY_TASK = 25;
inline constexpr int STORAGE_TABLE_NOTIFICATION_PUSH = 26;
inline constexpr int STORAGE_TABLE_LOGINSTATISTICS = 27;
inline constexpr int STORAGE_TABLE_ADVERTISEMENT = 28;
inline constexpr int STORAGE_TABLE_INFORMATION = 29;
inline constexpr int STORAGE_TABLE_PASSAVANT = 30;
inline constexpr int STORAGE_TABLE_STARRANK = 31;
inline constexpr int STORAGE_TABLE_SUMMON = 32;
inline constexpr int STORAGE_TABLE_SYSTEM_SHOP = 33;
inline constexpr int STORAGE_TABLE_PASSTASK = 34;
inline constexpr int STORAGE_TABLE_ORDER_SYSTEM = 35;
inline constexpr int STORAGE_TABLE_WORKERPHYSICAL = 36;
inline constexpr int STORAGE_TABLE_WORKER = 37;
inline constexpr int STORAGE_TABLE_NEWHOMETASK = 38;
inline constexpr int STORAGE_TABLE_WORKERPHYSICALSHOP = 39;
inline constexpr int STORAGE_TABLE_PLAYER_SCORE = 40;
inline constexpr int STORAGE_TABLE_PLAYER_CHECKIN = 41;
inline constexpr int STORAGE_TABLE_PLAYER_ACTIVITYDIAL = 42;
inline constexpr int STORAGE_TABLE_ACTIVITYWORKERPHYSICAL = 43;
inline constexpr int STORAGE_TABLE_FEED_DATA = 44;
inline constexpr int STORAGE_TABLE_RENOVATIONTASK = 45;
inline constexpr int STORAGE_TABLE_BLACKBOARD = 46;
inline constexpr int STORAGE_TABLE_NEWBIETASK = 47;
// The numbers jump from 47 to 100 here. An array indexed directly by table number would need 106
// places for 54 tables, so a map or a lookup suits them better.
inline constexpr int STORAGE_TABLE_SCHEDULE = 100;
inline constexpr int STORAGE_TABLE_SCORE_RANK = 101;
inline constexpr int STORAGE_TABLE_LEVELACTIVITY = 102;
inline constexpr int STORAGE_TABLE_SPINE_ORDER_SKIN = 103;
inline constexpr int STORAGE_TABLE_NEWACTIVITYTASK = 104;
inline constexpr int STORAGE_TABLE_NEWMONTHLYCARD = 105;

// Debug switches. They are variables, so that the console can change them.
inline bool DEBUG_MODEL = false;  // the master switch: the game log and debug-only views
// The name holds letters outside ASCII, so the file must stay in an encoding that the compiler
// reads correctly, and every use must spell the name with the same characters.
inline bool DEBUG_MODEL_直接进英雄副本 = false;
inline bool DEBUG_MERGE_CLOUD = false;
inline bool DEBUG_CHANGEUSER = false;
inline bool DEBUG_MODEL_GM = false;           // opens the test view at start
inline bool DEBUG_MODEL_UNPROTECTED = false;  // ignores focus and pause notices
inline bool DEBUG_MODEL_HEROIC_INSTANCE = false;
inline bool DEBUG_MODEL_ADVERTISEMENT = false;
inline bool DEBUG_MODEL_PAY = false;
inline bool DEBUG_MODEL_NVS = false;  // selects the cloud archive's test server
inline bool DEBUG_MODEL_PURCHASE = false;
inline bool USE_CUSTOM_STYLE_LOGIN_BUTTON = false;
inline int DEBUG_WORKER_SP_EXPEND = 0;
// Starts at the constant's 0.37 and can then be changed while the game runs, which the constexpr
// value can't. Setting it leaves MERGE_TIME_PERSISTENT as it is, so only code that reads this
// variable sees the change.
inline float MERGE_TIME_PERSISTENT_DEBUG = MERGE_TIME_PERSISTENT;

// Set while the player comes from an outpost task's message view.
inline bool isFromOutpostTaskMsgView = false;

// The player's settings, kept in the preferences store.
bool LockMap();
// The first call before any read always writes, because the copy starts at -1 and matches neither
// 0 nor 1. A second SetLockMap(false) then finds 0 equal to 0 and returns without touching the
// store. Lock map reads as off until it is set.
void SetLockMap(bool on);
bool OVERLAP();
// Overlap is on by default, so a player who never chose gets true. The default is only handed to
// the read of the store; a getter call does not write it back.
void SetOVERLAP(bool on);
bool CHAIN();
// The preferences key for this setting is spelled "CharinSetting". Saved choices lie under that
// exact text, so with a changed key they would no longer be found and the setting would fall back
// to off.
void SetCHAIN(bool on);
bool Music();
void SetMusic(bool on);
bool Sound();
// Music and sound have separate keys and copies, both on by default, so turning one off leaves the
// other alone. A value changed in the store by other means after the first read is not noticed, as
// the getter goes on answering from its copy.
void SetSound(bool on);
// Empty until a language has been chosen.
std::string Localozation_LanguageType();
// Writes to the store on every call, even when the language is unchanged, unlike the on/off
// settings. The text is copied into a string first, so the caller's buffer need not outlive the
// call. The getter returns its own copy, which a later change of language does not alter.
void SetLocalozation_LanguageType(std::string_view language);

}  // namespace fern::GameConstants
