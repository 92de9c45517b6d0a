#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/geometry.h"
#include "platform/scene/component.h"

namespace fern::platform {

class Clip;
class FieldSource;

// A component that hears the events of the clips played on its node.
class IClipListener {
 public:
  virtual ~IClipListener() = default;
  virtual void OnClipEvent(std::string_view name, std::string_view argument) = 0;
};

// Plays clips on its node and the nodes below it, one at a time. A clip holds still while the node is inactive.
class ClipPlayer : public Component {
 public:
  // The event with which a clip says that it is over.
  static constexpr std::string_view kDoneEvent = "OnAnimationDone";

  // The clips that the template lists come first; then any packed clip answers to its own name.
  Ptr<Clip> FindClip(std::string_view name) const;
  bool HasClip(std::string_view name) const;
  // In seconds; 0 for an unknown clip.
  float Length(std::string_view name) const;
  std::vector<std::string> ClipNames() const;
  // The one listed first; empty when there is none.
  std::string DefaultClip() const;
  void AddClip(std::string_view name, const Ptr<Clip>& clip);

  // Replaces the running clip and shows its first moment, or its last one if its speed is negative. An unknown clip
  // gives false and is over at once, so that nobody waits for it: kDoneEvent and onFinished come before the call
  // returns.
  bool Play(std::string_view name);
  bool Play() { return Play(DefaultClip()); }
  // Leaves the nodes as they are; no more events come.
  void Stop();
  bool IsPlaying() const { return playing; }
  bool IsPlaying(std::string_view name) const { return playing && currentName == name; }

  // Seconds into the running clip. Setting it skips the events between.
  float Time() const { return time; }
  void SetTime(float seconds);
  // Shows one moment of a clip without playing it.
  void Sample(std::string_view name, float seconds);

  float Speed(std::string_view name) const;
  void SetSpeed(std::string_view name, float speed);
  // For every clip.
  void SetSpeed(float speed);

  void Describe(Fields& fields) override;

  // For the frame loop.
  static void AdvanceAll(float seconds);

  // Plays the default clip whenever the player is enabled, unless another is waiting to go on.
  bool playOnEnable = false;
  // A clip that does not loop has reached its end; carries its name.
  Event<void(const std::string&)> onFinished;

 private:
  struct Entry {
    std::string name;
    Ptr<Clip> clip;
    std::optional<float> speed;
  };
  // Where a node would stand without its offset track, and where that track last put it.
  struct Rest {
    Ref<Node> node;
    Vec2 position{0, 0};
    Vec2 shown{0, 0};
  };

  void OnEnable() override;

  void ReadClips(const FieldSource& source);
  const Entry* FindEntry(std::string_view name) const;
  Entry& EntryFor(std::string_view name);
  void Advance(float seconds);
  void SendEvents(const Clip& clip, float from, float to, bool includeFrom);
  void Send(std::string_view name, std::string_view argument);
  void Show(const Clip& clip, float seconds);
  void ShowOffset(Node& node, Vec2 offset);

  std::vector<Entry> entries;
  std::vector<Rest> rests;
  float commonSpeed = 1;
  Ptr<Clip> current;
  std::string currentName;
  float time = 0;
  unsigned run = 0;  // changes whenever a listener interferes with what plays
  bool playing = false;
  bool atPassStart = false;
  bool listed = false;
};

}  // namespace fern::platform
