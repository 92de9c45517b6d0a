/*
 * Gives SetSceneManager, SetTaskData and StartTaskLogic empty bodies that ignore their arguments.
 */
#include "tasks/task_system.h"

namespace fern {

void TaskSystem::SetSceneManager(const Ptr<SceneManager>&) {}
void TaskSystem::SetTaskData(int) {}
void TaskSystem::StartTaskLogic() {}

}  // namespace fern
