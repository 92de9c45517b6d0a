#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/event.h"
#include "base/geometry.h"
#include "base/object.h"
#include "platform/draw/material.h"

namespace fern::platform {

class DrawList;
class Fields;
class SkeletonData;

// A figure playing its clips, one at a time. It is the heart of the world's and the canvas's skeleton components, and
// advances whether or not it is ever drawn. Listeners may set another clip, or destroy its owner.
class Skeleton : public Object {
 public:
  Skeleton();
  ~Skeleton() override;
  // A copy shows the same figure and plays the same clips, but has no listeners.
  Skeleton(const Skeleton& other);
  Skeleton& operator=(const Skeleton& other);

  const Ptr<SkeletonData>& Data() const { return data; }
  // Forgets what was playing, without events.
  void SetData(Ptr<SkeletonData> figure);

  // Both throw ArgumentError for a clip that the figure lacks, and what plays goes on.
  // Replaces the clip that plays, and all that were queued.
  void SetAnimation(std::string_view name, bool loop);
  // Queues a clip to follow the last one; a looping clip gives way at the end of its current pass.
  void AddAnimation(std::string_view name, bool loop);

  // Empty when nothing plays.
  const std::string& CurrentAnimation() const { return current.name; }
  bool Looping() const { return current.loop; }
  // Seconds into the current pass.
  float Time() const { return time; }

  void Advance(float seconds);

  // Round the setup pose, in pixels, mirrored as the figure is.
  Rect Bounds() const;
  // Whether a piece of the pose that plays now shows at this point, in pixels from the figure's origin: the room round
  // the figure, and a piece's transparent corners, let what lies behind show through.
  bool ShowsAt(Vec2 pixel) const;
  // In the list's current transform.
  void Draw(DrawList& list, float unitsPerPixel, Color color, const Look& look) const;

  float timeScale = 1;
  float scaleX = 1;  // -1 mirrors the figure, and nothing else on its node

  // All carry the clip's name. A clip completes at the end of each pass, and ends when another takes its place.
  Event<void(const std::string&)> onStart;
  Event<void(const std::string&)> onComplete;
  Event<void(const std::string&)> onEnd;

 private:
  struct Entry {
    std::string name;
    float duration = 0;
    bool loop = false;
  };
  struct Notice {
    Event<void(const std::string&)> Skeleton::* event;
    std::string name;
  };

  Entry MakeEntry(std::string_view name, bool loop) const;
  void Begin(Entry entry);
  void BeginQueued();
  void Deliver();

  Ptr<SkeletonData> data;
  Entry current;
  std::deque<Entry> queued;
  float time = 0;
  bool completed = false;
  unsigned changes = 0;
  std::deque<Notice> notices;
  bool delivering = false;
};

// What a template gives a skeleton component to begin with: a figure, and the clip that it plays at first.
struct SkeletonStart {
  void Describe(Fields& fields);
  // Throws ParseError for a clip that the figure lacks.
  void Validate() const;
  // Gives the figure to a skeleton that has none, and starts the clip. Whether it gave one.
  bool Apply(Skeleton& skeleton) const;

  Ptr<SkeletonData> data;
  std::string animation;
  bool loop = true;
};

}  // namespace fern::platform
