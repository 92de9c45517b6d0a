#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern::platform {

class Node;

// What one clip of a custom track does while the player runs it. Each clip of each track gets its own, made when the
// timeline is given to a player; `bound` is the track's node at the moment of the call, null when it has none.
class TimelineBehaviour : public Object {
 public:
  // The clip begins to play: the time enters it while playing, playing begins inside it, or a pause inside it ends.
  virtual void OnStart(Node* /*bound*/) {}
  // The clip stops playing: the time leaves it, or the player pauses or stops inside it.
  virtual void OnStop(Node* /*bound*/) {}
  // Every evaluation that the clip covers, with the seconds since its start; also while paused or seeking.
  virtual void ProcessFrame(Node* /*bound*/, double /*localTime*/) {}
};

// Makes the behaviours of custom track kinds by name. Each kind is registered once, from the game's lists.
class TimelineKinds {
 public:
  // Throws ParseError when the clip's settings cannot work.
  using Factory = Ptr<TimelineBehaviour> (*)(const OrderedMap<std::string, std::string>& settings);

  static void Register(std::string_view kind, Factory factory);
  static bool Has(std::string_view kind);
  // Throws KeyError for an unknown kind.
  static Ptr<TimelineBehaviour> Make(std::string_view kind, const OrderedMap<std::string, std::string>& settings);
  static std::vector<std::string> Kinds();
};

}  // namespace fern::platform
