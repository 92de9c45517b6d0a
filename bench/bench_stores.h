#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fern::bench {

// What a returning player's stores hold after FillStores.
struct StoresFilled {
  std::vector<std::string> done;  // one line for each thing that the player did
  double archiveMb = 0;           // the data folder's files
};

// Plays a player in that data folder on the content laid over the standard set (one with the pets' island open) as a
// seasoned player's account would have been played: a week of daily check-ins, the island visited, every find of the
// book owned and opened, and a mailbox full of parcels for the maps that wait for them. Then quits, so that the next
// start is a returning player's with those stores full.
StoresFilled FillStores(const std::filesystem::path& overlay, const std::filesystem::path& dataFolder);

}  // namespace fern::bench
