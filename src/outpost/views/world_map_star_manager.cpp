/*
 * Moves stars and prize effects across the world map along Bezier curves, and claims the prize
 * slots that those prizes come from. A star manager launches stars from a routine that adds one
 * entry to each of six parallel vectors, and its Update moves them and drops those that arrive, so
 * an index means the same star in all six. A prize item claims its slot, saves it, and then flies
 * an effect that changes no saved data. The claiming functions share the player's outpost slots: a
 * claim writes them, and the message afterwards reads the countdown it left.
 */
#include "outpost/views/world_map_star_manager.h"

#include <algorithm>
#include <cmath>

#include "checkin_mail/mail_post_controller.h"
#include "config/localization.h"
#include "core/effects/effect_entity.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "core/util/fixed_random.h"
#include "core/util/shapes.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "platform/app/random.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "progression/level_control.h"
#include "progression/ui_levelfromdata.h"
#include "shop/grant_save.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using platform::Random;

constexpr float kNearlyZero = 1e-5f;
constexpr char kStarEffect[] = "ui_treasure_fly";

// At right angles to the flight, in the plane of the screen, to a random side.
Vec3 GetVerticalDir(Vec3 n) {
  const float side = Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
  // The vector (n.y / n.x, -1) has a zero dot product with n: (0.6, 0.8) gives (1.33, -1),
  // normalized to (0.8, -0.6). A vertical or zero n would divide by zero, so it gets a plain
  // sideways vector instead.
  Vec3 v = std::abs(n.x) < kNearlyZero ? Vec3(-1, 0, 0) : Vec3(n.y / n.x, -1, 0);
  return glm::normalize(v * side);
}

// The effect over the interface: it is drawn with the node it hangs under, and placed in world coordinates.
Ptr<EffectEntity> AddEffect(std::string_view name, const Ref<platform::Node>& under, Vec3 worldPosition) {
  // The result may be null; it is handed on as it is, and the callers test it before they move the
  // effect.
  const Ptr<EffectEntity> entity = EffectManager::GetInstance().AddToTarget(std::string(name), Vec3(0), under);
  if (entity) entity->SetWorldPosition(worldPosition);
  return entity;
}

}  // namespace

// For a distance of 4 without a speed, the flight takes 0.8 to 1.2 s, and its control point lies 1
// to 2 units to the side, 0, 1 or 2 units along the way. Equal ends give a duration of 0, which
// both Update methods treat as already at the end.
CurveFlight CalcBezier(Vec3 start, Vec3 end, float speed) {
  const Vec3 d = end - start;
  const float length = glm::length(d);
  const Vec3 q = d * 0.25f;
  CurveFlight flight;
  const float r1 = Random::Range(0.8f, 1.2f);
  flight.duration = speed > 0 ? length / speed * r1 : length * 0.25f * r1;
  Vec3 n = length > 0 ? d / length : Vec3(0);
  // Dropping the depth keeps the bend in the plane of the screen. The vector need not be
  // normalized again, because GetVerticalDir uses just the ratio of x and y.
  n.z = 0;
  const int k = Random::Range(0, 3);
  const Vec3 p = GetVerticalDir(n);
  flight.control = start + q * static_cast<float>(k) + p * length * Random::Range(0.25f, 0.5f);
  return flight;
}

// ---- The stars

WorldMapStarManager::WorldMapStarManager(float speed, const Ref<platform::Node>& end,
                                         const Ref<platform::Node>& holderParent, const Action<>& arrived)
    : callBack(arrived), random(Make<FixedRandom>()), endPos(end), parent(holderParent), SPEED(speed) {}

WorldMapStarManager::~WorldMapStarManager() { Release(); }

// A launch still under way is cut short and its remaining stars are not sent, while stars already
// flying keep their entries. Movement pauses until Create adds its first star and raises
// startEffect again.
void WorldMapStarManager::SetEffect(int count, const Ref<platform::Node>& start) {
  startEffect = false;
  if (m_co) StopRoutine(m_co);
  m_co = StartRoutine(this, Create(count, start));
}

Vec3 WorldMapStarManager::GetPos() {
  const int x = random->Next(-250, 250);
  const int y = random->Next(-100, 250);
  return Vec3(static_cast<float>(x), static_cast<float>(y), 0);
}

// The start node is taken by value, so that the routine's frame holds its own reference while it
// sleeps between two stars.
Routine WorldMapStarManager::Create(int count, Ref<platform::Node> start) {
  for (int k = 0; k < count; ++k) {
    // Checked anew for each star, since either node may have gone during the wait.
    if (!parent || !endPos) co_return;
    const Ref<platform::Node> holder = platform::Node::Create("star", parent);
    holder->SetLocalPosition(GetPos());
    objs.push_back(holder);
    const Vec3 from = start ? start->Position() : holder->Position();
    starts.push_back(from);
    // A null effect is stored as well, to keep the vectors aligned. The six entries of a star are
    // pushed without a wait between them, so Update cannot run while they are uneven.
    entities.push_back(AddEffect(kStarEffect, holder, from));
    const CurveFlight flight = CalcBezier(from, endPos->Position(), SPEED);
    durations.push_back(flight.duration);
    controls.push_back(flight.control);
    timers.push_back(0);
    startEffect = true;
    co_await Seconds(kLaunchGap);
  }
}

void WorldMapStarManager::RemoveStar(int index) {
  // The effect hangs under the holder node, so it is taken off before that node is destroyed.
  if (entities[index]) EffectManager::GetInstance().RemoveFromTarget(entities[index]);
  if (objs[index]) objs[index]->Destroy();
  entities.erase(entities.begin() + index);
  starts.erase(starts.begin() + index);
  controls.erase(controls.begin() + index);
  durations.erase(durations.begin() + index);
  timers.erase(timers.begin() + index);
  objs.erase(objs.begin() + index);
}

void WorldMapStarManager::Update(float deltaTime) {
  if (!startEffect) return;
  if (entities.empty()) {
    startEffect = false;
    timers.clear();
    return;
  }
  // Runs from the back because RemoveStar erases: the entries that shift down have been handled
  // already, and none is skipped.
  for (int i = static_cast<int>(entities.size()) - 1; i >= 0; --i) {
    timers[i] += deltaTime;
    if (timers[i] > durations[i]) {
      // The star goes before the callback runs, so Flying() no longer counts it there.
      RemoveStar(i);
      if (callBack) callBack();
      continue;
    }
    const float t = durations[i] > 0 ? std::clamp(timers[i] / durations[i], 0.0f, 1.0f) : 1.0f;
    // The end is read every frame, so the star follows a treasure that moves while the picture
    // scrolls; its start and control point stay as launched.
    const Vec3 target = endPos ? endPos->Position() : starts[i];
    if (entities[i]) entities[i]->SetWorldPosition(Bezier::BezierPoint(starts[i], controls[i], target, t));
  }
}

void WorldMapStarManager::Release() {
  // The routine is stopped first, so that it cannot add a star after the vectors have been
  // emptied.
  if (m_co) StopRoutine(m_co);
  m_co = nullptr;
  startEffect = false;
  for (int i = static_cast<int>(entities.size()) - 1; i >= 0; --i) RemoveStar(i);
}

// ---- Claiming

int ClaimOutpostPrizeSlot(int outpostId, int index, int64_t now, bool grant) {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  if (!outposts) return 0;
  const Ptr<OutpostChapterData> record = outposts->ChapterData(outpostId);
  std::vector<Ptr<UIOutpostRewardData>>* slots = outposts->RewardDatas(outpostId);
  if (!record || !slots || index < 0 || index >= static_cast<int>(slots->size())) return 0;
  // The reset time depends on the tier reached with the outpost's stars; without a tier it counts
  // as 0.
  const OutPostPrizeTableData* tier = outposts->outpostPrizeTabData.GetOutpostPrizeData(outpostId, record->starNum);
  const int resetTime = tier ? tier->ResetTime : 0;
  UIOutpostRewardData& slot = *(*slots)[index];
  slot.stuta = 1;
  slot.timeNum = resetTime;
  // Claimed at 1000 with a reset time of 3600, the slot is stamped 4601. A stamp above 0 is also
  // what makes Refersh hide the item.
  slot.timerStamp = now + resetTime + 1;
  // Without a grant the slot still cools down, and the caller gets the drop id to hand the prize
  // out itself.
  if (!grant) return slot.rewarsID;
  if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost) {
    mail->SendMailByDrop(GameConstants::HomeLandLevelID, slot.rewarsID, "Default", 3);
  }
  return slot.rewarsID;
}

void SaveOutpostClaim(bool onTheMap) {
  SaveTablesNow({GameConstants::STORAGE_TABLE_OUTPOST, GameConstants::STORAGE_TABLE_MAIL}, onTheMap);
}

// The claim itself only starts a countdown on the treasure: without a word the player would take it for the prize.
void TellWhereOutpostPrizesWent(int outpostId, int64_t now, bool onTheMap) {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  const std::vector<Ptr<UIOutpostRewardData>>* slots = outposts ? outposts->RewardDatas(outpostId) : nullptr;
  if (!slots || slots->empty()) return;
  const int next = outposts->GetMinTimerRewardIndex(outpostId);
  if (next < 0 || next >= static_cast<int>(slots->size())) return;
  // The seconds that the treasure's countdown shows at this moment.
  const int left = static_cast<int>(std::max<int64_t>(0, (*slots)[next]->timerStamp - now - 1));
  // The second that the claim added is taken off again: a stamp of 4601 at time 1000 shows 3600
  // seconds, and a stamp already past shows 0.
  UICommonTools::GetInstance().ShowCommonTips(
      Localize(onTheMap ? "营地奖励已落下提示" : "营地奖励已寄出提示", TimeHelper::GetHaveHourTimeFormat(left)));
}

int OutpostLevelStars(int outpostId) {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  return outposts ? outposts->GetCurrOutpostAllLevelStars(outpostId) : 0;
}

// ---- One prize as an item

Ptr<OutpostChapterData> UIWorldMapRewardItem::chapterData() const {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  return outposts ? outposts->ChapterData(m_outpostId) : nullptr;
}

void UIWorldMapRewardItem::Init(const Ref<platform::Node>& item, int outpostId, int index, const Action<>& callBack,
                                Vec3 to) {
  m_go = item;
  // The position is taken once here, and later flights start from it.
  start = item ? item->Position() : Vec3(0);
  end = to;
  m_outpostId = outpostId;
  m_index = index;
  m_callBack = callBack;
  if (item) {
    if (const Ref<platform::Button> button = item->GetComponent<platform::Button>()) {
      button->onClick.Add({this, &UIWorldMapRewardItem::OnBtnCLickReceiveReward});
    }
  }
}

void UIWorldMapRewardItem::Refersh() {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  std::vector<Ptr<UIOutpostRewardData>>* slots = outposts ? outposts->RewardDatas(m_outpostId) : nullptr;
  const bool cooling = slots && m_index < static_cast<int>(slots->size()) && (*slots)[m_index]->timerStamp > 0;
  if (!m_go) return;
  if (cooling) {
    m_go->SetActive(false);
    return;
  }
  // A shake of its rotation for 1 s: up to 90 degrees, ten jolts a second, fading out.
  platform::Node* shaken = m_go.Get();
  // The sine makes ten full swings while the factor 1 - t shrinks them: at t = 0.025 the angle is
  // about 88 degrees, and at t = 1 it is 0, so the item ends upright.
  platform::TweenRange(0, 1, 1, {m_go.Get(), [shaken](float t) {
                                   const float angle = 90 * std::sin(t * 10 * 2 * 3.14159265f) * (1 - t);
                                   shaken->SetLocalEulerAngles(Vec3(0, 0, angle));
                                 }});
  if (m_callBack) m_callBack();
  m_go->SetActive(true);
}

void UIWorldMapRewardItem::OnBtnCLickReceiveReward() {
  if (m_go) m_go->SetActive(false);
  // The claim and its mail are saved before the flight starts, so leaving the screen during the
  // flight loses nothing.
  ClaimOutpostPrizeSlot(m_outpostId, m_index, TimeHelper::GetTimeStamp(false), true);
  SaveOutpostClaim();
  SetEffect();
  if (m_callBack) m_callBack();
}

void UIWorldMapRewardItem::SetEffect() {
  // The effect hangs under the item's parent, because the item itself has just been hidden.
  const Ref<platform::Node> over = m_go ? m_go->Parent() : nullptr;
  entity = over ? AddEffect(effectName, over, start) : nullptr;
  const CurveFlight flight = CalcBezier(start, end, 0);
  control = flight.control;
  duration = flight.duration;
  time = 0;
  startEffect = true;
}

void UIWorldMapRewardItem::Update(float deltaTime) {
  if (!startEffect) return;
  time += deltaTime;
  if (time > duration) {
    if (entity) EffectManager::GetInstance().RemoveFromTarget(std::exchange(entity, nullptr));
    startEffect = false;
    time = 0;
    return;
  }
  const float t = duration > 0 ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
  if (entity) entity->SetWorldPosition(Bezier::BezierPoint(start, control, end, t));
}

}  // namespace fern
