#include "bench/bench_map.h"

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define FERN_BENCH_CALLGRIND 1
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/routine.h"
#include "bench/child_process.h"
#include "cloudstore/database/sqlite_helper.h"
#include "cloudstore/nv_storage.h"
#include "cloudstore/tree/nvs_json.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/level_persistent_controller.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "pack/packer.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/storage_manager.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/app/log.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/screen.h"
#include "platform/draw/window.h"
#include "playtest/playtest.h"
#include "sprites/base_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern::bench {

namespace {

constexpr int kHome = 9998;
constexpr int kPlots = 8;
constexpr int kSlots = 5;  // a pair, another pair and a free cell
// Cells of the legend of an article grid. '.' is nothing and '#' starts a comment.
constexpr std::string_view kSymbols =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!$%&*+-/:;<>?@^_~|";

constexpr float kSettleSeconds = 5;
constexpr float kIdleSeconds = 20;
constexpr int kDrags = 40;
// The map saves itself every two minutes from the moment that it opens.
constexpr float kSaveIntervalSeconds = 120;
constexpr int kSaves = 5;
constexpr int kDrawnFrames = 60;
constexpr int kWarmFrames = 10;  // while the pictures reach the device

int Field(std::string_view table, const std::string& id, std::string_view field, int otherwise) {
  return TryParseInt(TableDatas::GetData(table, ParseInt(id), field).value_or("")).value_or(otherwise);
}

int64_t LongField(std::string_view table, const std::string& id, std::string_view field) {
  return TryParseLong(TableDatas::GetData(table, ParseInt(id), field).value_or("")).value_or(0);
}

// A cell of the open middle, by its row from the top and its column from the left.
Cell OpenCell(const MapShape& shape, int row, int column) {
  return {column - shape.open / 2, shape.open / 2 - 1 - row};
}

int KindOfFirstPair(const Kinds& kinds, int block, int row) {
  return kinds.merging[(block + 3 * (row % 2)) % kinds.merging.size()];
}

int KindOfSecondPair(const Kinds& kinds, int block, int row) {
  // Every fourth block shows an article with a function of its own.
  if (!kinds.others.empty() && block % 4 == 3) return kinds.others[(block / 4 + row) % kinds.others.size()];
  return kinds.merging[(block + 3 * (row % 2) + kinds.merging.size() / 2) % kinds.merging.size()];
}

int KindAt(const Kinds& kinds, int row, int column) {
  const int block = column / kSlots;
  switch (column % kSlots) {
    case 0:
    case 1: return KindOfFirstPair(kinds, block, row);
    case 2:
    case 3: return KindOfSecondPair(kinds, block, row);
    default: return 0;
  }
}

// Which plot a cell of the ring belongs to: each side of the ring is cut in two.
int PlotAt(const MapShape& shape, Cell cell) {
  const int edge = shape.open / 2;
  const int side = cell.y >= edge ? 0 : cell.x >= edge ? 1 : cell.y < -edge ? 2 : 3;
  const int along = side % 2 == 0 ? cell.x : cell.y;
  return 1 + side * 2 + (along >= 0 ? 1 : 0);
}

// The open middle's rows run from the top, at y = open / 2 - 1, and its columns from the left, at x = -open / 2, as
// OpenCell has them; an odd side reaches one cell further right and down than it does left and up.
bool IsOpen(const MapShape& shape, Cell cell) {
  const int before = shape.open / 2, after = shape.open - shape.open / 2;
  return cell.x >= -before && cell.x < after && cell.y >= -after && cell.y < before;
}

// The article that the map puts on a cell, or 0.
int KindOfCell(const MapShape& shape, const Kinds& kinds, Cell cell) {
  if (!IsOpen(shape, cell)) return 0;
  const int row = shape.open / 2 - 1 - cell.y, column = cell.x + shape.open / 2;
  return shape.tile > 0 ? KindAt(kinds, row % shape.tile, column % shape.tile) : KindAt(kinds, row, column);
}

std::string Grid(const MapShape& shape, const std::function<char(Cell)>& symbol) {
  std::string text = "grid\n";
  const int half = shape.side / 2;
  for (int y = half - 1; y >= -half; --y) {
    text += " ";
    for (int x = -half; x < half; ++x) text += Format(" {0}", std::string(1, symbol({x, y})));
    text += "\n";
  }
  return text;
}

std::string LevelText(const MapShape& shape, const Kinds& kinds) {
  const float reach = static_cast<float>(shape.side) * 1.2f;
  std::string text = Format(
      "# A generated map for measuring the game.\n\n"
      "camera at=0.5,0.5 size=7 min=-{0},-{0} max={0},{0}\n"
      "drop at=0.5,0.5 radius=2\n\n"
      "layer cliffLeft Default order=-2 rim=tile_cliff_left side=-1,0\n"
      "layer cliffRight Default order=-1 rim=tile_cliff_right side=0,-1\n"
      "layer dead Default\n"
      "layer ground TileFrontLayer\n\n",
      reach);
  text += Grid(shape, [](Cell) { return 'g'; });
  text += "g dead=tile_dead_1|tile_dead_2 ground=tile_grass_1|tile_grass_2\n\n";

  text +=
      Grid(shape, [&](Cell cell) { return IsOpen(shape, cell) ? '.' : static_cast<char>('0' + PlotAt(shape, cell)); });
  for (int plot = 1; plot <= kPlots; ++plot) text += Format("{0} plot={0}\n", plot);
  text += "\n";

  std::vector<int> used;
  auto symbolOf = [&](int kind) {
    auto found = std::ranges::find(used, kind);
    if (found == used.end()) {
      if (used.size() == kSymbols.size()) throw Error("the map has more kinds than its grid has symbols");
      used.push_back(kind);
      found = used.end() - 1;
    }
    return kSymbols[found - used.begin()];
  };
  text += Grid(shape, [&](Cell cell) {
    const int kind = KindOfCell(shape, kinds, cell);
    return kind ? symbolOf(kind) : '.';
  });
  for (size_t i = 0; i < used.size(); ++i) text += Format("{0} article={1}\n", std::string(1, kSymbols[i]), used[i]);
  return text;
}

// The plots never open while the map is measured.
std::string PlotRows(const MapShape& shape) {
  std::string text = "id, GroupLeveID, GroupID, GroupType, Unlock1, UnlockNum1, CenterX, CenterY, Order\n";
  const int band = shape.open / 2 + (shape.side - shape.open) / 4;
  for (int plot = 1; plot <= kPlots; ++plot) {
    const int side = (plot - 1) / 2;
    const int along = (plot - 1) % 2 == 0 ? -shape.side / 4 : shape.side / 4;
    const Cell middle = side == 0   ? Cell{along, band}
                        : side == 1 ? Cell{band, along}
                        : side == 2 ? Cell{along, -band}
                                    : Cell{-band, along};
    const Vec3 centre = GlobalGrid::ConvertCellToWorld(middle);
    text +=
        Format("{0}, {1}, {2}, 1, 1005, 100000, {3}, {4}, {2}\n", kHome * 100 + plot, kHome, plot, centre.x, centre.y);
  }
  return text;
}

double PeakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

MemoryMoment Moment(std::string what) {
  MemoryMoment moment{.what = std::move(what), .peakMb = PeakMemoryMb()};
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (statm >> pages >> resident)
    moment.residentMb = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
  moment.heapMb = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
  return moment;
}

size_t SpriteCount() {
  const GameServer& server = GameServer::GetInstance();
  return server.spriteProxy ? server.spriteProxy->GetAllSprites().size() : 0;
}

std::vector<double> InMs(const std::vector<double>& seconds) {
  std::vector<double> ms;
  ms.reserve(seconds.size());
  for (double value : seconds) ms.push_back(value * 1000);
  return ms;
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The time that this thread has run: the moments while it waits for a core that other work holds are left out.
double ThreadCpuMs() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Options that play the game on the content packed beside the overlay, which this process only reads.
PlaytestOptions OnPacked(const std::filesystem::path& overlay) {
  const std::filesystem::path packed = PackedFolder(overlay);
  if (!std::filesystem::is_directory(packed)) throw Error(Format("{0} has not been packed", overlay.string()));
  platform::Files::SetContentFolder(packed);
  platform::AssetStore::Reset();
  return PlaytestOptions{};
}

// Starts a new account on the generated map, and puts the creatures on its free cells. Gives the sprites that were
// there before them. The creatures are asked for all at once and come together: one after another, each birth would
// take its own half second of the map's first two minutes, which the drags and the first auto-save's stretch need.
int Populate(Playtest& game, const MapShape& shape, const Kinds& kinds) {
  game.Start();
  const int before = static_cast<int>(SpriteCount());
  // A map laid out as copies of a smaller one's open middle puts each copy's share of the creatures where the smaller
  // map puts its own.
  const int tile = shape.tile > 0 ? shape.tile : shape.open;
  const int across = shape.open / tile;
  if (across * tile != shape.open || shape.creatures % (across * across) != 0)
    throw Error("the map's open middle does not hold whole copies of its layout and their creatures");
  const int each = shape.creatures / (across * across);
  const int blocks = tile / kSlots;
  std::vector<Ptr<BaseSpriteData>> asked;
  for (int i = 0; i < shape.creatures; ++i) {
    const int copy = i / each, inCopy = i % each;
    const int row = 1 + 4 * (inCopy / blocks);
    if (row >= tile) throw Error("the map has too few free cells for its creatures");
    const Cell cell =
        OpenCell(shape, copy / across * tile + row, copy % across * tile + (inCopy % blocks) * kSlots + kSlots - 1);
    const Ptr<BaseSpriteData> record = Make<CharacterSpriteData>();
    record->SetDataValue(kinds.creature, GlobalGrid::ConvertCellToWorld(cell), true);
    Notify(MSG_CREATE_SPRITE, record, nullptr);
    asked.push_back(record);
  }
  game.WaitUntil(
      "the creatures to be born",
      [&] {
        size_t living = 0;
        for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
          if (sprite->GetStateID() == SpriteStateConstants::StateID_Living &&
              std::ranges::find(asked, sprite->Record()) != asked.end())
            ++living;
        }
        return living == asked.size();
      },
      10);
  return before;
}

// Saves the whole map as the game does, and then writes its text as plainly as it can be written: a JSON value that
// holds it already is dumped and stored in one transaction of a database of its own.
void MeasureSaves(MapFigures& figures) {
  const Ptr<LevelPersistentController> save = GameServer::GetInstance().levelPersist->heroic();
  const std::string table = StorageManager::GetInstance().GetLevelTable(kHome);
  const Ptr<NVSObjectNode> root = StorageManager::GetInstance().GetNode(table);
  if (!save || !root) throw Error("the map has no save to measure");

  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  {
    SQLiteHelper plain(folder / "plain.db");
    plain.CreateTableIfNotExist("tables", "name TEXT PRIMARY KEY, json TEXT");
    for (int i = 0; i < kSaves; ++i) {
      auto start = std::chrono::steady_clock::now();
      save->SyncData();
      if (!NVStorage::ForceSaveTables({table})) throw Error("the map could not be saved");
      figures.fullSaveMs.push_back(MsSince(start));

      const nlohmann::ordered_json value = nlohmann::ordered_json::parse(NVSJSON::Serialize(*root));
      start = std::chrono::steady_clock::now();
      const std::string text = value.dump();
      plain.ExecuteInTransaction([&] { plain.InsertOrReplaceCol("tables", {{"name", table}, {"json", text}}); });
      figures.plainSaveMs.push_back(MsSince(start));
    }
  }
  std::filesystem::remove_all(folder);
}

// Hears from the game's log when the map opens, and then calls `then`, if it is given.
class MapOpening : public Object {
 public:
  explicit MapOpening(std::function<void()> then = {}) : then(std::move(then)) {
    platform::Log::OnEntry().Add({this, [this](const platform::LogEntry& entry) {
                                    if (at || entry.message != Format("level {0} is open", kHome)) return;
                                    at = platform::Clock::RealTimeSinceStartup();
                                    if (this->then) this->then();
                                  }});
  }

  std::optional<double> at;  // on the game's clock

 private:
  std::function<void()> then;
};

#ifdef FERN_BENCH_CALLGRIND
// Ends each of that many frames with a dump of what it counted.
Routine DumpFrames(int count) {
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
  for (int frame = 0; frame < count; ++frame) {
    co_await NextFrame();
    const std::string name = Format("opening frame {0}", frame);
    CALLGRIND_DUMP_STATS_AT(name.c_str());
  }
  CALLGRIND_STOP_INSTRUMENTATION;
}
#endif

}  // namespace

// Merges raise the home level and finish tasks, the first of a kind on the map is a new find for the book, and a new
// home level may bring a customer's new recipe or an offer pack; a player closes the popups that say so before going
// on: a finished task's popup pays when tapped, which may raise the level again, and the new task's flies it into the
// column; an offer is closed, and one offered only once is given up.
void ClosePopups(Playtest& game) {
  const UIManager& views = UIManager::GetInstance();
  const std::pair<const char*, const char*> popups[] = {{UIDefine::UIPureTextPopUpView, "Panel/BtnGroup/btn_OK"},
                                                        {UIDefine::UILevelUpView, "Panel"},
                                                        {UIDefine::UINewHomeCompleteTaskView, "BG"},
                                                        {UIDefine::UINewHomeCreateTaskView, "BG"},
                                                        {UIDefine::UISystemOpenIconFlyView, "BG"},
                                                        {UIDefine::UIIllustrationPopUpNewOneView, "Panel"},
                                                        {UIDefine::UINewRecipeView, "BG"},
                                                        {UIDefine::UITriggerPackView, "Panel/btn_Close"},
                                                        {UIDefine::UITriggerPackRefusePopUpView, "Panel/btn_OK"},
                                                        {UIDefine::UIPiggyBankPackView, "Panel/btn_Close"},
                                                        {UIDefine::UIThreeDaysValuePackView, "Panel/btn_Close"},
                                                        {UIDefine::UIBuyThreeGetOneFreePackView, "Panel/btn_Close"},
                                                        {UIDefine::UIPermanentThreePacksView, "Panel/btn_Close"},
                                                        {UIDefine::UISpecialOfferView, "Panel/btn_Close"}};
  // Two may be open at once, one over the other: the player closes the one on top, whose button a tap reaches.
  const auto closeTopmost = [&] {
    std::string blocked;
    for (const auto& [view, button] : popups) {
      if (!views.PanelIsOpen(view)) continue;
      try {
        game.Tap(Format("{0}/{1}", view, button));
        return;
      } catch (const Error& error) {
        if (std::string_view(error.what()).find("a tap would land on") == std::string_view::npos) throw;
        blocked += Format("\n{0}", error.what());
      }
    }
    if (!blocked.empty()) throw Error("no open popup's button can be reached by a tap:" + blocked);
  };
  bool closed = false;
  for (int tries = 0; tries < 20; ++tries) {
    const bool anyOpen = std::ranges::any_of(popups, [&](const auto& popup) { return views.PanelIsOpen(popup.first); });
    if (!anyOpen) {
      if (!std::exchange(closed, false)) return;
      game.Wait(1.5f);  // what a tapped popup pays flies to its bar first, and may bring the next popup
      continue;
    }
    game.Wait(0.5f);
    closeTopmost();
    closed = true;
  }
}

Kinds SurveyKinds() {
  PlaytestOptions options;
  options.offline = true;
  Playtest game(options);
  game.Start();
  Kinds kinds;
  for (const std::string& id : TableDatas::GetIds("table_article")) {
    if (Field("table_article", id, "SizeWidth", 1) != 1 || Field("table_article", id, "SizeHeight", 1) != 1) continue;
    if ((LongField("table_sprite", id, "Type") & GameConstants::GAMEOBJECT_SPRITE_ARTICLE) == 0) continue;
    const int chain = Field("table_merge", id, "ChainGroupID", -1);
    const std::string next = ToText(ParseInt(id) + 1);
    if (chain > 0 && TableDatas::HasId("table_merge", ParseInt(next)) &&
        Field("table_merge", next, "ChainGroupID", -1) == chain) {
      kinds.merging.push_back(ParseInt(id));
    } else if (LongField("table_article", id, "ArticleFunction") != 0) {
      kinds.others.push_back(ParseInt(id));
    }
  }
  for (const std::string& id : TableDatas::GetIds("table_sprite")) {
    if ((LongField("table_sprite", id, "Type") & GameConstants::GAMEOBJECT_SPRITE_BIOLOGY) != 0 &&
        TableDatas::HasId("table_creature", ParseInt(id))) {
      kinds.creature = ParseInt(id);
      break;
    }
  }
  game.Quit();
  if (kinds.merging.size() < 4) throw Error("the content has fewer than four articles that merge");
  if (kinds.creature == 0) throw Error("the content has no creature");
  return kinds;
}

std::map<int, int> ArticlesOfEachKind(const MapShape& shape, const Kinds& kinds) {
  std::map<int, int> counts;
  const int half = shape.side / 2;
  for (int y = -half; y < half; ++y)
    for (int x = -half; x < half; ++x)
      if (const int kind = KindOfCell(shape, kinds, {x, y})) ++counts[kind];
  return counts;
}

void WriteMap(const std::filesystem::path& overlay, const MapShape& shape, const Kinds& kinds) {
  const auto write = [&](const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories((overlay / file).parent_path());
    if (!platform::Files::Write(overlay / file, text))
      throw Error(Format("cannot write {0}", (overlay / file).string()));
  };
  write(Format("levels/level{0}.level", kHome), LevelText(shape, kinds));
  write(Format("tables/table_level_cloudgroup/level{0}.csv", kHome), PlotRows(shape));
  // The bench measures the map: the task chain and the daily tasks, whose popups would come up as the home level
  // rises and cover the cells that it merges on, stay shut.
  write("tables/table_system_open/tasks.csv", "id,OpenExpression\n");
  write("tables/table_task_newhome/chain.csv", "id,TaskSw\n");
}

std::filesystem::path PackedFolder(const std::filesystem::path& overlay) {
  std::filesystem::path packed = overlay;
  packed += "-packed";
  return packed;
}

void PackOver(const std::filesystem::path& overlay) {
  const std::filesystem::path packed = PackedFolder(overlay);
  std::filesystem::remove_all(packed);
  const std::vector<std::string> faults = pack::PackOver(platform::Files::ContentFolder(), overlay, packed);
  if (!faults.empty()) throw Error(Join(faults, "\n"));
}

// Kept out of line so that a profiler can collect this call alone.
[[gnu::noinline]] void IdleFrames(Playtest& game, int frames) { game.Frames(frames); }

void ProfileMap(const std::filesystem::path& overlay, const MapShape& shape, const Kinds& kinds, int frames) {
  PlaytestOptions options = OnPacked(overlay);
  options.offline = true;
  Playtest game(options);
  Populate(game, shape, kinds);
  game.Wait(kSettleSeconds);
  IdleFrames(game, frames);
  game.Quit();
}

namespace {

// What MeasureMap plays before its saves: the map filled and settled, its new finds closed, a stretch of idle frames
// and then the drags, each merging a third article into a pair. The frames' times go to `seconds`, if it is given,
// from the idle stretch on; the two stretches' are handed back.
struct PlayedBeforeTheSaves {
  int articles = 0;
  int creatures = 0;
  int merges = 0;
  std::vector<double> idleSeconds;
  std::vector<double> busySeconds;
};

PlayedBeforeTheSaves PlayUpToTheSaves(Playtest& game, const MapShape& shape, const Kinds& kinds,
                                      std::vector<double>* seconds) {
  PlayedBeforeTheSaves played;
  played.articles = Populate(game, shape, kinds);
  played.creatures = static_cast<int>(SpriteCount()) - played.articles;
  game.Wait(kSettleSeconds);
  ClosePopups(game);  // the articles that were put on the map are new finds

  game.frameSeconds = seconds;
  game.Wait(kIdleSeconds);
  if (seconds) played.idleSeconds = std::exchange(*seconds, {});

  // A third article from two rows away is dropped on a pair of its kind.
  const int blocks = shape.open / kSlots;
  const size_t before = SpriteCount();
  int drags = 0;
  for (int row = 0; row + 2 < shape.open && drags < kDrags; row += 4) {
    for (int block = 0; block + 1 < blocks && drags < kDrags; ++block, ++drags) {
      game.Drag(OpenCell(shape, row + 2, (block + 1) * kSlots), OpenCell(shape, row, (block + 1) * kSlots));
      ClosePopups(game);
    }
  }
  game.Wait(1);
  if (seconds) played.busySeconds = std::exchange(*seconds, {});
  played.merges = static_cast<int>((before - std::min(before, SpriteCount())) / 2);
  return played;
}

}  // namespace

MapFigures MeasureMap(const std::filesystem::path& overlay, const MapShape& shape, const Kinds& kinds,
                      const std::filesystem::path& dataFolder) {
  PlaytestOptions options = OnPacked(overlay);
  options.dataFolder = dataFolder;
  options.offline = true;
  Playtest game(options);
  const MapOpening opening;
  MapFigures figures;
  std::vector<double> seconds;
  PlayedBeforeTheSaves played = PlayUpToTheSaves(game, shape, kinds, &seconds);
  figures.articles = played.articles;
  figures.creatures = played.creatures;
  figures.merges = played.merges;
  figures.idleMs = InMs(played.idleSeconds);
  figures.busyMs = InMs(played.busySeconds);

  // Each stretch holds one auto-save, the map's first and then its second.
  if (!opening.at || platform::Clock::RealTimeSinceStartup() >= *opening.at + kSaveIntervalSeconds) {
    throw Error("the map was played past its first auto-save before the saves were measured");
  }
  game.Wait(kSaveIntervalSeconds);
  figures.savingMs = InMs(std::exchange(seconds, {}));
  // The first save of the generated map makes every node of its table; a map played that long has been saved before.
  game.Wait(kSaveIntervalSeconds);
  figures.savingAgainMs = InMs(std::exchange(seconds, {}));
  game.frameSeconds = nullptr;
  figures.peakMemoryMb = PeakMemoryMb();
  MeasureSaves(figures);
  game.Quit();
  return figures;
}

std::vector<MemoryMoment> ProfileMemory(const std::filesystem::path& overlay, const MapShape& shape,
                                        const Kinds& kinds) {
  std::vector<MemoryMoment> moments = {Moment("before the game")};
  PlaytestOptions options = OnPacked(overlay);
  options.offline = true;
  Playtest game(options);
  moments.push_back(Moment("content laid over, game made"));
  const MapOpening opening;
  game.RunToState(GameConstants::GAME_STATE_LOGIN);
  moments.push_back(Moment("at the sign-in"));
  Populate(game, shape, kinds);
  moments.push_back(Moment("map open and creatures born"));
  game.Wait(kSettleSeconds);
  ClosePopups(game);
  game.Wait(kIdleSeconds);
  moments.push_back(Moment("settled and idle"));
  if (!opening.at) throw Error("the map never said that it was open");
  game.Wait(static_cast<float>(*opening.at + kSaveIntervalSeconds - platform::Clock::RealTimeSinceStartup()) + 5);
  moments.push_back(Moment("after the first auto-save"));
  game.Wait(kSaveIntervalSeconds);
  moments.push_back(Moment("after the second auto-save"));
  game.Quit();
  return moments;
}

IdleTurns MeasureIdleTurns(const std::filesystem::path& overlay, const MapShape& shape, const Kinds& kinds,
                           int frames) {
  PlaytestOptions options = OnPacked(overlay);
  options.offline = true;
  Playtest game(options);
  const MapOpening opening;
  Populate(game, shape, kinds);
  game.Wait(kSettleSeconds);
  std::cout << kReadyLine << std::endl;

  IdleTurns turns;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line != kGoLine) continue;
    std::vector<double>& cpu = turns.cpuMs.emplace_back();
    std::vector<double>& wall = turns.wallMs.emplace_back();
    for (int frame = 0; frame < frames; ++frame) {
      const double cpuStart = ThreadCpuMs();
      const auto wallStart = std::chrono::steady_clock::now();
      game.Frames(1);
      wall.push_back(MsSince(wallStart));
      cpu.push_back(ThreadCpuMs() - cpuStart);
    }
    std::cout << kDoneLine << std::endl;
  }
  // An auto-save's frames would be counted as idle ones.
  if (!opening.at || platform::Clock::RealTimeSinceStartup() >= *opening.at + kSaveIntervalSeconds) {
    throw Error("the map was played past its first auto-save while its idle frames were measured");
  }
  game.Quit();
  return turns;
}

std::vector<double> MeasureRestart(const std::filesystem::path& overlay, const std::filesystem::path& dataFolder) {
  PlaytestOptions options = OnPacked(overlay);
  options.dataFolder = dataFolder;
  options.offline = true;
  Playtest game(options);
  const MapOpening opening;
  game.Start();
  if (!opening.at) throw Error("the map never said that it was open");
  std::vector<double> seconds;
  game.frameSeconds = &seconds;
  game.Wait(kSaveIntervalSeconds + 5);
  game.frameSeconds = nullptr;
  game.Quit();
  return InMs(seconds);
}

DrawFigures MeasureDrawing(const std::filesystem::path& overlay, const MapShape& shape, const Kinds& kinds) {
  PlaytestOptions options = OnPacked(overlay);
  options.offline = true;
  Playtest game(options);
  Populate(game, shape, kinds);
  game.Wait(kSettleSeconds);

  DrawFigures figures;
  {
    platform::Window window(
        {"", static_cast<int>(platform::Screen::Width()), platform::Screen::Height(), /*offscreen=*/true});
    for (int frame = 0; frame < kWarmFrames + kDrawnFrames; ++frame) {
      game.Frames(1);
      const platform::Window::DrawTimes times = window.MeasureDraw();
      if (frame < kWarmFrames) continue;
      figures.frameMs.push_back(times.frame * 1000);
      figures.oneCallMs.push_back(times.oneCall * 1000);
    }
  }
  game.Quit();
  return figures;
}

void ProfileSaves(const std::filesystem::path& overlay, const MapShape& shape, const Kinds& kinds,
                  const SavesProfile& profile) {
#ifndef FERN_BENCH_CALLGRIND
  (void)overlay, (void)shape, (void)kinds, (void)profile;
  throw Error("the bench was built without callgrind's header");
#else
  PlaytestOptions options = OnPacked(overlay);
  options.dataFolder = profile.dataFolder;
  options.offline = true;
  Playtest game(options);
  Object counting;
  const MapOpening opened([&] {
    if (profile.opening > 0) StartRoutine(&counting, DumpFrames(profile.opening));
  });
  if (profile.restarted) {
    game.Start();
  } else {
    PlayUpToTheSaves(game, shape, kinds, nullptr);
  }
  if (!opened.at) throw Error("the map never said that it was open");

  const double frame = 1.0 / 30;
  for (int save = 1; save <= (profile.restarted ? 1 : 2); ++save) {
    const double moment = *opened.at + save * kSaveIntervalSeconds;
    const auto framesTo = [&] {
      return static_cast<int>(std::lround((moment - platform::Clock::RealTimeSinceStartup()) / frame));
    };
    if (framesTo() <= profile.before)
      throw Error("the map took too long to fill for the first auto-save to be profiled");
    game.Frames(framesTo() - profile.before);
    CALLGRIND_START_INSTRUMENTATION;
    for (int offset = -profile.before; offset <= profile.after; ++offset) {
      CALLGRIND_ZERO_STATS;
      game.Frames(1);
      const std::string name = Format("save {0} frame {1}", save, offset);
      CALLGRIND_DUMP_STATS_AT(name.c_str());
    }
    CALLGRIND_STOP_INSTRUMENTATION;
  }
  game.Quit();
#endif
}

}  // namespace fern::bench
