/*
 * Gives a set of Tutorial methods empty bodies; the queries answer that no tutorial runs, with an
 * empty id.
 */
#include "tutorial/tutorial.h"

namespace fern {

void Tutorial::Init() {}

void Tutorial::ToTutorialScene(TriggerScene, int) {}

void Tutorial::ChangeUser() {}

void Tutorial::OnHeroicInstanceLevelChanged(int, int) {}

bool Tutorial::InTutorial() const { return false; }

std::string Tutorial::CurrentTriggerId() const { return {}; }

bool Tutorial::InOperScene() const { return false; }

}  // namespace fern
