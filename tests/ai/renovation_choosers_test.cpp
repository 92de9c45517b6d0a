#include <gtest/gtest.h>

#include "ai/renovation/article_double_click_biology_dynamic_ai.h"
#include "ai/renovation/biology_stroll_dynamic_ai_controller.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "platform/app/log.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

constexpr int kFern = 7;
constexpr int kSofa = 31;

// Strolls of priority 0 and 5 that both suit the step: a draw of 0 takes the first, 1 to 5 the second.
TEST(RenovationChoosers, AStrollIsDrawnByPriorityAmongThoseThatSuitTheStep) {
  SetRows("table_ai_dynamic_stroll",
          "id,CreaturID,ScheduleMin,ScheduleMax,TargetType,TargetId,Priority,AIConfig\n"
          "1,7,1,5,2,0,0,stroll_pond\n"
          "2,7,1,5,2,0,5,stroll_garden\n"
          "3,7,6,9,2,0,5,stroll_late\n"
          "4,7,1,5,1,999,50,stroll_sofa\n");  // no such furnishing in the scene
  BiologyStrollDynamicAIController::Destroy();
  const BiologyStrollDynamicAIController& strolls = BiologyStrollDynamicAIController::GetInstance();
  EXPECT_EQ(strolls.AIConfig(kFern, 3, 0), "stroll_pond");
  EXPECT_EQ(strolls.AIConfig(kFern, 3, 1), "stroll_garden");
  EXPECT_EQ(strolls.AIConfig(kFern, 3, 5), "stroll_garden");
  EXPECT_EQ(strolls.AIConfig(kFern, 7, 5), "stroll_late");
  EXPECT_EQ(strolls.AIConfig(kFern, 12, 0), "");
  EXPECT_EQ(strolls.AIConfig(8, 3, 0), "");
}

// Two groups of the sofa: one draws one of its valid rows, the other gives all of its own. A second answer for the
// same character is reported and dropped, and each answer is handed out once.
TEST(RenovationChoosers, ADoubleClickGivesEachCharacterOneAnswerOnce) {
  GameConstants::DEBUG_MODEL = true;
  Object listener;
  std::string logged;
  platform::Log::OnEntry().Add({&listener, [&](const platform::LogEntry& entry) { logged += entry.message; }});
  SetRows("table_ai_dynamic_double_click_",
          "id,ArticleID,Group,ExecuteType,ScheduleMin,ScheduleMax,CreatureID,AIConfig\n"
          "1,31,1,1,1,5,7,sit_left\n"
          "2,31,1,1,1,5,7,sit_right\n"
          "3,31,1,1,8,9,7,sit_never\n"
          "4,31,2,2,1,5,7,wave\n"
          "5,31,2,2,1,5,9,clap\n");
  ArticleDoubleClickBiologyDynamicAI::Destroy();
  ArticleDoubleClickBiologyDynamicAI& answers = ArticleDoubleClickBiologyDynamicAI::GetInstance();
  answers.Recompute(kSofa, 3, [] { return 1; });
  EXPECT_NE(logged.find("重复的 creatureID:7"), std::string::npos);
  EXPECT_EQ(answers.AIConfig(kSofa, kFern), "sit_right");
  EXPECT_EQ(answers.AIConfig(kSofa, kFern), "");
  EXPECT_EQ(answers.AIConfig(kSofa, 9), "clap");
  EXPECT_EQ(answers.AIConfig(12, 9), "");

  // Leaving the scene forgets them; the next visit reads the table again.
  answers.Release();
  EXPECT_EQ(answers.AIConfig(kSofa, 9), "");
  answers.Recompute(kSofa, 3, [] { return 0; });
  EXPECT_EQ(answers.AIConfig(kSofa, kFern), "sit_left");
  EXPECT_EQ(answers.AIConfig(kSofa, 9), "clap");
}

}  // namespace
}  // namespace fern
