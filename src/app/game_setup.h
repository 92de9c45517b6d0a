#pragma once

// The game's assembly. The engine must be installed before either call.
namespace fern {

class GameControl;

// Makes the components and sorting layers known to templates. The packer needs this alone; calling it again does
// nothing.
void RegisterGameComponents();
// Registers everything and puts the game's root into the scene. The first frame then starts the game.
void SetUpGame();

// The lists that SetUpGame draws on, each in a file of its own.
void DefineSortingLayers();
void RegisterGameViews();
void RegisterGameStates(GameControl& control);

}  // namespace fern
