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

  // Plays the default clip whenever the player is enabled and idle.
  bool playOnEnable = false;
  // A clip that does not loop has reached its end; carries its name.
  Event<void(const std::string&)> onFinished;

 private:
  struct Entry {
    std::string name;
    Ptr<Clip> clip;
    std::optional<float> speed;
  };
  // Where a node stood before an offset track first moved it.
  struct Rest {
    Ref<Node> node;
    Vec2 position;
  };

  void OnEnable() override;

  void ReadClips(const FieldSource& source);
  const Entry* FindEntry(std::string_view name) const;
  void Advance(float seconds);
  bool SendEvents(float from, float to);
  void Send(std::string_view name, std::string_view argument);
  void Show(const Clip& clip, float seconds);
  Vec2 RestOf(Node& node);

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
