/*
 * Declares the parameter names shared by game code and tree descriptions, each bound to the C++
 * type of its value. The game writes through UpdateParameter, and a condition in a description
 * finds the same value by the key derived from the same text. The text must therefore match the
 * parameterName in the descriptions letter for letter, and the types must agree, or the condition
 * does not pass. A name that was neither declared nor written reads as zero, false or empty
 * through Parameter.
 */
#pragma once

#include <string_view>

#include "ai/tree/tree_parameter.h"

namespace fern {

// The parameters through which the game steers the trees of map sprites. Add a new one to FindParameterName too.
namespace BTConstant {

// Writing true over true is no change and leaves a resting tree at rest. To be noticed again, a
// flag like this must first go back to false.
inline constexpr TreeParameter<bool> IsClick = "IsClick";
// The first write of a name that no description declared adds it and counts as a change, even when
// the value is false.
inline constexpr TreeParameter<bool> IsDrag = "IsDrag";
inline constexpr TreeParameter<bool> IsDrop = "IsDrop";
inline constexpr TreeParameter<bool> FlotageStopMove = "FlotageStopMove";
inline constexpr TreeParameter<bool> FlotagePlayAds = "FlotagePlayAds";
inline constexpr TreeParameter<bool> FlotageDrop = "FlotageDrop";
inline constexpr TreeParameter<bool> FlotageTypeAd = "FlotageTypeAd";
inline constexpr TreeParameter<bool> ThunderAdhereArticleExist = "ThunderAdhereArticleExist";
inline constexpr TreeParameter<bool> IsActive = "IsActive";
inline constexpr TreeParameter<bool> IsTurret = "IsTurret";
inline constexpr TreeParameter<bool> TurrentCD = "TurrentCD";
inline constexpr TreeParameter<bool> IsSurvial = "IsSurvial";
inline constexpr TreeParameter<bool> IsRegisterDead = "IsRegisterDead";
inline constexpr TreeParameter<bool> EnableBeAttack = "EnableBeAttack";
inline constexpr TreeParameter<bool> BeAttacking = "BeAttacking";
inline constexpr TreeParameter<bool> AltarPlayAds = "AltarPlayAds";
inline constexpr TreeParameter<bool> EnableSurvialDrop = "EnableSurvialDrop";
inline constexpr TreeParameter<bool> SurvialTimeOut = "SurvialTimeOut";
inline constexpr TreeParameter<bool> EnableClickDrop = "EnableClickDrop";
inline constexpr TreeParameter<bool> ClickDropDie = "ClickDropDie";
inline constexpr TreeParameter<bool> ClickPrepareDrop = "ClickPrepareDrop";
inline constexpr TreeParameter<bool> EnableTimeDrop = "EnableTimeDrop";
inline constexpr TreeParameter<bool> TimeDieCount = "TimeDieCount";
inline constexpr TreeParameter<bool> TimeToDrop = "TimeToDrop";
inline constexpr TreeParameter<bool> TimeDropFull = "TimeDropFull";
inline constexpr TreeParameter<bool> EnableBuild = "EnableBuild";
inline constexpr TreeParameter<bool> BuildingDone = "BuildingDone";
inline constexpr TreeParameter<bool> EnableBuildNoBind = "EnableBuildNoBind";
inline constexpr TreeParameter<bool> EnableSleep = "EnableSleep";
inline constexpr TreeParameter<bool> SleepLoadDone = "SleepLoadDone";
inline constexpr TreeParameter<bool> HasDragonSleep = "HasDragonSleep";
inline constexpr TreeParameter<bool> EnableStayHome = "EnableStayHome";
inline constexpr TreeParameter<bool> EnableTreasureDrop = "EnableTreasureDrop";
inline constexpr TreeParameter<bool> TreasureUnLock = "TreasureUnLock";
inline constexpr TreeParameter<bool> NewTreasure = "NewTreasure";
inline constexpr TreeParameter<bool> EnableCollect = "EnableCollect";
inline constexpr TreeParameter<bool> CollectEndToDead = "CollectEndToDead";
inline constexpr TreeParameter<bool> EnableSummonerDragon = "EnableSummonerDragon";
inline constexpr TreeParameter<bool> BubbleBigState = "BubbleBigState";
inline constexpr TreeParameter<bool> BubbleBigUnLock = "BubbleBigUnLock";
inline constexpr TreeParameter<bool> BubbleBigTimeOut = "BubbleBigTimeOut";
inline constexpr TreeParameter<bool> EnableUnLockCell = "EnableUnLockCell";
inline constexpr TreeParameter<bool> IsFollowCure = "IsFollowCure";
inline constexpr TreeParameter<bool> EnableUpgrade = "EnableUpgrade";
inline constexpr TreeParameter<bool> EnableBeStolen = "EnableBeStolen";
inline constexpr TreeParameter<bool> Enable3Choose1 = "Enable3Choose1";
inline constexpr TreeParameter<bool> SpineOrder = "SpineOrder";
inline constexpr TreeParameter<bool> ActivityOrderConversion = "ActivityOrderConversion";
inline constexpr TreeParameter<bool> Inlay = "Inlay";
inline constexpr TreeParameter<bool> BeInlay = "BeInlay";
inline constexpr TreeParameter<bool> Miracle = "Miracle";
inline constexpr TreeParameter<bool> SupplyMiracleUp = "SupplyMiracleUp";
inline constexpr TreeParameter<bool> ShowDropInfoHud = "ShowDropInfoHud";
inline constexpr TreeParameter<bool> BeRescue = "BeRescue";
inline constexpr TreeParameter<bool> Rescue = "Rescue";
inline constexpr TreeParameter<bool> ArticleFlyToOther = "ArticleFlyToOther";
inline constexpr TreeParameter<bool> UIOpenBubble = "UIOpenBubble";
inline constexpr TreeParameter<bool> BubbledDroped = "BubbledDroped";
inline constexpr TreeParameter<bool> BubbleSuperEntryLevelMove = "BubbleSuperEntryLevelMove";
inline constexpr TreeParameter<bool> BubbleSuperBirth = "BubbleSuperBirth";
inline constexpr TreeParameter<bool> CanCollect = "CanCollect";
inline constexpr TreeParameter<bool> CanAttack = "CanAttack";
inline constexpr TreeParameter<bool> CanBuild = "CanBuild";
inline constexpr TreeParameter<bool> CanTransport = "CanTransport";
inline constexpr TreeParameter<bool> CanStayHome = "CanStayHome";
inline constexpr TreeParameter<bool> EmptyCell = "EmptyCell";
inline constexpr TreeParameter<bool> MonsterMergeCD = "MonsterMergeCD";
inline constexpr TreeParameter<bool> CanPollute = "CanPollute";
inline constexpr TreeParameter<bool> CanMerge = "CanMerge";
inline constexpr TreeParameter<bool> CanSteal = "CanSteal";
inline constexpr TreeParameter<bool> PreBeMerge = "PreBeMerge";
inline constexpr TreeParameter<bool> StealDestroyArticle = "StealDestroyArticle";
inline constexpr TreeParameter<bool> HeroOnAltar = "HeroOnAltar";
inline constexpr TreeParameter<bool> PurpleBallFly = "PurpleBallFly";
// Holds a DecisionReason as its number, from 1 for BySelfWhenIdle to 7 for ForRest. 0 is the
// reading of a tree that was never told, so no reason may take that number. BTConcrete::DoFunction
// writes it right after the function, and each of the two writes that alters a value is a change
// of its own.
inline constexpr TreeParameter<int> DoFunctionReason = "DoFunctionReason";
// Whole numbers can be tested for order as well: a stored 2 against a configured 1 passes for
// GREATER, NOT_EQUAL or GREATER_EQUALS. An int is widened to 64 bits for this, which alters no
// value.
inline constexpr TreeParameter<int> AttackerCount = "AttackerCount";
inline constexpr TreeParameter<int> AltarAdsId = "AltarAdsId";
inline constexpr TreeParameter<int> ClickDropTimesValid = "ClickDropTimesValid";
inline constexpr TreeParameter<int> BuildWorkerCount = "BuildWorkerCount";
inline constexpr TreeParameter<int> CollectTimesRemained = "CollectTimesRemained";
inline constexpr TreeParameter<int> CollectWorkerCount = "CollectWorkerCount";
inline constexpr TreeParameter<int> EnableSummonerCount = "EnableSummonerCount";
inline constexpr TreeParameter<int> BeThunderAdhereCount = "BeThunderAdhereCount";
inline constexpr TreeParameter<int> ArticleTagType = "ArticleTagType";
inline constexpr TreeParameter<int> ConsecutiveIdle = "ConsecutiveIdle";
inline constexpr TreeParameter<int> IdleType = "IdleType";
// Stays 64 bits wide because BTConcrete::DoFunction passes an int64_t and GetDoFunctionType
// returns one. A comparison under this name needs the type Long and its number in longValue; one
// of type Int fails the type test against a stored Long.
inline constexpr TreeParameter<int64_t> DoFunction = "DoFunction";
// A float compares only as greater or less, and with 2.5 stored and 2.5 configured neither holds.
// A description should therefore test it against a limit that the value passes, not one that it
// lands on.
inline constexpr TreeParameter<float> ForceIdleTime = "ForceIdleTime";
inline constexpr TreeParameter<float> IdleFunctionRemainTime = "IdleFunctionRemainTime";
inline constexpr TreeParameter<float> MonsterEnableActiveTime = "MonsterEnableActiveTime";
// Text is compared whole and has no order: the result is EQUALS or NOT_EQUAL, so "a" does not
// count as LESS than "b".
inline constexpr TreeParameter<std::string> NotifyTips = "NotifyTips";
inline constexpr TreeParameter<bool> HasEnergy = "HasEnergy";
inline constexpr TreeParameter<bool> IsGuide = "IsGuide";

// Settings of single leaves.
inline constexpr TreeParameter<int64_t> ChangeToDoFunction = "ChangeToDoFunction";
inline constexpr TreeParameter<int> ChangeFunctionReason = "ChangeFunctionReason";
inline constexpr TreeParameter<int64_t> DropFunctionType = "DropFunctionType";
inline constexpr TreeParameter<int64_t> FirstEnterFunction = "FirstEnterFunction";
inline constexpr TreeParameter<bool> MonsterHasHP = "MonsterHasHP";
inline constexpr TreeParameter<int> MoveTo = "MoveTo";

}  // namespace BTConstant

// The same for the decoration scene.
namespace BTDecorateConstant {

// The namespace is no part of the key, which comes from the text alone. A name added here with the
// text of one in BTConstant would share its slot within a tree, so the texts must differ unless
// sharing is meant.
inline constexpr TreeParameter<bool> IsDoubleClick = "IsDoubleClick";
inline constexpr TreeParameter<bool> IsLongPress = "IsLongPress";
// Parameter reads 0 both for a stored 0 and for a name never set; GetParameterValue tells them
// apart by returning false for the latter.
inline constexpr TreeParameter<int> DoubleClickSpriteID = "DoubleClickSpriteID";

// Settings of single leaves.
inline constexpr TreeParameter<std::string> Speak = "Speak";
inline constexpr TreeParameter<int> MoveToPathPoint = "MoveToPathPoint";
inline constexpr TreeParameter<std::string> PlayAnimation = "PlayAnimation";
inline constexpr TreeParameter<float> AnimationTime = "AnimationTime";
inline constexpr TreeParameter<int> ScheduleMinID = "ScheduleMinID";
inline constexpr TreeParameter<int> ScheduleMaxID = "ScheduleMaxID";
// This id is text, unlike the int ids above, so a comparison of type Int under this name does not
// match a stored String.
inline constexpr TreeParameter<std::string> TaskID = "TaskID";
inline constexpr TreeParameter<float> WaitTimeMin = "WaitTimeMin";
inline constexpr TreeParameter<float> WaitTimeMax = "WaitTimeMax";
// A fraction in an int field is cut off when the JSON is read, so 90.5 arrives as 90.
inline constexpr TreeParameter<int> Rotation = "Rotation";

}  // namespace BTDecorateConstant

// One of the names above, or null.
const ParameterName* FindParameterName(std::string_view name);

}  // namespace fern
