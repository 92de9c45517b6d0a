/*
 * Moves through a timeline and shows the scene at each moment. Play and Resume list the player,
 * AdvanceAll advances the listed players, and Advance goes from marker to marker, calling Show
 * before each signal. Show samples animations, switches nodes on or off and runs the behaviours of
 * custom clips, whose `started` flag keeps OnStop to clips that had their OnStart. Calls that
 * change the course of play go through Interfered, and Advance checks `run` after its callbacks to
 * learn whether to give up.
 */
#include "platform/timeline/timeline_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/errors.h"
#include "base/format.h"
#include "platform/app/log.h"
#include "platform/motion/clip.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/timeline/timeline_behaviour.h"

namespace fern::platform {
namespace {

// The players that have been told to play since they were last seen idle.
std::vector<Ref<TimelinePlayer>>& Players() {
  static std::vector<Ref<TimelinePlayer>> players;
  return players;
}

bool IsCustom(std::string_view kind) { return kind != Timeline::kAnimation && kind != Timeline::kActivation; }

}  // namespace

void TimelinePlayer::SetTimeline(const Ptr<Timeline>& value) {
  // The clips must stop while their behaviours and nodes are still held, before the tracks are
  // cleared.
  StopClips();
  Interfered();
  timeline = value;
  tracks.clear();
  state = PlayState::Stopped;
  time = 0;
  nextMarker = 0;
  if (!timeline) return;

  for (const Timeline::Track& track : timeline->tracks) {
    BoundTrack& bound = tracks.emplace_back();
    // Points into the timeline's own list, so that list must not change while the player holds it.
    bound.track = &track;
    bound.node = track.bind.empty() ? Ref<Node>(&GetNode()) : GetNode().Find(track.bind);
    if (!bound.node)
      Log::Warning(
          Format("the timeline {0} finds no node '{1}' for its track '{2}'", timeline->name, track.bind, track.name));
    for (const Timeline::Section& section : track.sections) {
      // Each section gets an entry, even without a behaviour, because Show uses one index for both
      // lists.
      Running& running = bound.sections.emplace_back();
      if (!IsCustom(track.kind)) continue;
      try {
        running.behaviour = TimelineKinds::Make(track.kind, section.settings);
      } catch (const Error& error) {
        // The clip is left with a null behaviour, which the other methods pass over, and the rest
        // of the timeline still plays.
        Log::Error(Format("the timeline {0} cannot make a clip of its track '{1}': {2}", timeline->name, track.name,
                          error.what()));
      }
    }
  }
}

double TimelinePlayer::Duration() const { return timeline ? timeline->length : 0; }

void TimelinePlayer::SetTime(double seconds) {
  if (!timeline) return;
  seconds = std::clamp(seconds, 0.0, timeline->length);
  if (seconds == time) return;
  Interfered();
  time = seconds;
  // A marker exactly at the new time is still to come, and earlier ones are skipped. With markers
  // at 1, 2 and 3, a seek to 2 makes the one at 2 next. The scene is not touched until Evaluate or
  // the next step.
  const auto first = std::ranges::lower_bound(timeline->markers, time, {}, &Timeline::Marker::time);
  nextMarker = static_cast<size_t>(first - timeline->markers.begin());
}

void TimelinePlayer::Evaluate() {
  if (timeline) Show(false);
}

void TimelinePlayer::Play() {
  if (!timeline || state == PlayState::Playing) return;
  if (state == PlayState::Paused) return Resume();
  // A finished timeline rests at its end, so playing it again starts over.
  if (time >= timeline->length) {
    time = 0;
    nextMarker = 0;
  }
  Interfered();
  state = PlayState::Playing;
  // A player paused and resumed between two frames is still in the list; a second entry would
  // advance it twice a frame.
  if (!std::exchange(listed, true)) Players().emplace_back(this);
  Show(true);
}

void TimelinePlayer::Pause() {
  if (state != PlayState::Playing) return;
  Interfered();
  state = PlayState::Paused;
  // Clears the `started` flags, so that Resume starts the covering clips again.
  StopClips();
}

void TimelinePlayer::Resume() {
  if (state != PlayState::Paused) return;
  Interfered();
  state = PlayState::Playing;
  if (!std::exchange(listed, true)) Players().emplace_back(this);
  Show(true);
}

// Rewinds without showing the time 0, so the scene stays as it was last shown.
void TimelinePlayer::Stop() {
  Interfered();
  StopClips();
  state = PlayState::Stopped;
  time = 0;
  nextMarker = 0;
}

std::vector<Timeline::Marker> TimelinePlayer::Markers() const {
  return timeline ? timeline->markers : std::vector<Timeline::Marker>();
}

std::vector<TimelinePlayer::Binding> TimelinePlayer::Bindings() const {
  std::vector<Binding> bindings;
  for (const BoundTrack& bound : tracks) bindings.push_back({bound.track->name, bound.track->kind, bound.node});
  return bindings;
}

bool TimelinePlayer::Rebind(std::string_view trackName, const Ref<Node>& node) {
  const auto found = std::ranges::find(tracks, trackName, [](const BoundTrack& bound) { return bound.track->name; });
  if (found == tracks.end()) return false;
  // The old node gets its OnStop before the new one is set; Show then starts the clip on the new
  // node if the player is playing.
  for (Running& running : found->sections) {
    if (running.behaviour && std::exchange(running.started, false)) running.behaviour->OnStop(found->node.Get());
  }
  found->node = node;
  if (timeline) Show(state == PlayState::Playing);
  return true;
}

// Each marker is delivered with the scene shown at its moment. A listener that interferes ends the step where it
// leaves the player.
void TimelinePlayer::Advance(double seconds) {
  if (state != PlayState::Playing || !timeline) return;
  // Keeps the timeline alive through the step, even if a listener gives the player another.
  const Ptr<Timeline> playing = timeline;
  const unsigned thisRun = run;
  // From 1.9 with a step of 0.5 and markers at 2 and 2.3, the scene is shown at 2, 2.3 and finally
  // 2.4, with a signal after each of the first two.
  const double target = std::min(time + std::max(seconds, 0.0), playing->length);
  while (nextMarker < playing->markers.size() && playing->markers[nextMarker].time <= target) {
    // The index moves on before the signal, so a listener that pauses here does not get the same
    // marker again on resuming.
    const Timeline::Marker marker = playing->markers[nextMarker++];
    time = marker.time;
    Show(true);
    if (run != thisRun) return;
    onSignal(*this, marker.id);
    if (run != thisRun) return;
  }
  time = target;
  Show(true);
  if (run != thisRun || time < playing->length) return;
  Interfered();
  StopClips();
  // Set before the listeners are called, so that one of them can call Play to start again from 0.
  state = PlayState::Stopped;
  onFinished(*this);
}

void TimelinePlayer::AdvanceAll(double seconds) {
  std::erase_if(Players(), [](const Ref<TimelinePlayer>& player) {
    // A player that leaves the list must have its flag cleared, or Play would not list it again.
    if (player) player->listed = player->state == PlayState::Playing;
    return !player || player->state != PlayState::Playing;
  });
  // Callbacks may start other players and so grow the list, hence the copy. Those join in at the
  // next frame, and a player destroyed meanwhile is skipped.
  const std::vector<Ref<TimelinePlayer>> players = Players();
  for (const Ref<TimelinePlayer>& player : players) {
    if (player && player->IsActiveAndEnabled()) Guarded("timeline", [&] { player->Advance(seconds); });
  }
}

void TimelinePlayer::OnDestroy() {
  Interfered();
  state = PlayState::Stopped;
}

void TimelinePlayer::Show(bool playing) {
  const double length = timeline->length;
  for (BoundTrack& bound : tracks) {
    const Timeline::Track& track = *bound.track;
    Node* node = bound.node.Get();
    if (track.kind == Timeline::kAnimation) {
      ShowAnimation(bound);
    } else if (track.kind == Timeline::kActivation) {
      // Outside its clips the node is switched off, even before the first one.
      const bool covered = std::ranges::any_of(track.sections, [&](const auto& s) { return s.Covers(time, length); });
      if (node) node->SetActive(covered);
    } else {
      // Stops before starts, so that a clip that ends where the next begins hands over in order.
      for (size_t i = 0; i < track.sections.size(); ++i) {
        Running& running = bound.sections[i];
        if (running.behaviour && running.started && !track.sections[i].Covers(time, length)) {
          running.started = false;
          running.behaviour->OnStop(node);
        }
      }
      for (size_t i = 0; i < track.sections.size(); ++i) {
        Running& running = bound.sections[i];
        const Timeline::Section& section = track.sections[i];
        if (!running.behaviour || !section.Covers(time, length)) continue;
        // When paused or seeking, a covered clip gets its frame without being started.
        if (playing && !running.started) {
          running.started = true;
          running.behaviour->OnStart(node);
        }
        running.behaviour->ProcessFrame(node, time - section.start);
      }
    }
  }
}

// Before its first clip, a track leaves its node alone; between clips it holds the last one's end.
void TimelinePlayer::ShowAnimation(const BoundTrack& bound) const {
  if (!bound.node) return;
  const std::vector<Timeline::Section>& sections = bound.track->sections;
  // Finds the last clip begun. With clips of 1 to 3 and 5 to 8, the time 4 gives the first, and
  // its local time is held at 3 - 1 = 2.
  const auto after = std::ranges::upper_bound(sections, time, {}, &Timeline::Section::start);
  if (after == sections.begin()) return;
  const Timeline::Section& section = *(after - 1);
  const Ref<ClipPlayer> clips = bound.node->GetOrAddComponent<ClipPlayer>();
  double local = std::min(time, section.end) - section.start;
  if (section.loop) {
    const float clipLength = clips->Length(section.clip);
    // A looping clip 0.75 long is sampled at 0.5 when the local time is 2. A length of 0 would
    // make fmod return NaN.
    if (clipLength > 0) local = std::fmod(local, static_cast<double>(clipLength));
  }
  clips->Sample(section.clip, static_cast<float>(local));
}

void TimelinePlayer::StopClips() {
  for (BoundTrack& bound : tracks) {
    for (Running& running : bound.sections) {
      // The flag is cleared before the call, so a behaviour that stops the player from its OnStop
      // is not stopped twice.
      if (running.behaviour && std::exchange(running.started, false)) running.behaviour->OnStop(bound.node.Get());
    }
  }
}

}  // namespace fern::platform
