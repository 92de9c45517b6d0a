#include "debug/console_command_dispatcher.h"

namespace fern::console {

// The commands that reach the maps, outposts, tasks, shops, sounds, timers, switches and the web service.
void ConsoleCommandDispatcher::RunNotYetBuilt(CommandType type, const Arguments&, std::string&) {
  throw CommandFailed(std::string(CommandName(type)) + " is not built yet");
}

}  // namespace fern::console
