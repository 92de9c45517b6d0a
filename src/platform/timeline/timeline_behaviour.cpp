/*
 * Holds the factories of custom track kinds by name; a player asks Make for a behaviour for each
 * clip of a custom track.
 */
#include "platform/timeline/timeline_behaviour.h"

#include "base/errors.h"
#include "base/format.h"

namespace fern::platform {
namespace {

// The table is built at the first call, so it exists however early a kind is registered.
OrderedMap<std::string, TimelineKinds::Factory>& Factories() {
  static OrderedMap<std::string, TimelineKinds::Factory> factories;
  return factories;
}

}  // namespace

void TimelineKinds::Register(std::string_view kind, Factory factory) { Factories().Set(std::string(kind), factory); }

bool TimelineKinds::Has(std::string_view kind) { return Factories().Contains(kind); }

Ptr<TimelineBehaviour> TimelineKinds::Make(std::string_view kind,
                                           const OrderedMap<std::string, std::string>& settings) {
  const Factory* factory = Factories().Find(kind);
  // A factory's own errors also pass through to the caller.
  if (!factory) throw KeyError(Format("there is no timeline track kind '{0}'", kind));
  return (*factory)(settings);
}

std::vector<std::string> TimelineKinds::Kinds() { return Factories().Keys(); }

}  // namespace fern::platform
