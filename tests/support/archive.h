#pragma once

// The player's archive, for tests that do not start the whole game.
namespace fern {

class Player;

// Loads the tables and opens the guest's archive in the process's temporary data folder. Calling it again closes the
// archive, without saving, and opens it anew.
void OpenArchive();

// Opens the archive, and loads and publishes a player from it as the data load does.
Player& LoadPlayer();
// Saves as quitting does, and then LoadPlayer.
Player& ReloadPlayer();

}  // namespace fern
