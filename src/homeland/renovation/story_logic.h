#pragma once

#include <string>

#include "base/object.h"

namespace fern {

class OutpostSignalHandler;

namespace platform {
class AssetRequest;
class Camera;
class Node;
class Timeline;
class TimelinePlayer;
}  // namespace platform

// Plays the decoration scene's stories: timelines with their own camera and characters, on the scene's timeline
// player. Each signal is looked up in table_story_signal, may pause the story, and goes out as
// MSG_RENOVATION_CAST_SIGNAL; a paused story waits for Resume. Only one story plays at a time.
class StoryLogic : public Object {
 public:
  // One story being played: its asset, loaded asynchronously, plays on the player once it is in.
  class StoryEntity : public Object {
   public:
    StoryEntity(const Ref<platform::TimelinePlayer>& director, std::string_view name);
    void Start();
    // Stops the player and gives up the load. Safe from inside one of the story's own signals.
    void Dispose();

    Ref<platform::TimelinePlayer> director;
    std::string name;
    Ptr<platform::AssetRequest> asset;
    Ptr<platform::Timeline> pa;

   private:
    void OnLoaded();
  };

  // Binds the scene's "furnishing_timeline", its "Camera" and its characters under "character/NPC".
  void OnLoad(platform::Node& root);
  void Play(const std::string& name);
  // Jumps to the next skip mark; false when there is none.
  bool Skip();
  void Resume();
  void Cancel();
  void Release();

  const std::string& Name() const { return name; }
  bool Skipping() const { return skiping; }
  const Ref<platform::TimelinePlayer>& Director() const { return director; }

 private:
  void OnReceiveSignal(platform::TimelinePlayer& player, int signalId);
  void DisposeStory();
  void ShowCamera(bool shown) const;
  void HideCharacters() const;

  Ref<platform::TimelinePlayer> director;
  Ref<platform::Camera> camera;
  Ref<OutpostSignalHandler> hander;
  Ptr<StoryEntity> entity;
  std::string name;
  Ref<platform::Node> npc;
  bool skiping = false;
  bool _released = false;
};

}  // namespace fern
