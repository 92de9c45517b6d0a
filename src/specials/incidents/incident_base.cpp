/*
 * Numbers incidents from one counter shared by all of them, starting at 1.
 */
#include "specials/incidents/incident_base.h"

namespace fern {

int IncidentBase::_idIndex = 1;

IncidentBase::IncidentBase(int eventId) : Id(_idIndex++), eventId(eventId) {}

}  // namespace fern
