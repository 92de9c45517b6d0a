/*
 * Connects a node's timeline player to the listeners of signalHandler and lets them start or place
 * the timeline. Awake must have found the player first; without one, signals are not passed on and
 * both time calls do nothing.
 */
#include "outpost/outpost_signal_handler.h"

#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/timeline/timeline_player.h"

namespace fern {

void OutpostSignalHandler::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("timelineName", timelineName);
}

void OutpostSignalHandler::Awake() {
  mainDirector = GetNode().GetComponent<platform::TimelinePlayer>();
  if (mainDirector) mainDirector->onSignal.Add({this, &OutpostSignalHandler::OnSignal});
}

void OutpostSignalHandler::OnSignal(platform::TimelinePlayer&, int signalId) { HandleSignalId(signalId); }

void OutpostSignalHandler::HandleSignalId(int signalId) {
  if (mainDirector) signalHandler(*mainDirector, signalId);
}

void OutpostSignalHandler::Play(double time) {
  if (!mainDirector) return;
  mainDirector->SetTime(time);
  mainDirector->Play();
}

// Unlike Play, this evaluates the timeline at the given time without starting it.
void OutpostSignalHandler::SetTime(double time) {
  if (!mainDirector) return;
  mainDirector->SetTime(time);
  mainDirector->Evaluate();
}

}  // namespace fern
