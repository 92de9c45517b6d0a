/*
 * Plays one story timeline at a time on the scene's player and turns its signals into game
 * messages. OnLoad binds the scene nodes and has to run before Play can show anything. Play
 * replaces the current story with a new entity, which starts the timeline when its asset arrives.
 * Signals then come back through OnReceiveSignal, which filters them during a skip, may pause the
 * player, and notifies the game. Cancel ends a story, while Release also unsubscribes for good.
 */
#include "homeland/renovation/story_logic.h"

#include "base/errors.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "homeland/messages.h"
#include "homeland/renovation/renovation_event.h"
#include "outpost/outpost_signal_handler.h"
#include "outpost/signal_type.h"
#include "outpost/timeline_helper.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/timeline/timeline.h"
#include "platform/timeline/timeline_player.h"

namespace fern {
namespace {

constexpr char kSignals[] = "table_story_signal";

}  // namespace

StoryLogic::StoryEntity::StoryEntity(const Ref<platform::TimelinePlayer>& director, std::string_view name)
    : director(director), name(name) {}

void StoryLogic::StoryEntity::Start() {
  asset = platform::AssetStore::LoadAsync<platform::Timeline>(name);
  asset->onDone = {this, &StoryEntity::OnLoaded};
}

void StoryLogic::StoryEntity::OnLoaded() {
  // Dispose clears the asset, so a load given up in the meantime starts nothing.
  if (!asset) return;
  pa = asset->Asset<platform::Timeline>();
  if (!pa || !director) return;
  director->SetTimeline(pa);
  director->Play();
}

void StoryLogic::StoryEntity::Dispose() {
  if (director) director->Stop();
  // The callback is detached before the request is dropped, or a late load would start a story
  // that has already ended.
  if (asset) asset->onDone = {};
  asset = nullptr;
}

void StoryLogic::OnLoad(platform::Node& root) {
  const Ref<platform::Node> timeline = root.Find("furnishing_timeline");
  if (!timeline) return Logger::LogError("StoryLogic OnLoad: the scene has no furnishing_timeline");
  director = timeline->GetComponent<platform::TimelinePlayer>();
  if (director) director->SetTimeline(nullptr);
  if (const Ref<platform::Node> storyCamera = timeline->Find("Camera")) {
    camera = storyCamera->GetComponent<platform::Camera>();
  }
  ShowCamera(false);
  npc = timeline->Find("character/NPC");
  HideCharacters();
  // A scene that loads after Release must not subscribe, because Release will not run its removal
  // a second time.
  if (_released) return;
  hander = timeline->GetComponent<OutpostSignalHandler>();
  if (!hander) hander = timeline->GetComponentInChildren<OutpostSignalHandler>(true);
  if (hander) hander->signalHandler.Add({this, &StoryLogic::OnReceiveSignal});
}

void StoryLogic::Play(const std::string& storyName) {
  DisposeStory();
  ShowCamera(true);
  // A skip left over from the previous story would otherwise swallow the new story's signals.
  skiping = false;
  name = storyName;
  entity = Make<StoryEntity>(director, storyName);
  entity->Start();
}

bool StoryLogic::Skip() {
  if (!entity || !director) return false;
  // Finding the skip time may throw; the error is logged and skiping stays as it was, so signals
  // are not dropped for a jump that never happened.
  try {
    const double skip = TimelineHelper::GetSkipTime(*director);
    director->Evaluate();
    director->SetTime(skip);
    director->Play();
    skiping = true;
    return true;
  } catch (const Error& error) {
    Logger::LogError(error.what());
    return false;
  }
}

void StoryLogic::Resume() {
  // Does nothing unless the player is paused, so a stray call cannot disturb a running story.
  if (entity && director && director->State() == platform::PlayState::Paused) director->Resume();
}

void StoryLogic::Cancel() {
  DisposeStory();
  ShowCamera(false);
  HideCharacters();
}

void StoryLogic::Release() {
  if (std::exchange(_released, true)) return;
  DisposeStory();
  if (hander) hander->signalHandler.Remove({this, &StoryLogic::OnReceiveSignal});
  hander = nullptr;
}

void StoryLogic::OnReceiveSignal(platform::TimelinePlayer& player, int signalId) {
  const TableRow row(kSignals, signalId);
  const int type = row.Int("Type");
  // While skipping, signals are dropped until a jump mark arrives. The mark ends the skip and is
  // itself handled like a normal signal.
  if (skiping && type != static_cast<int>(SignalType::MarkOfJump)) return;
  skiping = false;
  const std::string param1 = row.Text("Param1");
  const std::string param2 = row.Text("Param2");
  const std::string param3 = row.Text("Param3");
  // Pausing comes before the message, so a listener that calls Resume at once finds the player
  // paused. The other way round, the story would stop after the resume.
  if (row.Int("Pause") == 1) player.Pause();
  // The stage is cleared before the message goes out, so a listener may start the next story
  // without having its camera hidden again.
  if (type == static_cast<int>(SignalType::MarkOfComplete)) {
    ShowCamera(false);
    HideCharacters();
  }
  RenovationEvent::log(
      Format("Send Signal {0}, {1}, {2}, {3}, {4}, {5}", name, signalId, type, param1, param2, param3));
  // The name is copied because a listener that calls Play overwrites the member.
  Notify(MSG_RENOVATION_CAST_SIGNAL, std::string(name), static_cast<SignalType>(type), param1, param2, param3);
}

// The entity is let go of, not destroyed: a signal of its own that ends it leaves it alive until the frame's end.
void StoryLogic::DisposeStory() {
  if (const Ptr<StoryEntity> ending = std::exchange(entity, nullptr)) ending->Dispose();
}

void StoryLogic::ShowCamera(bool shown) const {
  if (camera) camera->GetNode().SetActive(shown);
}

void StoryLogic::HideCharacters() const {
  if (!npc) return;
  for (const Ref<platform::Node>& character : npc->ChildList()) character->SetActive(false);
}

}  // namespace fern
