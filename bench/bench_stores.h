#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fern::services {
class StandIns;
}

namespace fern::bench {

// A store of the player's, by the size of its tables in the archive.
struct StoreSize {
  std::string name;
  int64_t bytes = 0;
};

// What a returning player's stores hold after FillStores.
struct StoresFilled {
  std::vector<std::string> done;    // one line for each thing that the player did
  std::vector<std::string> missed;  // what the player set out to do and could not
  std::vector<StoreSize> stores;
  double archiveMb = 0;  // the game's files in the data folder; the stand-ins' records beside them are not counted
};

// Plays a player in that data folder on the content laid over the standard set (one with the pets' island open), with
// the stand-in services on, as a seasoned player's account would have been played: the check-in taken, the web
// service's mail read, diamonds bought and an advert watched, the home level at which the calendar of timed
// activities opens, the pass, the decoration, the pets' island and its backpack, the owl's receipts, the fair on its
// map, a race level and the score ranking, a week of daily returns, every find of the book owned and opened, and a
// mailbox full of parcels for the maps that wait for them. The stand-ins keep their records in the data folder's
// "services". Then quits, so that the next start is a returning player's with those stores full.
StoresFilled FillStores(const std::filesystem::path& overlay, const std::filesystem::path& dataFolder);

// The stand-in services that FillStores played against, on a loopback port of this process, with their records and
// their clock where that player's last run left them, for as long as this exists.
class StandInsFor {
 public:
  explicit StandInsFor(const std::filesystem::path& dataFolder);
  ~StandInsFor();
  std::string Url() const;

 private:
  std::unique_ptr<services::StandIns> standIns;
};

}  // namespace fern::bench
