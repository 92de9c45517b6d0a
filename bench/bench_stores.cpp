#include "bench/bench_stores.h"

#include <system_error>

#include "base/errors.h"
#include "base/format.h"
#include "bench/bench_map.h"
#include "bench/bench_travel.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "illustration/illustration_data.h"
#include "illustration/illustration_library.h"
#include "merge/relations/chain_relation.h"
#include "persistence/player.h"
#include "playtest/playtest.h"

namespace fern::bench {

namespace {

constexpr int kDays = 7;
constexpr int kParcelsAMap = 15;
// Maps that keep their mail until the player goes there: the pets' island and activities' maps.
constexpr int kMailedLevels[] = {GameConstants::PetsEdenLevelID, 9001, 9002, 9003};

// Every member of every chain of the book has been on a map and been opened in the book.
int OwnEveryFind(Player& player) {
  IllustrationData everything;
  int entries = 0;
  for (const TableRow& row : TableRow::All("table_encyclopaedia")) {
    const std::vector<int>* members = ChainRelation::Get().TryGetChain(row.Id());
    if (!members) continue;
    auto& saved = everything.Details.GetOrAdd(row.Id());
    for (const int tableId : *members) {
      const Ptr<IllustrationDetail> entry = Make<IllustrationDetail>(tableId);
      entry->HasOwned = entry->HasTouched = true;
      saved.push_back(entry);
      ++entries;
    }
  }
  player.illustration->Controller.InitDataFromStorage(everything);
  return entries;
}

// Parcels of articles that merge, each under a bundle of its own, so that each is a parcel of its own.
int SendParcels() {
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  if (!mail) throw Error("the game has no mailbox");
  std::vector<int> articles;
  for (const std::string& id : TableDatas::GetIds("table_merge")) {
    if (TableRow("table_article", ParseInt(id))) articles.push_back(ParseInt(id));
    if (articles.size() == kParcelsAMap) break;
  }
  int parcels = 0;
  for (const int level : kMailedLevels) {
    for (size_t i = 0; i < articles.size(); ++i) {
      mail->SendMailByArticle(level, articles[i], 3, Format("seasoned{0}", parcels), 0);
      ++parcels;
    }
  }
  return parcels;
}

double FolderMb(const std::filesystem::path& folder) {
  double bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::error_code error;
    if (entry.is_regular_file(error)) bytes += static_cast<double>(entry.file_size(error));
  }
  return bytes / (1024.0 * 1024.0);
}

}  // namespace

StoresFilled FillStores(const std::filesystem::path& overlay, const std::filesystem::path& dataFolder) {
  StoresFilled filled;
  {
    PlaytestOptions options;
    options.dataFolder = dataFolder;
    options.content = overlay;
    options.offline = true;
    Playtest game(options);
    game.Start();
    game.Wait(3);
    ClosePopups(game);

    VisitIsland(game);
    filled.done.push_back("visited the pets' island by the chooser, and came back");
    for (int day = 1; day < kDays; ++day) {
      game.Away(86400);
      game.Wait(3);
      ClosePopups(game);
    }
    filled.done.push_back(Format("came back on {0} days in a row", kDays));

    Player* player = GameServer::GetInstance().player.Get();
    if (!player || !player->illustration) throw Error("the game has no player's book");
    filled.done.push_back(Format("owned and opened every find of the book: {0} entries", OwnEveryFind(*player)));
    filled.done.push_back(Format("has {0} parcels waiting in the mailbox", SendParcels()));
    game.Wait(2);
    game.Quit();
  }
  filled.archiveMb = FolderMb(dataFolder);
  return filled;
}

}  // namespace fern::bench
