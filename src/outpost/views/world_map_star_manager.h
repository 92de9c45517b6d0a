#pragma once

#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"
#include "base/routine.h"
#include "outpost/outpost_tables.h"

namespace fern {

class EffectEntity;
class FixedRandom;
class OutpostChapterData;

namespace platform {
class Node;
}

// Newly won stars flying into a treasure, one every 0.2 s, each along its own curve bent to a random side; the
// callback runs once for each star that arrives. The owner ticks it and releases it when its screen hides.
class WorldMapStarManager : public Object {
 public:
  static constexpr float kDefaultSpeed = 1.5f;
  static constexpr float kLaunchGap = 0.2f;

  WorldMapStarManager(float speed, const Ref<platform::Node>& endPos, const Ref<platform::Node>& parent,
                      const Action<>& callBack);
  ~WorldMapStarManager() override;

  // Launches `count` stars; without a start each starts at its own random point around the parent.
  void SetEffect(int count, const Ref<platform::Node>& start = nullptr);
  void Update(float deltaTime);
  // Stops launching and takes every star away without calling back.
  void Release();

  int Flying() const { return static_cast<int>(entities.size()); }
  bool Launching() const { return static_cast<bool>(m_co); }

 private:
  Routine Create(int count, Ref<platform::Node> start);
  Vec3 GetPos();
  void RemoveStar(int index);

  Action<> callBack;
  Ptr<FixedRandom> random;
  Ref<platform::Node> endPos;
  Ref<platform::Node> parent;
  bool startEffect = false;
  float SPEED = kDefaultSpeed;
  std::vector<Ptr<EffectEntity>> entities;
  std::vector<Vec3> starts;
  std::vector<Vec3> controls;
  std::vector<float> durations;
  std::vector<float> timers;
  std::vector<Ref<platform::Node>> objs;
  Ref<RunningRoutine> m_co;
};

// The flight of one effect along a curve bent to a random side, drawn over the interface: the control point is pushed
// a quarter to a half of the distance to one side, and shifted along the way by 0, 1 or 2 quarters.
struct CurveFlight {
  Vec3 control{0};
  float duration = 0;
};
// With a speed, the flight takes distance / speed (times 0.8 to 1.2); with none, distance x 0.25 (times the same).
CurveFlight CalcBezier(Vec3 start, Vec3 end, float speed);

// One prize slot of an outpost as a single item: shown while the slot can be claimed, it claims that slot when tapped
// and flies its effect to a target.
class UIWorldMapRewardItem : public Object {
 public:
  static constexpr char effectName[] = "ui_runestone";

  void Init(const Ref<platform::Node>& item, int outpostId, int index, const Action<>& callBack, Vec3 end);
  void Refersh();
  void Update(float deltaTime);
  void OnBtnCLickReceiveReward();

  bool Flying() const { return startEffect; }

 private:
  Ptr<OutpostChapterData> chapterData() const;
  void SetEffect();

  Ptr<EffectEntity> entity;
  Vec3 start{0};
  Vec3 control{0};
  Vec3 end{0};
  float duration = 0;
  float time = 0;
  bool startEffect = false;
  int m_index = 0;
  int m_outpostId = 0;
  Ref<platform::Node> m_go;
  Action<> m_callBack;
  OutPostPrizeData outPostPrizeData;
};

// Claims one prize slot of an outpost at `now`: the slot cools down for its tier's reset time plus one second, and,
// when `grant` is set, its drop goes to the homeland's mailbox. Answers the drop id; 0 when there is nothing to claim.
int ClaimOutpostPrizeSlot(int outpostId, int index, int64_t now, bool grant);
// The claimed slots and the mailbox reach the disk together: a prize is never lost, nor paid twice. With `onTheMap`,
// the open map's table goes with them, for prizes dropped there in bubbles.
void SaveOutpostClaim(bool onTheMap = false);

// Tells the player, once the prizes are claimed, where they wait on the homeland (in bubbles on its map when
// `onTheMap`, else in its mailbox) and when the next ones come, in the words and figures of the treasure's countdown.
void TellWhereOutpostPrizesWent(int outpostId, int64_t now, bool onTheMap = false);

// The stars that the outpost's levels hold together, counted from its plans' level groups.
int OutpostLevelStars(int outpostId);

}  // namespace fern
