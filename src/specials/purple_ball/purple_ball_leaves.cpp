/*
 * The behaviour tree steps of a tapped ball. The click steps set PurpleBallFly for the tree; the
 * drop step gives the reward on the spot, and the fly steps give it on departure and then move the
 * ball frame by frame. The fly steps share PurpleBallFlyBase, and each supplies its destination
 * and its Drop. The Used flag on the record links them, so a reward given in flight is not given
 * again by the drop step.
 */
#include "specials/purple_ball/purple_ball_leaves.h"

#include <glm/geometric.hpp>

#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "level/messages.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/plots/group_logic.h"
#include "platform/app/clock.h"
#include "specials/bubbles/messages.h"
#include "specials/purple_ball/purple_ball_article.h"
#include "specials/purple_ball/purple_ball_functions.h"
#include "sprites/data/purple_ball_sprite_data.h"
#include "sprites/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr float kFlySpeed = 12;  // world units a second, fixed as a step at the first frame
// The distance from the goal, in world units, that counts as there.
constexpr float kArrived = 0.25f;
constexpr int kNoRoomClue = 4;

TableRow BallRow(const PurpleBallArticle& ball) { return TableRow("table_purpleball", ball.TableID()); }

// Null while no map is open, which both destination searches treat as nowhere to fly.
GroupLogic* Groups() {
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  return map ? map->Logic().groupLogic.Get() : nullptr;
}

}  // namespace

void PurpleBallActionScoreClick::OnEnter() {
  // A ChickEffect of 2 makes the ball fly first; other values leave the flag false.
  Tree().UpdateParameter(BTConstant::PurpleBallFly, BallRow(Owner<PurpleBallArticle>()).Int("ChickEffect", 0) == 2);
}

void PupleBallActionGroupClick::OnEnter() { Tree().UpdateParameter(BTConstant::PurpleBallFly, true); }

void PurpleBallActionScoreDrop::OnEnter() {
  purpleBallArticle = &Owner<PurpleBallArticle>();
  function = purpleBallArticle->GetFunction<PurpleBallScoreFunction>(PURPLE_BALL_FUNCTION_SCORE);
  Require(function.Get());
}

ResultType PurpleBallActionScoreDrop::DoAction() {
  // A ball that has given its reward on the way has nothing more to give.
  if (purpleBallArticle->BallData()->Used) return ResultType::Success;
  // Failing here leaves Used false, so the reward stays with the ball.
  if (!function->FindCell()) {
    Notify(MSG_SPRITE_SPEAK, purpleBallArticle->SpriteID(), SPEAK_TYPE_NO_SPACE,
           TableRow("table_text_clues", kNoRoomClue).Text("TextKey"));
    return ResultType::Fail;
  }
  // Sent before Drop, so listeners hear of the click while the ball still holds its reward.
  Notify(MSG_BUBBLE_CLICKED, purpleBallArticle->SpriteID());
  function->Drop();
  return ResultType::Success;
}

void PurpleBallFlyBase::OnEnter() {
  // Set first, because the score ball's FindDestination reads the record through it.
  purpleBallArticle = &Owner<PurpleBallArticle>();
  bool focus = false;
  // The goal is looked up before Drop, which may open the very plot being flown to. Without a goal
  // there is no Drop either, so the ball keeps what it holds.
  flyDestination = FindDestination(flyPosition, focus);
  if (!flyDestination) return;
  const Vec3 way = flyPosition - purpleBallArticle->Position();
  // A ball already at its goal gets a zero direction; DoAction then sees it as passed and succeeds
  // on its first step.
  moveDir = glm::length(way) > 0 ? glm::normalize(way) : Vec3(0);
  // At 0.02 seconds a frame this is a step of 0.24 units, kept for later frames however long they
  // take.
  speed = kFlySpeed * platform::Clock::DeltaTime();
  LoadEffect(purpleBallArticle->TableID());
  if (focus) Notify(MSG_CAMERA_FOCUS_POSITION, flyPosition, false, false);
  Drop();
}

void PurpleBallFlyBase::LoadEffect(int id) {
  // A bad id costs the trail alone; the flight goes on.
  if (id < 1) {
    Logger::LogError(Format("purple ball id {0}", id));
    return;
  }
  const TableRow row("table_purpleball", id);
  if (const std::string effect = row.Text("TrailingEffect"); !effect.empty()) {
    purpleBallArticle->AddEffect(effect, row.Text("StandbyEffectLocation"));
  }
}

// A step that would carry the ball past its goal ends there: a long frame must not fly it on for ever.
ResultType PurpleBallFlyBase::DoAction() {
  if (!flyDestination) return ResultType::Success;
  // An entry frame that took no time would give a step of nothing.
  if (speed <= 0) speed = kFlySpeed * platform::Clock::DeltaTime();
  const Vec3 next = purpleBallArticle->Position() + moveDir * speed;
  // Not positive once the next point is level with the goal or beyond it. With a goal 1 unit away,
  // steps of 0.24 arrive on the fourth, at 0.96, by the distance test. A step of 6 passes the goal
  // and is put exactly on it.
  const bool passed = glm::dot(flyPosition - next, moveDir) <= 0;
  const bool arrived = passed || glm::distance(next, flyPosition) <= kArrived;
  purpleBallArticle->LogicPosition().position.SetData(passed ? flyPosition : next);
  return arrived ? ResultType::Success : ResultType::Running;
}

void PurpleBallActionScoreFly::OnEnter() {
  // Fetched before the base OnEnter, which ends by calling Drop and so needs the function in
  // place.
  function = Owner<PurpleBallArticle>().GetFunction<PurpleBallScoreFunction>(PURPLE_BALL_FUNCTION_SCORE);
  Require(function.Get());
  PurpleBallFlyBase::OnEnter();
}

bool PurpleBallActionScoreFly::FindDestination(Vec3& destination, bool& focus) {
  const GroupLogic* groups = Groups();
  const std::optional<GroupLogic::IceGoal> goal = groups ? groups->GetCurrIceGroupPosition() : std::nullopt;
  if (!goal) return false;
  destination = goal->position;
  needIceScore = goal->needed;
  // The camera follows when this ball alone covers what the plot still needs: with 50 needed, a
  // count of 50 moves it and 30 does not.
  focus = purpleBallArticle->BallData()->ProductCount >= needIceScore;
  return true;
}

void PurpleBallActionScoreFly::Drop() { function->Drop(); }

void PurpleBallActionGroupFly::OnEnter() {
  // As for the score ball, the function must be there before the base OnEnter reaches Drop.
  function = Owner<PurpleBallArticle>().GetFunction<PurpleBallGroupFunction>(PURPLE_BALL_FUNCTION_UNLOCK_GROUP);
  Require(function.Get());
  PurpleBallFlyBase::OnEnter();
}

bool PurpleBallActionGroupFly::FindDestination(Vec3& destination, bool& focus) {
  const GroupLogic* groups = Groups();
  const std::optional<Vec3> group = groups ? groups->GetPetStickGroupPosition() : std::nullopt;
  if (!group) return false;
  destination = *group;
  focus = true;
  return true;
}

void PurpleBallActionGroupFly::Drop() { function->Drop(); }

void RegisterPurpleBallLeaves(BehaviorConfigNode& registry) {
  registry.Config<PurpleBallActionScoreClick, PupleBallActionGroupClick, PurpleBallActionScoreDrop,
                  PurpleBallActionScoreFly, PurpleBallActionGroupFly>();
}

}  // namespace fern
