/*
 * Builds the cutscenes' clip behaviours from text settings and plays them. Each maker reads a map
 * of names to texts, throws a ParseError when a required or checked value is wrong, and returns a
 * filled behaviour. The timeline then drives that behaviour through its start, stop and frame
 * calls with the node it is bound to.
 */
#include "outpost/cutscene_tracks.h"

#include <algorithm>

#include "base/color.h"
#include "base/errors.h"
#include "base/parse.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace fern {
namespace {

using Settings = OrderedMap<std::string, std::string>;

// The fallback stands in only for a missing name; a setting that is present but empty comes back
// empty.
std::string Setting(const Settings& settings, std::string_view name, std::string_view fallback = {}) {
  const std::string* value = settings.Find(std::string(name));
  return value ? *value : std::string(fallback);
}

Ptr<platform::TimelineBehaviour> MakeSpine(const Settings& settings) {
  Ptr<SpineBehaviour> behaviour = Make<SpineBehaviour>();
  behaviour->animName = Setting(settings, "animName");
  if (behaviour->animName.empty()) throw ParseError("a skeleton clip needs its animName");
  // Only the exact text "false" turns looping off; a missing setting loops.
  behaviour->loop = Setting(settings, "loop", "true") != "false";
  behaviour->defaultAnim = Setting(settings, "defaultAnim");
  behaviour->orderLayerName = Setting(settings, "orderLayerName");
  const std::string dir = Setting(settings, "dir", "Right");
  if (dir != "Left" && dir != "Right") throw ParseError("a skeleton clip's dir is Left or Right");
  behaviour->dir = dir == "Left" ? SpineBehaviour::Direction::Left : SpineBehaviour::Direction::Right;
  return behaviour;
}

Ptr<platform::TimelineBehaviour> MakePassiveSignal(const Settings& settings) {
  Ptr<PassiveSignalBehaviour> behaviour = Make<PassiveSignalBehaviour>();
  // A missing id reads as empty text and so ends in the same error as one that is not a number.
  const std::optional<int> id = TryParseInt(Setting(settings, "clickSignalId"));
  if (!id) throw ParseError("a click-signal clip needs the number of its clickSignalId");
  behaviour->clickSignalId = *id;
  return behaviour;
}

Ptr<platform::TimelineBehaviour> MakePostProcess(const Settings& settings) {
  Ptr<PostProcessBehaviour> behaviour = Make<PostProcessBehaviour>();
  // A missing pptype counts as 0. Unreadable text becomes -1, so the check below refuses "abc" and
  // "-3" alike.
  behaviour->pptype = TryParseInt(Setting(settings, "pptype", "0")).value_or(-1);
  if (behaviour->pptype < 0) throw ParseError("a post-processing clip's pptype is a number");
  behaviour->parameter1 = Setting(settings, "parameter1");
  behaviour->parameter2 = Setting(settings, "parameter2");
  behaviour->parameter3 = Setting(settings, "parameter3");
  behaviour->parameter4 = Setting(settings, "parameter4");
  behaviour->parameter5 = Setting(settings, "parameter5");
  // The colour is checked while the clip is built, so a bad one fails here and not during play.
  // For other pptypes parameter1 stays unchecked text.
  if (behaviour->pptype == 1 && !TryParseColor(behaviour->parameter1)) {
    throw ParseError("a tint's parameter1 is its colour");
  }
  return behaviour;
}

}  // namespace

void PassiveSignalData::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("clickSignalId", clickSignalId);
}

const std::string& SpineBehaviour::DefaultAnim() const {
  // Static because the method returns a reference, which has to outlive the call.
  static const std::string idle = "idle";
  return defaultAnim.empty() ? idle : defaultAnim;
}

void SpineBehaviour::OnStart(platform::Node* bound) {
  // The renderer is looked up and turned only until one is found; later starts reuse it and just
  // play the animation. A negative scaleX mirrors the figure.
  if (!anim && bound) {
    go = bound;
    anim = bound->GetComponent<platform::SkeletonRenderer>().Get();
    if (anim) {
      anim->SetData(anim->Data());
      anim->GetSkeleton().scaleX = dir == Direction::Left ? -1.0f : 1.0f;
    }
  }
  SetAnim(animName);
}

void SpineBehaviour::OnStop(platform::Node*) { SetAnim(DefaultAnim()); }

void SpineBehaviour::SetAnim(const std::string& name) {
  // A node without a skeleton renderer is passed over silently, on start and on stop.
  if (!anim) return;
  if (!orderLayerName.empty()) anim->SetSortingLayerName(orderLayerName);
  anim->GetSkeleton().SetAnimation(name, loop);
}

void PassiveSignalBehaviour::ProcessFrame(platform::Node* bound, double) {
  if (!bound) return;
  // The marker is looked up anew each frame, so one that is added during the clip still receives
  // the id. Nodes without a marker are left alone.
  if (const Ref<PassiveSignalData> data = bound->GetComponent<PassiveSignalData>()) data->clickSignalId = clickSignalId;
}

// A post-processing clip carries its settings for the cutscene's authors; playing it changes nothing in the scene.
void PostProcessBehaviour::OnStart(platform::Node* bound) { go = bound; }

void PostProcessBehaviour::OnStop(platform::Node*) {}

void PostProcessBehaviour::ProcessFrame(platform::Node*, double) {}

// The names given here are the keys under which the timeline finds the makers, so they have to
// match the kinds written in the cutscene data.
void RegisterCutsceneTracks() {
  platform::TimelineKinds::Register("spine", &MakeSpine);
  platform::TimelineKinds::Register("passive_signal", &MakePassiveSignal);
  platform::TimelineKinds::Register("post_process", &MakePostProcess);
}

}  // namespace fern
