#pragma once

#include <string>

#include "base/event.h"
#include "platform/scene/component.h"

namespace fern {

namespace platform {
class TimelinePlayer;
}

// Sits on the node of a cutscene's or a story's timeline player, and passes every signal that the timeline fires to
// whoever listens: the outpost's timeline logic, or the decoration scene's stories.
class OutpostSignalHandler : public platform::Component {
 public:
  // Invoked for every signal marker that the timeline passes.
  void HandleSignalId(int signalId);
  // Sets the time and plays.
  void Play(double time);
  // Sets the time and shows that moment once; nothing plays.
  void SetTime(double time);

  void Describe(platform::Fields& fields) override;

  // The timeline that the player on this node plays, by name; empty where its owner sets one itself.
  std::string timelineName;
  // The timeline player on the same node, taken when the component starts.
  Ref<platform::TimelinePlayer> mainDirector;
  Event<void(platform::TimelinePlayer&, int)> signalHandler;

 private:
  void Awake() override;
  void OnSignal(platform::TimelinePlayer& player, int signalId);
};

}  // namespace fern
