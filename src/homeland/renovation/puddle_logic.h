#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "core/change_user.h"
#include "platform/scene/component.h"

namespace fern {

// A puddle's settings for the stages of the design schedule, authored in the scene beside its marker.
class PuddleNode : public platform::Component {
 public:
  // What a puddle offers from one schedule stage on: the placement run as the stage starts, the task that lets the
  // player change the furnishing's look there, and the furnishings offered in the avatar chooser.
  struct ProgressConfig {
    void Describe(platform::Fields& fields);

    int puddleId = 0;
    int progressId = 0;
    int operationId = 0;
    int taskId = 0;
    std::vector<int> articles;
  };

  void Describe(platform::Fields& fields) override;

  int puddleId = 0;
  std::vector<ProgressConfig> progressConfigs;
};

// The puddles that the scene's markers and puddle nodes describe. A marker is any node whose name begins with "x_"
// and holds "_p_<id>_", and perhaps "_g_<group>_".
class PuddleConfig {
 public:
  explicit PuddleConfig(platform::Node& root);

  std::vector<int> GetPuddles(int groupId) const;
  // Throws for a puddle without a marker.
  Vec3 GetPuddlePosition(int puddleId) const;
  bool HasPuddle(int puddleId) const { return puddlePositions.Contains(puddleId); }
  // The configuration of the highest stage above 0 that the stage has reached; the first of equals.
  const PuddleNode::ProgressConfig* GetCurrentProgressConfig(int puddleId, int stage) const;
  const std::vector<PuddleNode::ProgressConfig>* StageConfigs(int stage) const;

  // The puddle id and group id of a marker's name, or none without a puddle part.
  static std::optional<std::pair<int, int>> ParseMarker(std::string_view name);

 private:
  OrderedMap<int, Ref<platform::Node>> puddlePositions;
  OrderedMap<int, int> puddleGroups;
  OrderedMap<int, OrderedSet<int>> groupMembers;
  OrderedMap<int, std::vector<PuddleNode::ProgressConfig>> stageConfigs;
  OrderedMap<int, Ref<PuddleNode>> puddleNodes;
};

// GameServer's puddleProxy: where the puddles stand and what each offers at a stage.
class IPuddleProxy : public Object {
 public:
  virtual Vec3 GetPuddlePosition(int puddle) const = 0;
  // None when the puddle offers nothing at that stage.
  virtual std::optional<std::vector<int>> GetScheduleArticles(int puddle, int stage) const = 0;
  virtual int GetCurrentSchedule(int puddle, int stage) const = 0;
  virtual bool CanChangeSkin(int puddle, int stage) const = 0;
};

class PuddleLogic : public IPuddleProxy, public IServiceHandler {
 public:
  void OnLoad(platform::Node& root);
  // A stage has started: its placements run, in the order the scene lists them.
  void OnScheduleChange(int stage) const;
  void ChangeUser() override {}

  Vec3 GetPuddlePosition(int puddle) const override;
  std::optional<std::vector<int>> GetScheduleArticles(int puddle, int stage) const override;
  int GetCurrentSchedule(int puddle, int stage) const override;
  bool CanChangeSkin(int puddle, int stage) const override;
  const PuddleConfig* Config() const { return config ? &*config : nullptr; }

 private:
  std::optional<PuddleConfig> config;
};

struct Puddle {
  Vec3 Position{0};
};

// Puddle records by id; nothing fills it.
class PuddleManager : public Object {
 public:
  explicit PuddleManager(const Ref<PuddleLogic>& logic) : logic(logic) {}
  const Puddle* GetPuddle(int id) const { return puddles.Find(id); }

 private:
  Ref<PuddleLogic> logic;
  OrderedMap<int, Puddle> puddles;
};

}  // namespace fern
