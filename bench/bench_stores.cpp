#include "bench/bench_stores.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "bench/bench_map.h"
#include "bench/bench_travel.h"
#include "checkin_mail/mail_post_controller.h"
#include "cloudstore/database/sqlite_helper.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "illustration/illustration_data.h"
#include "illustration/illustration_library.h"
#include "map/cell_state.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/relations/chain_relation.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "services/stand_ins.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/tutorial_help.h"
#include "tutorial/tutorial_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern::bench {

namespace {

using namespace GameConstants;

constexpr int kDays = 7;
// Where the game started in a data folder keeps the records of its stand-in services.
constexpr char kStandInsFolder[] = "services";
// Where a play test's run leaves its clock when it quits, in milliseconds since 1970.
constexpr char kClockFile[] = "playtest-clock";
constexpr int kParcelsAMap = 15;
// Maps that keep their mail until the player goes there: the pets' island and activities' maps.
constexpr int kMailedLevels[] = {GameConstants::PetsEdenLevelID, 9001, 9002, 9003};
// The stand-ins' calendar of timed activities opens at this home level, and every feature before it has opened.
constexpr int kSeasonedHomeLevel = 12;
constexpr int kPerch = 61101;  // the owl's
constexpr int kFair = 3402;    // the activity that the calendar runs on a map of its own
constexpr char kCards[] = "UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/";
constexpr char kShopPages[] = "UIShopView_new/Panel/Bg/Pages/";
constexpr char kRaceMap[] =
    "UILevelActivityView/Panel/LevelActivitySelectionView/Scroll View/Viewport/Content/BtnsPanel";

// The stores that a seasoned player's account holds, each by the archive's tables that keep it.
struct Store {
  const char* name;
  std::vector<std::string_view> tables;
};
const std::vector<Store>& Stores() {
  static const std::vector<Store> stores = {
      {"pass", {"STORAGE_TABLE_PASSAVANT", "STORAGE_TABLE_PASSTASK"}},
      {"activities",
       {"STORAGE_TABLE_OPERATIONALACTIVITIES", "STORAGE_TABLE_NEWACTIVITYTASK", "STORAGE_TABLE_PLAYER_ACTIVITYDIAL",
        "STORAGE_TABLE_ACTIVITYWORKERPHYSICAL"}},
      {"rankings", {"STORAGE_TABLE_SCORE_RANK", "STORAGE_TABLE_STARRANK", "STORAGE_TABLE_LEVELACTIVITY"}},
      {"check-in", {"STORAGE_TABLE_PLAYER_CHECKIN"}},
      {"mail", {"STORAGE_TABLE_MAIL"}},
      {"packs", {"STORAGE_TABLE_SYSTEM_SHOP", "STORAGE_TABLE_ACTIVITY_SHOP"}},
      {"shop purchases", {"STORAGE_TABLE_PAYCACHE", "STORAGE_TABLE_TASK_SHO", "STORAGE_TABLE_ADVERTISEMENT"}},
      {"decoration", {"STORAGE_TABLE_RENOVATIONTASK", "STORAGE_TABLE_SCHEDULE"}},
      {"outposts", {"STORAGE_TABLE_OUTPOST", "STORAGE_TABLE_OUTPOST_TASK"}},
      {"heroes", {"STORAGE_TABLE_SUMMON", "STORAGE_TABLE_RECEIPT"}},
      {"pets", {"STORAGE_TABLE_FEED_DATA"}},
      {"book", {"STORAGE_TABLE_LEVEL_ILLUSTRATION"}},
      {"tasks and orders",
       {"STORAGE_TABLE_DAILY_TASK", "STORAGE_TABLE_NEWHOMETASK", "STORAGE_TABLE_TASK_CONTROL",
        "STORAGE_TABLE_ORDER_SYSTEM"}},
  };
  return stores;
}

int State() { return GameControl::GetCurrentStateId(); }
bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }
int HomeLevel() { return GameServer::GetInstance().player->scoreSystem->HeroicInstanceLevel(); }
int Diamonds() { return GameServer::GetInstance().player->coin->Diamond(); }

bool Shown(Playtest& game, std::string_view path) {
  try {
    const Ref<platform::Node> node = game.Find(path);
    return node && node->ActiveInHierarchy();
  } catch (const Error&) {
    return false;  // the view is not open, or its part not made yet
  }
}

// A tap where a finger reaches that part; false when it is hidden, not there or covered.
bool TapIfReached(Playtest& game, std::string_view path) {
  if (!Shown(game, path)) return false;
  try {
    game.Tap(path);
    return true;
  } catch (const Error&) {
    return false;
  }
}

bool CloseIfOpen(Playtest& game, std::string_view view) {
  if (!IsOpen(view)) return false;
  try {
    game.Close(view);
  } catch (const Error&) {
    return false;
  }
  game.Wait(1);
  return !IsOpen(view);
}

bool WaitFor(Playtest& game, std::string_view view, float seconds = 5) {
  for (float waited = 0; waited < seconds && !IsOpen(view); waited += 0.5f) game.Wait(0.5f);
  if (!IsOpen(view)) return false;
  game.Wait(1);
  return true;
}

bool WaitForState(Playtest& game, int state, float seconds = 30) {
  for (float waited = 0; waited < seconds && State() != state; waited += 0.5f) game.Wait(0.5f);
  game.Wait(2);
  return State() == state;
}

// Besides what ClosePopups puts away: the request for a rating, and the windows with which the calendar's activities
// greet a session, each closed by its own button. The check-in is left for CheckIn.
void PutAway(Playtest& game) {
  for (int round = 0; round < 4; ++round) {
    ClosePopups(game);
    bool any = false;
    for (const char* window :
         {UIDefine::UIFiveStarView, UIDefine::UIUpGradePopUpView, UIDefine::UILevelActivityView,
          UIDefine::UIActivityStartView, UIDefine::UIActivityCasualStartView, UIDefine::UIActivityOrderStartView,
          UIDefine::UIActivityBuffStartView, UIDefine::UIActivityPreView, UIDefine::UINewActivityTaskGiftView,
          UIDefine::UIScoreRankView, UIDefine::UINewClothView, UIDefine::UIMailRewardView,
          UIDefine::UIPureTextPopUpView, UIDefine::UICommonPopUpView}) {
      any = CloseIfOpen(game, window) || any;
    }
    if (!any) return;
  }
}

bool OnTheIsland() { return State() == GAME_STATE_HEROIC_INSTANCE && IsOpen(UIDefine::UIHeroInstanceView); }

std::string Card(std::string_view card) { return Format("{0}{1}/Bg/ButtonPanel/btn_Go", kCards, card); }

// The world-map button of whichever main screen shows, and the card's go in the chooser; the activities' cards come
// into sight by a swipe along the list.
bool GoBy(Playtest& game, std::string_view card, int state) {
  bool tapped = false;
  for (const char* main : {UIDefine::UIHeroInstanceView, UIDefine::UIPetsEdenView, UIDefine::UIRenovationView,
                           UIDefine::UIActivityMainView, UIDefine::UIActivityMainNewView}) {
    if (!tapped && IsOpen(main)) tapped = TapIfReached(game, std::string(main) + "/btn_WorldMap");
  }
  if (!tapped || !WaitFor(game, UIDefine::UIEntranceView)) return false;
  for (int swipe = 0; !TapIfReached(game, Card(card)); ++swipe) {
    if (swipe == 3) return false;
    const bool forth = card.starts_with("Activity");
    game.DragAt(forth ? Vec2{1500, 540} : Vec2{300, 540}, forth ? Vec2{300, 540} : Vec2{1500, 540});
    game.Wait(1);
  }
  return WaitForState(game, state);
}

void BackToTheIsland(Playtest& game) {
  for (int round = 0; round < 4 && !OnTheIsland(); ++round) {
    for (const std::string& view : UIManager::GetInstance().OpenViewNames()) {
      if (view != UIDefine::UIEntranceView) CloseIfOpen(game, view);
    }
    game.Wait(1);
  }
  if (State() != GAME_STATE_HEROIC_INSTANCE) GoBy(game, "FirstHomeCard", GAME_STATE_HEROIC_INSTANCE);
  PutAway(game);
}

// A view opened by a tap, looked at, and closed by its own button.
bool LookAt(Playtest& game, std::string_view button, std::string_view view) {
  if (!TapIfReached(game, button) || !WaitFor(game, view)) return false;
  game.Wait(1);
  for (int tries = 0; tries < 3 && IsOpen(view); ++tries) CloseIfOpen(game, view);
  return !IsOpen(view);
}

// The day's gift, taken from the check-in's window, which opens by itself on the day's first visit, or else by its
// button.
bool CheckIn(Playtest& game) {
  PutAway(game);
  if (!IsOpen(UIDefine::UICheckInView) && !TapIfReached(game, "UIPlayerLevelHeroicView/btn_CheckInGate")) return false;
  if (!WaitFor(game, UIDefine::UICheckInView)) return false;
  for (int tries = 0; tries < 5 && !Shown(game, "UICheckInView/btn_Receive"); ++tries) game.Wait(1);
  const bool taken = TapIfReached(game, "UICheckInView/btn_Receive");
  game.Wait(2);
  CloseIfOpen(game, UIDefine::UICheckInView);
  return taken;
}

// What the web service's mail brought, all taken.
bool ReadMail(Playtest& game) {
  if (!TapIfReached(game, "UIPlayerLevelHeroicView/btn_Mail") || !WaitFor(game, UIDefine::UIMailView)) return false;
  for (int tries = 0; tries < 5 && !Shown(game, "UIMailView/Item"); ++tries) game.Wait(1);
  const bool any = Shown(game, "UIMailView/Item");
  TapIfReached(game, "UIMailView/btn_TakeItAll");
  if (WaitFor(game, UIDefine::UIMailRewardView)) {
    game.TapAt({100, 100});  // the gifts received close at a tap anywhere
    game.Wait(1.5f);
  }
  CloseIfOpen(game, UIDefine::UIMailView);
  return any;
}

bool OpenShopAt(Playtest& game, int page) {
  if (!TapIfReached(game, "UIHeroInstanceView/btn_Shop") || !WaitFor(game, UIDefine::UIShopView_new)) return false;
  TapIfReached(game, Format("UIShopView_new/Panel/Bg/TabBar/TabItem_{0}", page));
  game.Wait(2);
  return true;
}

std::string ShopButton(int page, int goods, std::string_view button) {
  return Format("{0}TabScrollPanel_{1}/Content/{2}/Content/{3}", kShopPages, page, goods, button);
}

// The smallest diamond pack, paid for in the pretend store's sheet.
bool BuyDiamonds(Playtest& game) {
  if (!OpenShopAt(game, 1)) return false;
  const int diamonds = Diamonds();
  if (TapIfReached(game, ShopButton(1, 101, "BuyButton")) && WaitFor(game, UIDefine::UIPretendStoreView)) {
    TapIfReached(game, "UIPretendStoreView/Panel/BtnGroup/btn_Pay");
    game.Wait(1);
    TapIfReached(game, "UIPureTextPopUpView/btn_OK");
    game.Wait(2);
  }
  CloseIfOpen(game, UIDefine::UIShopView_new);
  game.Wait(2);
  return Diamonds() > diamonds;
}

// A crate on the sundries page, paid for with a pretend advert watched to its end.
bool WatchAdvert(Playtest& game) {
  if (!OpenShopAt(game, 10)) return false;
  bool watched = false;
  if (TapIfReached(game, ShopButton(10, 515, "VideoButton")) && WaitFor(game, UIDefine::UIPretendAdvertView, 10)) {
    watched = TapIfReached(game, "UIPretendAdvertView/Panel/Buttons/btn_Finish");
    game.Wait(2);
  }
  CloseIfOpen(game, UIDefine::UIShopView_new);
  game.Wait(2);
  return watched;
}

// The home level that a seasoned player has reached, by the points that their play has earned; each level's popups,
// the features that it opens and the packs that it offers are met as a player meets them.
void ReachHomeLevel(Playtest& game, int level) {
  const ScoreSystem& home = *GameServer::GetInstance().player->scoreSystem->scoreSystem_HeroicInstance;
  for (int tries = 0; HomeLevel() < level; ++tries) {
    if (tries > 3 * level) throw Error(Format("the player stays at home level {0}", HomeLevel()));
    const int needed = home.GetTargetLevelMinScore(HomeLevel() + 1) -
                       GameServer::GetInstance().player->coin->CoinValue(CoinTypeEnum::Score_Heroic);
    if (needed > 0)
      CoinHelper::OperationNumber(CoinTypeEnum::Score_Heroic, needed, MonitorOperation::Plus, BI::ObtainPath{0});
    game.Wait(3);
    PutAway(game);
  }
}

// The guides that a player meets on the way to the home level that the fill reaches, each as done as a player who
// followed it to its end leaves it: a week of play has met every guide of the table, and one that is passed does not
// start again. The fill itself plays with the guides off, so without this the account would greet its player as new.
int PassEveryGuide(Player& player) {
  if (!player.tutorialProxy) throw Error("the game has no player's guides");
  TutorialProxy& guides = *player.tutorialProxy;
  int passed = 0;
  for (const std::string& id : TableDatas::GetIds(TutorialHelp::kTriggerTable)) {
    const int allowed = TableRow(TutorialHelp::kTriggerTable, id).Int("TriggerCount");
    if (allowed <= 0) continue;  // a guide that is never used up leaves no mark
    if (guides.GetCompletionCount(id) >= allowed) continue;
    while (guides.GetCompletionCount(id) < allowed) guides.SetCompletionCount(id);
    ++passed;
  }
  guides.Save();
  return passed;
}

// The pass's window, and one of its levels bought for diamonds.
bool PlayPass(Playtest& game) {
  if (!TapIfReached(game, "UIPassGateView/Icon") || !WaitFor(game, UIDefine::UIPassStartView)) return false;
  bool bought = false;
  if (TapIfReached(game, "UIPassStartView/CommonPanel/CodeControl/BuyLevel")) {
    game.Wait(0.5f);
    if (TapIfReached(game, "UIPassStartView/Level1/CostBtn") && WaitFor(game, UIDefine::UIPureTextPopUpView)) {
      bought = TapIfReached(game, "UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
      game.Wait(1);
    }
  }
  TapIfReached(game, "UIPassStartView/CommonPanel/CodeControl/Close");
  game.Wait(1.5f);
  CloseIfOpen(game, UIDefine::UIPassStartView);
  return bought;
}

// The decoration's first story, skipped, hands out its first tasks; the first is paid with the clover that the
// week's play brought, and home again.
bool Decorate(Playtest& game) {
  if (!GoBy(game, "HomeDecorationCard", GAME_STATE_RENOVATION)) return false;
  game.Wait(1);
  TapIfReached(game, "UIBlackBarView/Panel/img_up/text_btn_Jump");
  game.Wait(7);
  CoinHelper::OperationNumber(CoinTypeEnum::Clover, 30, MonitorOperation::Plus, BI::ObtainPath{0});
  bool paid = false;
  if (TapIfReached(game, "UIRenovationTaskGateView/TaskItem340101/MsgPanel/Bg") &&
      WaitFor(game, UIDefine::UIRenovationTaskMsgView)) {
    paid = TapIfReached(game, "UIRenovationTaskMsgView/Panel/Bg/btn_Buy");
    game.Wait(4);
    TapIfReached(game, "UIRenovationTaskRewardView/BG");
    game.Wait(2);
  }
  return GoBy(game, "FirstHomeCard", GAME_STATE_HEROIC_INSTANCE) && paid;
}

// The pets' island by the chooser, its backpack looked into, and home.
bool VisitPets(Playtest& game) {
  if (!GoBy(game, "SecondHomeCard", GAME_STATE_PETS_EDEN)) return false;
  for (int tries = 0; tries < 3; ++tries) PutAway(game);
  const bool backpack = LookAt(game, "UIPetsBackPackEntryView/Panel/Anchor/BackpackBtn", UIDefine::UIPetsBackPackView);
  return GoBy(game, "FirstHomeCard", GAME_STATE_HEROIC_INSTANCE) && backpack;
}

// The start of a row of free meadow that long, with free rows above and below it.
Cell FreeRow(int length) {
  const Ptr<TreasureProxy>& occupancy = GameServer::GetInstance().treasureProxy;
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  for (int y = 0; y < 12; ++y) {
    for (int x = -10; x <= 10; ++x) {
      for (const Cell start : {Cell(x, y), Cell(x, -y)}) {
        const RectInt around = RectInt::At(start - Cell(1, 1), {length + 2, 3});
        if (map->IsState(around, CellState::Normal) && occupancy->CanPlaceArticle(around)) return start;
      }
    }
  }
  throw Error(Format("the map has no free row of {0}", length));
}

// The owl's perch, as the orchard's shore brings it, and its receipts handed in from its panel.
bool MeetHero(Playtest& game) {
  const Cell perch = FreeRow(3) + Cell(1, 0);
  game.Put(kPerch, perch);
  game.Wait(2);
  PutAway(game);
  const Cell row = FreeRow(3);
  for (int i = 0; i < 2; ++i) game.Put(20104, row + Cell(i, 0));
  for (int i = 0; i < 3; ++i) game.Put(20203, row + Cell(i, -1));
  game.Put(20303, row + Cell(0, 1));
  game.Wait(2);
  PutAway(game);
  game.Tap(perch);
  if (!WaitFor(game, UIDefine::UIHeroView)) return false;
  constexpr char kPanel[] = "UIHeroView/Panel/";
  TapIfReached(game, std::string(kPanel) + "Frame/Hero/Panels/DetailsPanel/Content/Part2/ShowUpgrade");
  game.Wait(1);
  const bool handedIn = TapIfReached(game, std::string(kPanel) + "Upgrade/Content/Panel/Receipts/CommitAll");
  game.Wait(2);
  CloseIfOpen(game, UIDefine::UIHeroView);
  return handedIn;
}

// The fair, which the calendar runs on a map of its own: its card in the chooser, its greetings, and home.
bool PlayFair(Playtest& game) {
  if (!GoBy(game, Format("Activity{0}", kFair), GAME_STATE_ACTIVITYLEVEL)) return false;
  for (int tries = 0; tries < 6; ++tries) {
    for (const char* popup : {UIDefine::UINewActivityTaskGiftView, UIDefine::UIActivityStartView,
                              UIDefine::UINewHomeCompleteTaskView, UIDefine::UINewHomeCreateTaskView}) {
      if (IsOpen(popup) && !CloseIfOpen(game, popup)) TapIfReached(game, std::string(popup) + "/BG");
    }
    game.Wait(1);
  }
  const bool there = IsOpen(UIDefine::UIActivityMainNewView) || IsOpen(UIDefine::UIActivityMainView);
  return GoBy(game, "FirstHomeCard", GAME_STATE_HEROIC_INSTANCE) && there;
}

// The race's first level, won by the merge it asks for, and its stars taken home.
bool RaceLevel(Playtest& game) {
  if (!IsOpen(UIDefine::UILevelActivityView) && !TapIfReached(game, "UIActivityGateView/ActivityGate_Race/Btn"))
    return false;
  if (!WaitFor(game, UIDefine::UILevelActivityView)) return false;
  if (!TapIfReached(game, Format("{0}/btn_0/LevelBtn/btn_Level", kRaceMap)) || !WaitFor(game, UIDefine::UILevelMsgView))
    return false;
  if (!TapIfReached(game, "UILevelMsgView/btn_Begin")) return false;
  if (!WaitForState(game, GAME_STATE_LEVEL) || !WaitFor(game, UIDefine::UILevelView)) return false;
  // The first level: six sprigs in a row, two daisies from three each.
  game.Drag({3, 2}, {0, 2});
  if (!WaitFor(game, UIDefine::UILevelCompleteView, 3)) game.Drag({-2, 2}, {-1, 2});
  bool won = false;
  if (WaitFor(game, UIDefine::UILevelCompleteView, 10)) {
    won = true;
    game.Wait(2);
    TapIfReached(game, "UILevelCompleteView/Panel");
  }
  WaitForState(game, GAME_STATE_HEROIC_INSTANCE);
  return won;
}

bool LookAtScoreRanking(Playtest& game) {
  return LookAt(game, "UIActivityGateView/ActivityGate_Rank/Btn", UIDefine::UIScoreRankView);
}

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

// The game's files, without the stand-ins' records.
double FolderMb(const std::filesystem::path& folder) {
  double bytes = 0;
  for (auto entry = std::filesystem::recursive_directory_iterator(folder);
       entry != std::filesystem::recursive_directory_iterator(); ++entry) {
    std::error_code error;
    if (entry->is_directory(error) && entry->path().filename() == kStandInsFolder) entry.disable_recursion_pending();
    if (entry->is_regular_file(error)) bytes += static_cast<double>(entry->file_size(error));
  }
  return bytes / (1024.0 * 1024.0);
}

// The size of each store's tables in the archive that the game left in the data folder.
std::vector<StoreSize> StoreSizes(const std::filesystem::path& dataFolder) {
  std::filesystem::path archive;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
    if (entry.path().filename().string().starts_with("Archive_") && entry.path().extension() == ".db")
      archive = entry.path();
  }
  if (archive.empty()) throw Error("the game left no archive in " + dataFolder.string());
  SQLiteHelper database(archive);
  std::vector<StoreSize> sizes;
  for (const Store& store : Stores()) {
    StoreSize size{.name = store.name};
    for (const std::string_view table : store.tables) {
      for (const SQLiteHelper::Row& row : database.ExecuteQuery(
               "SELECT length(data) AS bytes FROM NVS_TABLE_TABLES WHERE name = ?", {std::string(table)})) {
        if (const auto* bytes = std::get_if<int64_t>(&row.At("bytes"))) size.bytes += *bytes;
      }
    }
    sizes.push_back(size);
  }
  return sizes;
}

}  // namespace

StoresFilled FillStores(const std::filesystem::path& overlay, const std::filesystem::path& dataFolder) {
  StoresFilled filled;
  {
    PlaytestOptions options;
    options.dataFolder = dataFolder;
    options.content = overlay;
    options.checkIn = true;
    Playtest game(options);
    game.Start();
    game.Wait(3);
    const auto step = [&](std::string_view what, bool done) {
      (done ? filled.done : filled.missed).emplace_back(what);
      BackToTheIsland(game);
    };

    const bool checkedIn = CheckIn(game);
    step("took the first day's check-in", checkedIn);
    step("took the web service's welcome mail", ReadMail(game));
    step("bought diamonds in the pretend store", BuyDiamonds(game));
    step("watched a pretend advert for a crate", WatchAdvert(game));
    ReachHomeLevel(game, kSeasonedHomeLevel);
    filled.done.push_back(Format("reached home level {0}, meeting its offer packs", HomeLevel()));
    step("bought a level of the pass", PlayPass(game));
    step("paid the decoration's first task", Decorate(game));
    step("visited the pets' island and its backpack", VisitPets(game));
    step("handed in the owl's receipts", MeetHero(game));
    step("played the fair on its map", PlayFair(game));
    step("won a race level", RaceLevel(game));
    step("looked at the score ranking", LookAtScoreRanking(game));
    int checkIns = checkedIn ? 1 : 0;
    for (int day = 1; day < kDays; ++day) {
      game.Away(86400);
      game.Wait(3);
      if (CheckIn(game)) ++checkIns;
      BackToTheIsland(game);
    }
    filled.done.push_back(Format("came back on {0} days in a row, taking {1} check-ins", kDays, checkIns));

    Player* player = GameServer::GetInstance().player.Get();
    if (!player || !player->illustration) throw Error("the game has no player's book");
    filled.done.push_back(Format("owned and opened every find of the book: {0} entries", OwnEveryFind(*player)));
    filled.done.push_back(Format("left {0} parcels waiting in the mailbox", SendParcels()));
    filled.done.push_back(Format("passed {0} guides", PassEveryGuide(*player)));
    game.Wait(2);
    game.Quit();
  }
  filled.archiveMb = FolderMb(dataFolder);
  filled.stores = StoreSizes(dataFolder);
  return filled;
}

StandInsFor::StandInsFor(const std::filesystem::path& dataFolder) {
  const std::optional<int64_t> quitAt = TryParseLong(platform::Files::Read(dataFolder / kClockFile));
  if (!quitAt) throw Error("no play has quit in " + dataFolder.string());
  platform::Clock::UseManual(*quitAt);
  platform::Clock::SetTimeZone(0);
  standIns = std::make_unique<services::StandIns>(dataFolder / kStandInsFolder);
}

StandInsFor::~StandInsFor() = default;

std::string StandInsFor::Url() const { return standIns->Url(); }

}  // namespace fern::bench
