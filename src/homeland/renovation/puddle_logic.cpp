/*
 * Reads the puddles of a decorated scene and answers what each one shows at a schedule stage.
 * Markers, nodes whose names begin with x_, give a puddle's position and group, while PuddleNode
 * components give its settings per stage. PuddleLogic builds a PuddleConfig from them in OnLoad;
 * before that its queries find nothing, and GetPuddlePosition throws. When a stage begins,
 * OnScheduleChange sends out that stage's operations.
 */
#include "homeland/renovation/puddle_logic.h"

#include <regex>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "homeland/messages.h"
#include "homeland/renovation/renovation_task_control.h"
#include "persistence/player.h"
#include "platform/app/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace fern {
namespace {

// Every node below the root, the inactive ones too, in the order of the hierarchy.
template <class Visit>
void Walk(platform::Node& node, Visit& visit) {
  for (const Ref<platform::Node>& child : node.ChildList()) {
    if (!child) continue;
    // The visit comes before the descent, so children that the visitor destroys are not walked
    // afterwards.
    visit(*child);
    Walk(*child, visit);
  }
}

}  // namespace

void PuddleNode::ProgressConfig::Describe(platform::Fields& fields) {
  // Whatever the scene gives for this id, PuddleConfig overwrites it with the id of the owning
  // node.
  fields("puddleId", puddleId);
  fields("progressId", progressId);
  fields("operationId", operationId);
  fields("taskId", taskId);
  fields("articles", articles);
}

void PuddleNode::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("puddleId", puddleId);
  fields("progressConfigs", progressConfigs);
}

// In "x_p_12_g_3_" the first pattern finds "_p_12_"; cutting three characters in front and one
// behind leaves 12, and likewise 3 for the group. The closing underscore is required. Without a
// group part the group is 0; without a puddle part there is no result.
std::optional<std::pair<int, int>> PuddleConfig::ParseMarker(std::string_view name) {
  static const std::regex puddlePart("_p_\\d+_");
  static const std::regex groupPart("_g_\\d+_");
  const std::string text(name);
  std::smatch found;
  if (!std::regex_search(text, found, puddlePart)) return std::nullopt;
  const std::string puddle = found.str();
  int group = 0;
  if (std::regex_search(text, found, groupPart)) {
    const std::string part = found.str();
    group = ParseInt(part.substr(3, part.size() - 4));
  }
  return std::pair{ParseInt(puddle.substr(3, puddle.size() - 4)), group};
}

PuddleConfig::PuddleConfig(platform::Node& root) {
  auto markers = [this](platform::Node& node) {
    if (!node.Name().starts_with("x_")) return;
    const std::optional<std::pair<int, int>> ids = ParseMarker(node.Name());
    if (!ids) return platform::Log::Error(Logger::StrConcat("Syntax Error At ", node.Name()));
    // A marker only lends its position, so whatever hangs below it in the scene is removed.
    for (const Ref<platform::Node>& child : node.ChildList()) {
      if (child) child->DestroyImmediate();
    }
    const auto [puddle, group] = *ids;
    puddlePositions.Set(puddle, &node);
    puddleGroups.Set(puddle, group);
    groupMembers.GetOrAdd(group).Add(puddle);
  };
  Walk(root, markers);
  for (const Ref<PuddleNode>& node : root.GetComponentsInChildren<PuddleNode>(true)) {
    puddleNodes.Set(node->puddleId, node);
    for (PuddleNode::ProgressConfig& progress : node->progressConfigs) {
      // Must precede the copy into stageConfigs, so that both the node's entry and the copy carry
      // the puddle's id.
      progress.puddleId = node->puddleId;
      stageConfigs.GetOrAdd(progress.progressId).push_back(progress);
    }
  }
}

std::vector<int> PuddleConfig::GetPuddles(int groupId) const {
  const OrderedSet<int>* members = groupMembers.Find(groupId);
  return members ? std::vector<int>(members->begin(), members->end()) : std::vector<int>();
}

Vec3 PuddleConfig::GetPuddlePosition(int puddleId) const {
  const Ref<platform::Node>* marker = puddlePositions.Find(puddleId);
  if (!marker || !*marker) throw Error(Format("No Config At Puddle {0}", puddleId));
  return (*marker)->Position();
}

// The latest entry already reached applies: with entries for stages 1, 3 and 5, stage 4 gives the
// entry of 3. Entries at 0 or below never count, and of two with the same stage the first wins.
// The pointer leads into the node's own list, so it must not outlive that list.
const PuddleNode::ProgressConfig* PuddleConfig::GetCurrentProgressConfig(int puddleId, int stage) const {
  const Ref<PuddleNode>* node = puddleNodes.Find(puddleId);
  if (!node || !*node) return nullptr;
  const PuddleNode::ProgressConfig* best = nullptr;
  for (const PuddleNode::ProgressConfig& progress : (*node)->progressConfigs) {
    if (progress.progressId <= 0 || progress.progressId > stage) continue;
    if (!best || progress.progressId > best->progressId) best = &progress;
  }
  return best;
}

const std::vector<PuddleNode::ProgressConfig>* PuddleConfig::StageConfigs(int stage) const {
  return stageConfigs.Find(stage);
}

void PuddleLogic::OnLoad(platform::Node& root) { config.emplace(root); }

void PuddleLogic::OnScheduleChange(int stage) const {
  if (!config) return;
  const std::vector<PuddleNode::ProgressConfig>* stageConfigs = config->StageConfigs(stage);
  if (!stageConfigs) return;
  // Runs over a copy, so the loop stays valid even if a handler of the message loads another
  // config. Only entries set for exactly this stage are sent, not those of earlier stages.
  for (const PuddleNode::ProgressConfig& progress : std::vector(*stageConfigs)) {
    Notify(MSG_PUDDLE_OPREATE_BY_TABLE, progress.operationId);
  }
}

Vec3 PuddleLogic::GetPuddlePosition(int puddle) const {
  if (!config) throw Error(Format("No Config At Puddle {0}", puddle));
  return config->GetPuddlePosition(puddle);
}

// No result means that no entry applies yet; an empty list means that one applies and names no
// articles.
std::optional<std::vector<int>> PuddleLogic::GetScheduleArticles(int puddle, int stage) const {
  const PuddleNode::ProgressConfig* progress = config ? config->GetCurrentProgressConfig(puddle, stage) : nullptr;
  if (!progress) return std::nullopt;
  return progress->articles;
}

int PuddleLogic::GetCurrentSchedule(int puddle, int stage) const {
  const PuddleNode::ProgressConfig* progress = config ? config->GetCurrentProgressConfig(puddle, stage) : nullptr;
  // 0 can stand for "none yet" because an entry only counts when its stage is above 0.
  return progress ? progress->progressId : 0;
}

// Depends on the task of the entry in force at this stage, so the answer can turn back to false
// when a later entry with an uncompleted task takes over.
bool PuddleLogic::CanChangeSkin(int puddle, int stage) const {
  const PuddleNode::ProgressConfig* progress = config ? config->GetCurrentProgressConfig(puddle, stage) : nullptr;
  if (!progress) return false;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->renovationTaskControl &&
         player->renovationTaskControl->RenovationTaskIsComplete(progress->taskId);
}

}  // namespace fern
