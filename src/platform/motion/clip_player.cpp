/*
 * Plays keyframed clips by writing track values to nodes and sending cues to the listeners on the
 * player's node. Play puts the player on a shared list, AdvanceAll walks that list once per call,
 * and Advance moves the time, shows the tracks and then sends the cues passed. Listeners and
 * onFinished run in the middle of this and may call Play, Stop or SetTime; each of those raises
 * `run`, and the loops compare it with the value they began with before going on.
 */
#include "platform/motion/clip_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "platform/app/log.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/motion/clip.h"
#include "platform/scene/fields.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {
namespace {

// Frame steps are floats, so their sum can fall just short of a length that they are meant to fill.
constexpr float kTimeSlack = 1e-4f;

// The players that have been told to play since they were last seen idle.
std::vector<Ref<ClipPlayer>>& Players() {
  static std::vector<Ref<ClipPlayer>> players;
  return players;
}

Vec2 PlaceOf(const Node& node) {
  const RectLayout* rect = RectLayout::Of(node);
  return rect ? rect->AnchoredPosition() : Vec2(node.LocalPosition());
}

// Keeps the node's z when there is no RectLayout, since tracks place nodes in two dimensions.
void SetPlace(Node& node, Vec2 place) {
  RectLayout* rect = RectLayout::Of(node);
  rect ? rect->SetAnchoredPosition(place) : node.SetLocalPosition(Vec3(place, node.LocalPosition().z));
}

// A node with a RectLayout fades through one CanvasGroup, added if needed. Otherwise the alpha of
// each sprite found is overwritten, not multiplied, so differing alphas are lost.
void SetAlpha(Node& node, float alpha) {
  if (RectLayout::Of(node)) return node.GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
  for (const Ref<SpriteRenderer>& sprite : node.GetComponentsInChildren<SpriteRenderer>(true)) {
    sprite->color.a = alpha;
  }
}

void SetColor(Node& node, Color color) {
  if (Graphic* graphic = node.PeekComponent<Graphic>()) graphic->SetColor(color);
  if (SpriteRenderer* sprite = node.PeekComponent<SpriteRenderer>()) sprite->color = color;
}

}  // namespace

Ptr<Clip> ClipPlayer::FindClip(std::string_view name) const {
  // An entry may hold only a speed, without a clip; the name then still goes to the asset store.
  const Entry* entry = FindEntry(name);
  if (entry && entry->clip) return entry->clip;
  return name.empty() ? nullptr : AssetStore::Load<Clip>(name);
}

bool ClipPlayer::HasClip(std::string_view name) const { return static_cast<bool>(FindClip(name)); }

float ClipPlayer::Length(std::string_view name) const {
  const Ptr<Clip> clip = FindClip(name);
  return clip ? clip->length : 0;
}

std::vector<std::string> ClipPlayer::ClipNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries) {
    if (entry.clip) names.push_back(entry.name);
  }
  return names;
}

std::string ClipPlayer::DefaultClip() const {
  const std::vector<std::string> names = ClipNames();
  return names.empty() ? std::string() : names.front();
}

void ClipPlayer::AddClip(std::string_view name, const Ptr<Clip>& clip) { EntryFor(name).clip = clip; }

// Cues at the first moment are not sent here but by the first Advance, through `atPassStart`.
bool ClipPlayer::Play(std::string_view name) {
  Stop();
  currentName = std::string(name);
  current = FindClip(currentName);
  if (!current) {
    // A listener may call Play and change currentName, so onFinished gets a copy of the name that
    // failed.
    const std::string missing = currentName;
    Send(kDoneEvent, {});
    onFinished(missing);
    return false;
  }

  playing = true;
  atPassStart = true;
  time = Speed(currentName) < 0 ? current->length : 0;
  // `listed` keeps a player from entering the list twice when it is played again before AdvanceAll
  // has dropped it.
  if (!std::exchange(listed, true)) Players().emplace_back(this);
  Show(*current, time);
  return true;
}

// `current` and `time` stay, so SetTime still works on a stopped clip.
void ClipPlayer::Stop() {
  playing = false;
  ++run;
}

void ClipPlayer::SetTime(float seconds) {
  if (!current) return;
  ++run;
  time = Clamp(seconds, 0.0f, current->length);
  Show(*current, time);
}

void ClipPlayer::Sample(std::string_view name, float seconds) {
  if (const Ptr<Clip> clip = FindClip(name)) Show(*clip, seconds);
}

float ClipPlayer::Speed(std::string_view name) const {
  const Entry* entry = FindEntry(name);
  return entry ? entry->speed.value_or(commonSpeed) : commonSpeed;
}

// May come before AddClip: the entry is made without a clip and keeps the speed until the clip
// arrives.
void ClipPlayer::SetSpeed(std::string_view name, float speed) { EntryFor(name).speed = speed; }

void ClipPlayer::SetSpeed(float speed) {
  commonSpeed = speed;
  // Clips with a speed of their own would otherwise ignore the common one.
  for (Entry& entry : entries) entry.speed.reset();
}

void ClipPlayer::Describe(Fields& fields) {
  fields.Setter("clips", {this, &ClipPlayer::ReadClips});
  fields.Copied(entries);
  fields("playOnEnable", playOnEnable);
  fields("speed", commonSpeed);
  fields.MethodWithText("Play", {this, [this](std::string_view name) { name.empty() ? Play() : Play(name); }});
}

void ClipPlayer::AdvanceAll(float seconds) {
  // Clearing `listed` along with the removal lets a later Play add the player again.
  std::erase_if(Players(), [](const Ref<ClipPlayer>& player) {
    if (player) player->listed = player->playing;
    return !player || !player->playing;
  });
  // Walks a copy, because a listener may play another clip and so grow the list. A player added
  // that way first advances on the next call.
  const std::vector<Ref<ClipPlayer>> players = Players();
  for (const Ref<ClipPlayer>& player : players) {
    if (player && player->playing && player->IsActiveAndEnabled()) Guarded("clip", [&] { player->Advance(seconds); });
  }
}

void ClipPlayer::OnEnable() {
  // Enabling restarts the default clip even halfway through, while a different clip that is still
  // playing goes on from where it stopped.
  if (playOnEnable && (!playing || currentName == DefaultClip())) Play();
}

void ClipPlayer::ReadClips(const FieldSource& source) {
  entries.clear();
  source.ForEachItem({this, [this](const FieldSource& item) {
                        // "walk=hero_walk" lists the asset hero_walk as walk. Without '=' the
                        // front and back are the same piece, so the asset's name serves for both.
                        const std::vector<std::string_view> names = Split(item.Text(), '=');
                        const Ptr<Clip> clip = AssetStore::Load<Clip>(Trim(names.back()));
                        if (!clip) throw ParseError(Format("unknown clip '{0}'", Trim(names.back())));
                        AddClip(Trim(names.front()), clip);
                      }});
}

const ClipPlayer::Entry* ClipPlayer::FindEntry(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

// The reference holds only until `entries` grows or is cleared.
ClipPlayer::Entry& ClipPlayer::EntryFor(std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? entries.emplace_back(Entry{std::string(name), nullptr, std::nullopt}) : *found;
}

// Goes pass by pass, so that a fast or looping clip sends every event.
void ClipPlayer::Advance(float seconds) {
  // Clip and name are copied because a listener may replace both during the loop.
  const Ptr<Clip> clip = current;
  const std::string name = currentName;
  const unsigned thisRun = run;
  const float speed = Speed(name);
  const float end = speed < 0 ? 0 : clip->length;

  // With a looping clip of length 1 at time 0.9 and a step of 0.3, the first pass covers 0.9 to 1
  // and leaves 0.2; time wraps to 0 and the second pass covers 0 to 0.2. A speed of 0 leaves
  // nothing to cover, so the clip stays playing and stands still.
  for (float left = std::abs(speed) * seconds; left > 0 && run == thisRun;) {
    const float from = time;
    const bool reachesEnd = left + kTimeSlack >= std::abs(end - from);
    time = reachesEnd ? end : from + std::copysign(left, speed);
    left = reachesEnd ? left - std::abs(end - from) : 0;
    const bool finishes = reachesEnd && !clip->loop;
    // Cleared before the cues go out, so that a listener which plays the next clip does not have
    // it switched off afterwards.
    if (finishes) playing = false;
    Show(*clip, time);
    SendEvents(*clip, from, time, std::exchange(atPassStart, false));
    if (finishes) return onFinished(name);
    // If a listener has changed what plays, `time` already belongs to the new run and must not be
    // wrapped.
    if (reachesEnd && run == thisRun) {
      // Gives 0 when running forwards and the full length when running backwards.
      time = clip->length - end;
      atPassStart = true;
    }
  }
}

void ClipPlayer::SendEvents(const Clip& clip, float from, float to, bool includeFrom) {
  const unsigned thisRun = run;
  const size_t count = clip.events.size();
  for (size_t i = 0; i < count && run == thisRun; ++i) {
    // Running backwards, the cues go out in reverse order.
    const Clip::Cue& cue = clip.events[to < from ? count - 1 - i : i];
    // A cue exactly at `from` was sent by the step that ended there: one at 0.4 goes out in the
    // step 0.2 to 0.4 and is skipped in 0.4 to 0.6. Only the first step of a pass includes its own
    // start.
    const bool passed =
        cue.time == from ? includeFrom : cue.time >= std::min(from, to) && cue.time <= std::max(from, to);
    if (passed) Send(cue.name, cue.argument);
  }
}

void ClipPlayer::Send(std::string_view name, std::string_view argument) {
  // The listener of an earlier cue may have destroyed this player.
  if (!Ref<ClipPlayer>(this)) return;
  for (const Ref<IClipListener>& listener : GetNode().GetComponents<IClipListener>()) {
    if (listener) listener->OnClipEvent(name, argument);
  }
}

void ClipPlayer::Show(const Clip& clip, float seconds) {
  for (const Clip::Track& track : clip.tracks) {
    // An empty name means the player's own node. Other names are tried as a path first, then
    // anywhere below; a track whose node is not found is skipped.
    Ref<Node> node = track.node.empty() ? &GetNode() : GetNode().Find(track.node);
    if (!node) node = GetNode().FindDescendant(track.node);
    if (!node) continue;

    const Vec4 value = track.ValueAt(seconds);
    switch (track.property) {
      case ClipProperty::Position: SetPlace(*node, Vec2(value)); break;
      // X and Y tracks carry their single number in value.x and leave the other axis where it is.
      case ClipProperty::X: SetPlace(*node, {value.x, PlaceOf(*node).y}); break;
      case ClipProperty::Y: SetPlace(*node, {PlaceOf(*node).x, value.x}); break;
      case ClipProperty::Offset: ShowOffset(*node, Vec2(value)); break;
      case ClipProperty::Scale: node->SetLocalScale(Vec3(value)); break;
      case ClipProperty::Rotation: node->SetLocalEulerAngles(Vec3(value)); break;
      case ClipProperty::Alpha: SetAlpha(*node, value.x); break;
      case ClipProperty::Color: SetColor(*node, {value.x, value.y, value.z, value.w}); break;
      case ClipProperty::Active: node->SetActive(value.x != 0); break;
      case ClipProperty::Size:
        if (RectLayout* rect = RectLayout::Of(*node)) rect->SetSizeDelta(Vec2(value));
        break;
      case ClipProperty::Fill:
        if (Image* image = node->PeekComponent<Image>()) image->SetFillAmount(value.x);
        break;
    }
  }
}

// With a node at 10, an offset of 5 shows it at 15; the next offset of 7 counts from 10 again and
// gives 17, so offsets do not pile up.
void ClipPlayer::ShowOffset(Node& node, Vec2 offset) {
  const Vec2 place = PlaceOf(node);
  auto rest = std::ranges::find_if(rests, [&node](const Rest& known) { return known.node == &node; });
  if (rest == rests.end()) rest = rests.insert(rest, {&node, place, place});
  // Layout or the game may have moved the node since.
  if (place.x != rest->shown.x) rest->position.x = place.x;
  // An axis still at the value last shown keeps its rest position; one moved by others takes its
  // new place as rest, independently of the other axis.
  if (place.y != rest->shown.y) rest->position.y = place.y;
  rest->shown = rest->position + offset;
  SetPlace(node, rest->shown);
}

}  // namespace fern::platform
