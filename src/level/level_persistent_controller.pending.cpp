/*
 * Gives LevelPersistentController bodies that hold a save object but never fill or change it. It
 * defines members that level_persistent_controller.cpp also defines, so a program can link only
 * one of the two.
 */
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"

namespace fern {

LevelPersistentController::LevelPersistentController() : data(Make<LevelPersistentData>()) {}
// Makes no cells, and statistics stays empty even with a configuration.
LevelPersistentController::LevelPersistentController(const Ptr<LevelConfig>& config)
    : data(Make<LevelPersistentData>()), lc(config) {}
void LevelPersistentController::Unload() { data = nullptr; }
BaseData* LevelPersistentController::bData() const { return data.Get(); }

bool LevelPersistentController::IsUnlocked(int) const { return false; }

void LevelPersistentController::AddUnlockGroup(int) {}

bool LevelPersistentController::HasBeenPreviewed(int) const { return false; }

// To a caller, false means that the plot was previewed before.
bool LevelPersistentController::AddPreviewGroupId(int) { return false; }

void LevelPersistentController::OnLevelLoaded() {}

void LevelPersistentController::OnCellUnlock(Cell) {}

void LevelPersistentController::Destory() {}

void LevelPersistentController::FirstCreateData() {}

void LevelPersistentController::OnLoadData() {}

void LevelPersistentController::ParseData() {}

void LevelPersistentController::SerializeRunTimeData() {}

}  // namespace fern
