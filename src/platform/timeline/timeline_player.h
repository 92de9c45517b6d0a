#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enums.h"
#include "base/event.h"
#include "platform/scene/component.h"
#include "platform/timeline/timeline.h"

namespace fern::platform {

class TimelineBehaviour;

enum class PlayState { Stopped, Playing, Paused };
FERN_ENUM_NAMES(PlayState, Stopped, Playing, Paused)

// Plays a Timeline on the nodes below its own, with the frame's game time. Markers are delivered synchronously, in
// time order, as the time passes them; a listener may pause, resume, seek, stop or change the timeline in mid-delivery,
// and then no further marker of that step is delivered. A seek to T followed by play delivers the markers at exactly
// T; a seek to the moment where the player already stands changes nothing, so that playing on from a pause inside a
// marker's listener does not deliver that marker again.
class TimelinePlayer : public Component {
 public:
  // A track and the node that it drives now.
  struct Binding {
    std::string track;
    std::string kind;
    Ref<Node> node;
  };

  // Stops what played, binds each track to its authored path below this node, and stands at 0. Null clears.
  void SetTimeline(const Ptr<Timeline>& value);
  const Ptr<Timeline>& GetTimeline() const { return timeline; }
  // The timeline's length; 0 without one.
  double Duration() const;

  PlayState State() const { return state; }
  // Seconds from the timeline's start.
  double Time() const { return time; }
  // Moves the time, clamped to the timeline, without delivering markers or showing the moment (see Evaluate).
  void SetTime(double seconds);
  // Shows the current moment on the bound nodes. Delivers no marker and starts or stops no clip.
  void Evaluate();
  // From the current time, or from 0 after the end; a paused player resumes. Shows the moment at once; the markers
  // at the starting time come with the next frame.
  void Play();
  // Holds the time; custom clips that play are stopped, and started again on Resume.
  void Pause();
  // Only a paused player goes on.
  void Resume();
  // Ends playing and goes back to 0; the nodes keep what they show.
  void Stop();

  // The markers of the timeline, in time order.
  std::vector<Timeline::Marker> Markers() const;
  std::vector<Binding> Bindings() const;
  // Points a track at another node (null: none) and shows the moment again. False for an unknown track.
  bool Rebind(std::string_view trackName, const Ref<Node>& node);

  // Moves the time on by that much, as a frame would.
  void Advance(double seconds);
  // For the frame loop.
  static void AdvanceAll(double seconds);

  // Every marker passed, with its id.
  Event<void(TimelinePlayer&, int)> onSignal;
  // The time reached the end while playing; the player has stopped there.
  Event<void(TimelinePlayer&)> onFinished;

 private:
  struct Running {
    Ptr<TimelineBehaviour> behaviour;  // custom kinds only
    bool started = false;
  };
  struct BoundTrack {
    const Timeline::Track* track = nullptr;
    Ref<Node> node;
    std::vector<Running> sections;  // one for each of the track's sections
  };

  void OnDestroy() override;

  void Show(bool playing);
  void ShowAnimation(const BoundTrack& bound) const;
  void StopClips();
  void Interfered() { ++run; }

  Ptr<Timeline> timeline;
  std::vector<BoundTrack> tracks;
  PlayState state = PlayState::Stopped;
  double time = 0;
  size_t nextMarker = 0;  // the first marker not yet delivered at or after `time`
  unsigned run = 0;       // changes whenever a call interferes with what plays
  bool listed = false;
};

}  // namespace fern::platform
