/*
 * Drives the design schedule: finds the current stage in the stored data, starts it, and moves on
 * when it completes. Starting a stage places its characters, announces the change, and then either
 * opens its task groups or plays its story. Completion comes back over the bus, from a finished
 * task or a story's closing signal, and marking a stage complete immediately calculates the next
 * one. The stored schedule item is the shared state, so a reopened scene resumes where it stood.
 */
#include "homeland/renovation/schedule_controller.h"

#include "ai/renovation/create_biology_data.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "homeland/messages.h"
#include "homeland/renovation/renovation_task_control.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "level/messages.h"
#include "outpost/signal_type.h"
#include "persistence/player.h"
#include "sprites/renovation/sprite_helper_proxy.h"

namespace fern {
namespace {

constexpr char kProcess[] = "table_design_process";
constexpr char kScript[] = "table_design_script";

std::vector<Ptr<RenovationBiologySprite>> Characters() {
  const Ptr<SpriteHelperProxy>& sprites = GameServer::GetInstance().spriteHelperProxy;
  if (!sprites) return {};
  return sprites->GetSpritesWithType<RenovationBiologySprite>(GameConstants::GAMEOBJECT_SPRITE_RENOVATION_BIOLOGY);
}

std::vector<Ptr<RenovationBiologySprite>> CharactersOf(int creatureId) {
  const Ptr<SpriteHelperProxy>& sprites = GameServer::GetInstance().spriteHelperProxy;
  if (!sprites) return {};
  return sprites->GetSpritesWithTableId<RenovationBiologySprite>(creatureId);
}

// "x,y,path point,rotation"; empty or "-1" places nothing.
RolePositionInfo ReadPlacement(const std::string& birth) {
  RolePositionInfo placement;
  if (birth.empty() || birth == "-1") return placement;
  const std::vector<std::string_view> parts = Split(birth, ',');
  placement.usePoint = true;
  // For example, "3.5,-2,14,6" gives the point (3.5, -2, 0), path point 14 and rotation 6. All
  // four fields must be there, since at() throws on a shorter list.
  placement.point = {TryParseFloat(parts.at(0)).value_or(0), TryParseFloat(parts.at(1)).value_or(0), 0};
  placement.pathPoint = ParseInt(parts.at(2));
  placement.rotation = ParseInt(parts.at(3));
  return placement;
}

}  // namespace

void ScheduleRoleController::ResetRole(const std::string& script, const Configs& configs) {
  const std::optional<int> id = TryParseInt(script);
  // A stage without a positive script number moves, shows and hides nobody; it only hands new
  // behaviour to the characters already in the scene.
  if (!id || *id < 1) return SetAI(configs);
  scriptId = script;
  // The table's columns count from 1 and the array from 0, so slot 1 takes configs[0].
  for (int index = 1; index <= 5; ++index) SetRole(index, configs[index - 1]);
}

void ScheduleRoleController::SetAI(const Configs& configs) const {
  for (const Ptr<RenovationBiologySprite>& character : Characters()) {
    const int type = TableRow("table_design_creature", character->TableID()).Int("Type");
    // The creature's Type, from 1 to 5, picks the config, so here the configs go by type and not
    // by script slot. at() throws for a type outside that range; an empty config leaves the
    // character's behaviour as it is.
    const std::string& config = configs.at(type - 1);
    if (!config.empty()) character->SetAIConfig(config);
  }
}

void ScheduleRoleController::SetRole(int index, const std::string& config) {
  const TableRow row(kScript, ParseInt(scriptId));
  const int creatureId = row.Int(Format("CreatureID{0}", index));
  // A slot without a creature is unused.
  if (creatureId <= 0) return;
  if (row.Int(Format("Display{0}", index)) == 0) return HideRole(creatureId);
  ShowRole(creatureId, row.Int(Format("Skin{0}", index)), row.Text(Format("Birth{0}", index)), config);
}

void ScheduleRoleController::ShowRole(int creatureId, int skin, const std::string& birth,
                                      const std::string& config) const {
  const RolePositionInfo placement = ReadPlacement(birth);
  // Characters already in the scene are updated in place, so that a stage change does not create a
  // second copy.
  if (!CharactersOf(creatureId).empty()) return SetSpriteData(creatureId, skin, placement, config);
  Notify(MSG_RENOVATION_CREATE_BIOLOGY_WITH_ID, creatureId,
         CreateBiologyData(skin, config, placement.usePoint ? placement.point : Vec3(0), placement.rotation), false,
         Ptr<RnSpriteSequenceAniData>());
  // The creation data carries no path point, so it is set afterwards. The lookup by id finds the
  // character only if the message's listeners have created it by the time Notify returns.
  SetNewSpriteData(creatureId, placement);
}

void ScheduleRoleController::HideRole(int creatureId) {
  for (const Ptr<RenovationBiologySprite>& character : CharactersOf(creatureId)) character->DisplayGraphic(false);
}

void ScheduleRoleController::SetSpriteData(int creatureId, int skin, const RolePositionInfo& placement,
                                           const std::string& config) {
  for (const Ptr<RenovationBiologySprite>& character : CharactersOf(creatureId)) {
    // A skin of 0 or less keeps the present one, and an unchanged skin is not applied again.
    if (skin > 0 && skin != character->Skin()) character->ChangeSkin(skin);
    if (placement.usePoint) {
      character->SetPosition(placement.point);
      character->SetPathPoint(placement.pathPoint);
      character->SetDirectionWithEight(placement.rotation);
    }
    if (!config.empty()) character->SetAIConfig(config);
    character->DisplayGraphic(true);
  }
}

void ScheduleRoleController::SetNewSpriteData(int creatureId, const RolePositionInfo& placement) {
  if (!placement.usePoint) return;
  for (const Ptr<RenovationBiologySprite>& character : CharactersOf(creatureId)) {
    character->SetPathPoint(placement.pathPoint);
    character->SetDirectionWithEight(placement.rotation);
  }
}

void ScheduleController::Init() {
  subscriptions.Add(MSG_TASK_NOTIFY_RENOVATIONTASKCOMPLETE, {this, &ScheduleController::TaskComplete});
  subscriptions.Add(MSG_RENOVATION_CAST_SIGNAL, {this, &ScheduleController::OnReceiveSignal});
  subscriptions.Add(MSG_Renovation_ON_PLAY_STORY, {this, &ScheduleController::OnPlayStory});
  roles = Make<ScheduleRoleController>();
  // The roles object must exist by now, because starting a Ready stage resets the roles at once.
  // The subscriptions come first too, so that messages sent in answer to the start are heard.
  CalculateCurrentSchedule();
  NotifyCameraPosition(CurrentSchedule());
}

void ScheduleController::Release() { subscriptions.Clear(); }

ScheduleDataController& ScheduleController::Store() const {
  return *GameServer::GetInstance().player->scheduleDataController;
}

int ScheduleController::CurrentSchedule() const { return Store().CurrentSchedule(); }

bool ScheduleController::ValidSchedule(int scheduleId) { return static_cast<bool>(TableRow(kProcess, scheduleId)); }

bool ScheduleController::ValidTask(int scheduleId) {
  return ValidSchedule(scheduleId) && !GetTaskList(scheduleId).empty();
}

std::vector<int> ScheduleController::GetTaskList(int scheduleId) {
  std::vector<int> groups;
  const TableRow row(kProcess, scheduleId);
  if (!row) return groups;
  // The pieces are views into this string, so it has to stay alive through the loop. Pieces that
  // are not numbers, or are below 1, are dropped: "3&x&0&7" gives 3 and 7.
  const std::string text = row.Text("TaskGID");
  for (const std::string_view piece : Split(text, '&')) {
    const std::optional<int> group = TryParseInt(piece);
    if (group && *group >= 1) groups.push_back(*group);
  }
  return groups;
}

void ScheduleController::CalculateCurrentSchedule() {
  // Reading the item can itself advance it: when the stored stage is Complete, the store picks the
  // next one, which arrives here as Ready.
  ScheduleItem& item = Store().CurrentScheduleItem();
  const int id = item.ScheduleId;
  if (!ValidSchedule(id)) return;
  if (item.State == ScheduleState::Ready) {
    // The Start state is stored before any message goes out, so a scene reopened midway takes the
    // resume path below and does not start the stage anew.
    Store().ChangeScheduleState(ScheduleState::Start);
    return ChangeNewScheduleId(id);
  }
  // A stage that is still Complete here means that the store found no further one, which ends the
  // chain.
  if (item.State != ScheduleState::Start) return;
  // The groups may have been completed while the scene was closed, so they are counted again; the
  // -1 is ignored by the handler.
  if (ValidTask(id)) return TaskComplete(-1);
  // A story stage that is not yet complete has not been seen to its end, so its story plays again.
  Notify(MSG_RENOVATION_PLAY_STORY, TableRow(kProcess, id).Text("TimeLineID"));
}

void ScheduleController::ChangeNewScheduleId(int scheduleId) {
  ResetRole(scheduleId);
  Notify(MSG_SCHEDULE_CHANGE, scheduleId);
  if (ValidTask(scheduleId)) {
    Notify(MSG_TASK_NOTIFY_PROGRESSTOOPENTASKGROUP, scheduleId);
  } else {
    Notify(MSG_RENOVATION_PLAY_STORY, TableRow(kProcess, scheduleId).Text("TimeLineID"));
  }
  NotifyCameraPosition(scheduleId);
}

void ScheduleController::ResetRole(int scheduleId) {
  const TableRow row(kProcess, scheduleId);
  ScheduleRoleController::Configs configs;
  for (int index = 1; index <= 5; ++index) configs[index - 1] = row.Text(Format("AI{0}", index));
  roles->ResetRole(row.Text("ScriptID"), configs);
}

void ScheduleController::TaskComplete(int) {
  const int id = CurrentSchedule();
  // The check also guards the count below: with no groups, 0 of 0 would pass as complete.
  if (!ValidTask(id)) return;
  const std::vector<int> groups = GetTaskList(id);
  const RenovationTaskControl& tasks = *GameServer::GetInstance().player->renovationTaskControl;
  const auto complete =
      std::ranges::count_if(groups, [&](int group) { return tasks.RenovationTaskGroupIsComplete(group); });
  // Every group of the stage must be done: with groups 3 and 7 and only 3 complete, the count is 1
  // of 2 and the stage goes on.
  if (complete == static_cast<std::ptrdiff_t>(groups.size())) SetCompleteSchedule();
}

void ScheduleController::OnReceiveSignal(const std::string& storyName, SignalType type, const std::string&,
                                         const std::string&, const std::string&) {
  if (type != SignalType::MarkOfComplete) return;
  // The end of any story brings the characters back, not just that of the stage's own. It must
  // happen before the stage completes, because the next stage may hide some roles or start a
  // story, and showing everyone afterwards would undo that.
  OnStopStory();
  const int id = CurrentSchedule();
  // A stage with task groups ends through its tasks alone, so a story's end does not complete it.
  if (ValidTask(id) || !ValidSchedule(id)) return;
  if (TableRow(kProcess, id).Text("TimeLineID") == storyName) SetCompleteSchedule();
}

void ScheduleController::OnPlayStory(const std::string&) {
  for (const Ptr<RenovationBiologySprite>& character : Characters()) {
    // The pause is added and removed under the same key, which has to match in both places.
    character->AddAIPause(kStoryPause);
    character->DisplayGraphic(false);
  }
}

void ScheduleController::OnStopStory() {
  for (const Ptr<RenovationBiologySprite>& character : Characters()) {
    character->RemoveAIPause(kStoryPause);
    character->DisplayGraphic(true);
  }
}

void ScheduleController::SetCompleteSchedule() {
  Store().ChangeScheduleState(ScheduleState::Complete);
  // The stored state is Complete now, so this call moves on to the next stage and starts it.
  CalculateCurrentSchedule();
}

void ScheduleController::NotifyCameraPosition(int scheduleId) const {
  const TableRow row(kProcess, scheduleId);
  if (!row) return;
  const std::string text = row.Text("CamPos");
  const std::vector<std::string_view> parts = Split(text, '&');
  // Without both coordinates the camera stays where it is; "12.5&-3" would focus on (12.5, -3, 0).
  if (text.empty() || parts.size() < 2) return;
  Notify(MSG_CAMERA_FOCUS_POSITION, Vec3(TryParseFloat(parts[0]).value_or(0), TryParseFloat(parts[1]).value_or(0), 0),
         false, false);
}

}  // namespace fern
