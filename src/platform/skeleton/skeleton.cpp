/*
 * Plays a skeleton's clips one after another, and draws or hit-tests the pose at the current time.
 * SetAnimation and AddAnimation choose the clips; Advance moves the time and starts the next
 * queued one. Events are first noted in `notices` and told by Deliver once the new state is in
 * place, because a listener may change the animation itself; `changes` lets Advance notice that.
 */
#include "platform/skeleton/skeleton.h"

#include <cmath>
#include <utility>

#include "base/errors.h"
#include "base/format.h"
#include "platform/app/log.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/picture.h"
#include "platform/scene/fields.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::platform {

Skeleton::Skeleton() = default;

Skeleton::~Skeleton() = default;

Skeleton::Skeleton(const Skeleton& other) : Object() { *this = other; }

// Copies what is played and how, but not the listeners, the pending notices or `changes`.
Skeleton& Skeleton::operator=(const Skeleton& other) {
  timeScale = other.timeScale;
  scaleX = other.scaleX;
  data = other.data;
  current = other.current;
  queued = other.queued;
  time = other.time;
  completed = other.completed;
  return *this;
}

void Skeleton::SetData(Ptr<SkeletonData> figure) {
  data = std::move(figure);
  current = {};
  queued.clear();
  time = 0;
  ++changes;
}

void Skeleton::SetAnimation(std::string_view name, bool loop) {
  // Made first, so that an unknown clip throws before the queue or the current clip is touched.
  Entry entry = MakeEntry(name, loop);
  queued.clear();
  Begin(std::move(entry));
  Deliver();
}

void Skeleton::AddAnimation(std::string_view name, bool loop) {
  queued.push_back(MakeEntry(name, loop));
  if (!current.name.empty()) return;
  BeginQueued();
  Deliver();
}

void Skeleton::Advance(float seconds) {
  const float step = seconds * timeScale;
  if (current.name.empty() || !(step > 0)) return;

  if (!completed) {
    time += step;
    if (time < current.duration) return;
    completed = !current.loop;
    // With a duration of 2, a time of 2.5 goes on at 0.5 when looping and stays at 2 otherwise.
    // However many rounds a step spans, onComplete is told once.
    time = completed ? current.duration : std::fmod(time, current.duration);
    const unsigned changesBefore = changes;
    notices.push_back({&Skeleton::onComplete, current.name});
    Deliver();
    // A listener has started another clip or changed the data, so the queue must not replace its
    // choice.
    if (changes != changesBefore) return;
  }
  if (queued.empty()) return;
  // The new clip begins at 0; time past the old one's end is not carried over. A looping clip
  // gives way here at the end of a round.
  BeginQueued();
  Deliver();
}

Rect Skeleton::Bounds() const { return data ? Affine{.xAxis = {scaleX, 0}}.Apply(data->Bounds()) : Rect(); }

bool Skeleton::ShowsAt(Vec2 pixel) const {
  if (!data || scaleX == 0) return false;
  const Vec2 unmirrored(pixel.x / scaleX, pixel.y);
  for (const SkeletonData::PlacedPiece& piece :
       data->Pose(current.name, current.name.empty() ? 0 : time / current.duration)) {
    if (!piece.picture || piece.alpha <= 0 || piece.area.width <= 0 || piece.area.height <= 0) continue;
    const Vec2 at = piece.transform.Inverse().Apply(unmirrored);
    const Rect& area = piece.area;
    if (at.x < area.x || at.x >= area.Max().x || at.y < area.y || at.y >= area.Max().y) continue;
    // Turns the point into a share of the area: x 15 in an area from 10 to 30 becomes 0.25.
    if (piece.picture->ShowsAt((at - area.Min()) / area.Size())) return true;
  }
  return false;
}

void Skeleton::Draw(DrawList& list, float unitsPerPixel, Color color, const Look& look) const {
  if (!data) return;
  const Affine outer = list.Transform();
  const Affine toWorld = outer * Affine{{scaleX * unitsPerPixel, 0}, {0, unitsPerPixel}, {0, 0}};
  for (const SkeletonData::PlacedPiece& piece :
       data->Pose(current.name, current.name.empty() ? 0 : time / current.duration)) {
    list.SetTransform(toWorld * piece.transform);
    list.AddPicture(piece.picture, piece.area, color.WithAlpha(color.a * piece.alpha), look);
  }
  list.SetTransform(outer);
}

Skeleton::Entry Skeleton::MakeEntry(std::string_view name, bool loop) const {
  const std::optional<float> duration = data ? data->Duration(name) : std::nullopt;
  if (!duration)
    throw ArgumentError(Format("the skeleton \"{0}\" has no clip \"{1}\"", data ? data->Name() : "", name));
  return {std::string(name), *duration, loop};
}

void Skeleton::Begin(Entry entry) {
  // Only noted here; the caller delivers once the new clip is in place.
  if (!current.name.empty()) notices.push_back({&Skeleton::onEnd, current.name});
  current = std::move(entry);
  time = 0;
  completed = false;
  ++changes;
  if (!current.name.empty()) notices.push_back({&Skeleton::onStart, current.name});
}

void Skeleton::BeginQueued() {
  Begin(std::move(queued.front()));
  queued.pop_front();
}

// What a listener sets off is told after the event that it is handling, so that every listener hears one order.
void Skeleton::Deliver() {
  // A call made from within a listener leaves its notices to the loop that is already running.
  if (std::exchange(delivering, true)) return;
  while (!notices.empty()) {
    const Notice notice = std::move(notices.front());
    notices.pop_front();
    Guarded("a skeleton's listener", [&] { (this->*notice.event)(notice.name); });
  }
  delivering = false;
}

void SkeletonStart::Describe(Fields& fields) {
  fields("skeleton", data);
  fields("animation", animation);
  fields("loop", loop);
}

void SkeletonStart::Validate() const {
  if (data && !animation.empty() && !data->Duration(animation)) {
    throw ParseError(Format("the skeleton \"{0}\" has no clip \"{1}\"", data->Name(), animation));
  }
}

bool SkeletonStart::Apply(Skeleton& skeleton) const {
  if (skeleton.Data() || !data) return false;
  skeleton.SetData(data);
  // A clip that the data lacks leaves the skeleton without an animation, where SetAnimation would
  // throw.
  if (data->Duration(animation)) skeleton.SetAnimation(animation, loop);
  return true;
}

}  // namespace fern::platform
