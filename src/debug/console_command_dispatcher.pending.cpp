#include "debug/console_command_dispatcher.h"

#include "base/format.h"

namespace fern::console {

// The commands that reach the maps, outposts, tasks, shops, sounds, timers, switches and the web service.
void ConsoleCommandDispatcher::RunNotYetBuilt(CommandType type, const Arguments&, std::string&) {
  throw CommandFailed(std::string(CommandName(type)) + " is not built yet");
}

// The maps whose modes are still to come: the homeland, the levels, the activities, the pets' island, decoration.
void ConsoleCommandDispatcher::EnterUnbuiltMap(int levelId, int levelType) {
  throw CommandFailed(Format("the map of level {0} (type {1}) is not built yet", levelId, levelType));
}

}  // namespace fern::console
