// Measures the release game: logic time of a frame on a large generated home map and on one a quarter its size, frames
// while articles are dragged and merged, the longest frame over an auto-save, peak memory, and how long a returning
// player waits for the map; and, each against the plainest way of doing the same work in the same process, drawing a
// frame of that map and saving it whole. Each measurement runs in a process of its own; the figures go to a table and a
// JSON file.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "base/errors.h"
#include "base/format.h"
#include "bench/bench_map.h"
#include "bench/bench_stores.h"
#include "bench/bench_travel.h"
#include "bench/child_process.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"

namespace {

using fern::bench::Kinds;
using fern::bench::MapFigures;
using fern::bench::MapShape;
using Json = nlohmann::ordered_json;

// The quarter map has a fourth of the large one in each respect: 900 cells against 3600, an open
// middle of 625 against 2500, and 25 creatures against 100.
constexpr MapShape kLarge{.side = 60, .open = 50, .creatures = 100};
constexpr MapShape kQuarter{.side = 30, .open = 25, .creatures = 25};
// The large map that the growth is measured on: the large map's size, with its open middle laid out as four copies of
// the quarter map's, so that the two hold the same kinds of article and the same creatures, each at the same density,
// and their ratio measures the size alone. The large map of the other figures reaches further kinds, with behaviour
// of their own, that the quarter map has no room for.
constexpr MapShape kFourQuarters{.side = 60, .open = 50, .creatures = 100, .tile = kQuarter.open};

// Sorts its own copy, so the caller's order of frames or runs survives. The index is the fraction
// of the count, rounded down and held to the last element: of 31 values, 0.5 takes index 15, the
// middle one, 0.1 takes index 3 and 0.9 index 27. There is no interpolation, so the result is a
// value that was measured; of an even count, 0.5 takes the upper of the two middle values. An
// empty list gives 0, which the ratios in MeasureAll rely on.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
  return values[index];
}

double Median(const std::vector<double>& values) { return Percentile(values, 0.5); }

double Largest(const std::vector<double>& values) { return values.empty() ? 0 : *std::ranges::max_element(values); }

// Children hand their figures over in files, because their standard output is passed on to the
// user's. A missing file is reported by name; malformed JSON throws from the parser.
Json ReadJson(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw fern::Error("a measurement wrote no figures: " + file.string());
  return Json::parse(stream);
}

// A bare file name has no parent path, so there is no folder to make for it.
void WriteJson(const std::filesystem::path& file, const Json& json) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << json.dump(2) << '\n';
}

// Turns a child's failure into an exception, which ends the whole run by way of the handler in
// main. The child has by then printed its own error to the standard error stream, which both
// processes share.
void Must(const fern::bench::ChildRun& run, std::string_view what) {
  if (!run.succeeded) throw fern::Error(fern::Format("measuring {0} failed", what));
}

// What a child does.

int Survey(const std::filesystem::path& out) {
  const Kinds kinds = fern::bench::SurveyKinds();
  WriteJson(out, Json{{"merging", kinds.merging}, {"others", kinds.others}, {"creature", kinds.creature}});
  return EXIT_SUCCESS;
}

// Reads back the three keys that Survey writes, so the two must change together. A missing key
// throws.
Kinds KindsFrom(const Json& json) {
  return Kinds{json.at("merging").get<std::vector<int>>(), json.at("others").get<std::vector<int>>(),
               json.at("creature").get<int>()};
}

int MeasureMap(const std::filesystem::path& overlay, const std::filesystem::path& kindsFile, const MapShape& shape,
               const std::filesystem::path& dataFolder, const std::filesystem::path& out) {
  // The surveyed kinds come from the file, so that this process does not survey the content again
  // and play on top of what that leaves in memory, which is itself one of the figures.
  const MapFigures figures = fern::bench::MeasureMap(overlay, shape, KindsFrom(ReadJson(kindsFile)), dataFolder);
  // MeasureAll looks these keys up by name with at(), which throws on a missing one, so a renamed
  // key must be renamed there too.
  WriteJson(out, Json{{"idle_ms", figures.idleMs},
                      {"busy_ms", figures.busyMs},
                      {"saving_ms", figures.savingMs},
                      {"saving_again_ms", figures.savingAgainMs},
                      {"full_save_ms", figures.fullSaveMs},
                      {"plain_save_ms", figures.plainSaveMs},
                      {"peak_mb", figures.peakMemoryMb},
                      {"articles", figures.articles},
                      {"creatures", figures.creatures},
                      {"merges", figures.merges}});
  return EXIT_SUCCESS;
}

int MeasureIdleTurns(const std::filesystem::path& overlay, const std::filesystem::path& kindsFile,
                     const MapShape& shape, int frames, const std::filesystem::path& out) {
  const fern::bench::IdleTurns turns =
      fern::bench::MeasureIdleTurns(overlay, shape, KindsFrom(ReadJson(kindsFile)), frames);
  // Each key holds a list of turns, each of them a list of frame times. It is written after all
  // the turns are over, which is why the parent lets the child end before it reads the file.
  WriteJson(out, Json{{"cpu_ms", turns.cpuMs}, {"wall_ms", turns.wallMs}});
  return EXIT_SUCCESS;
}

int MeasureDrawing(const std::filesystem::path& overlay, const std::filesystem::path& kindsFile, const MapShape& shape,
                   const std::filesystem::path& out) {
  const fern::bench::DrawFigures figures = fern::bench::MeasureDrawing(overlay, shape, KindsFrom(ReadJson(kindsFile)));
  WriteJson(out, Json{{"frame_ms", figures.frameMs}, {"one_call_ms", figures.oneCallMs}});
  return EXIT_SUCCESS;
}

int MeasureRestart(const std::filesystem::path& overlay, const std::filesystem::path& dataFolder,
                   const std::filesystem::path& out) {
  WriteJson(out, Json{{"saving_ms", fern::bench::MeasureRestart(overlay, dataFolder)}});
  return EXIT_SUCCESS;
}

Json LegJson(const fern::bench::Leg& leg) {
  return Json{{"wait_s", leg.waitS}, {"work_s", leg.workS}, {"frames", leg.frames}};
}

int MeasureTravel(const std::filesystem::path& overlay, const std::filesystem::path& dataFolder, int trips,
                  const std::filesystem::path& out) {
  const fern::bench::TravelFigures figures = fern::bench::MeasureMapChange(overlay, dataFolder, trips);
  // Explicit arrays, so that a run without further trips writes empty lists and not null. The two
  // lists are matched by index later: entry 2 of one and entry 2 of the other make one round trip.
  Json there = Json::array(), back = Json::array();
  for (const fern::bench::Leg& leg : figures.there) there.push_back(LegJson(leg));
  for (const fern::bench::Leg& leg : figures.back) back.push_back(LegJson(leg));
  WriteJson(out, Json{{"first_there", LegJson(figures.firstThere)},
                      {"first_back", LegJson(figures.firstBack)},
                      {"there", there},
                      {"back", back},
                      {"period_s", figures.periodS}});
  return EXIT_SUCCESS;
}

int Fill(const std::filesystem::path& overlay, const std::filesystem::path& dataFolder,
         const std::filesystem::path& out) {
  const fern::bench::StoresFilled filled = fern::bench::FillStores(overlay, dataFolder);
  // Keyed by the store's name, in the order in which the stores were reported, since the JSON type
  // keeps insertion order.
  Json stores = Json::object();
  for (const fern::bench::StoreSize& store : filled.stores) stores[store.name] = store.bytes;
  WriteJson(
      out,
      Json{{"done", filled.done}, {"missed", filled.missed}, {"stores", stores}, {"archive_mb", filled.archiveMb}});
  return EXIT_SUCCESS;
}

// A returning player: the data folder holds an account that has been on the map before. Offline, or with the services
// at that address.
int StartUp(const std::filesystem::path& dataFolder, const std::string& servicesUrl) {
  fern::PlaytestOptions options;
  options.dataFolder = dataFolder;
  options.servicesUrl = servicesUrl;
  // An empty address is what makes the start offline, so the caller chooses between the two by
  // passing --services or leaving it out.
  options.offline = servicesUrl.empty();
  fern::Playtest game(options);
  game.Start();
  // The flush matters: standard output is a pipe here and would be buffered in full, so a plain
  // newline would reach the parent only at exit and the time would include quitting.
  std::cout << fern::bench::kReadyLine << std::endl;
  // Quitting comes after the ready line and is not timed, but a failure in it still fails the run
  // through the exit code.
  game.Quit();
  return EXIT_SUCCESS;
}

// What the parent does.

std::vector<std::string> MapArguments(const std::filesystem::path& overlay, const std::filesystem::path& kindsFile,
                                      const MapShape& shape) {
  // The child rebuilds the same shape from these options, so a new field of the shape that affects
  // the map needs an entry here and an option in main.
  return {"--overlay",   overlay.string(),
          "--kinds",     kindsFile.string(),
          "--side",      std::to_string(shape.side),
          "--open",      std::to_string(shape.open),
          "--creatures", std::to_string(shape.creatures),
          "--tile",      std::to_string(shape.tile)};
}

// How the large map's tick grows over the quarter map's. Each map is played by a process of its own, and the two take
// turns: each turn plays kTurnFrames idle frames of one map, and the next as many of the other, so that the two are
// timed a moment apart, under the same load of the machine; which of the two goes first alternates from pair to pair.
// A frame is timed by how long the game's thread ran for it, so that the moments when the machine gives the core to
// other work are not counted as the game's; a frame's wall-clock time is kept for comparison. Each pair of turns gives
// a ratio of the two maps' median frames, and the growth is the median of those ratios.
constexpr int kTurnPairs = 31;
// Like the pairs of turns, the trips and starts are odd in number, so the median is the true
// middle one: index 3 of 7 trips and index 2 of 5 starts.
constexpr int kTrips = 7;
constexpr int kStarts = 5;
// Handed to both children, so that their turns are equally long. Over 31 pairs that makes 1860
// frames for each map.
constexpr int kTurnFrames = 60;

// The ratios and the pooled frame times answer different questions: a ratio compares two turns
// played next to each other, while the pools mix the frames of the whole run. The headline growth
// comes from the ratios.
struct Growth {
  std::vector<double> ratios;      // of the time that the game's thread ran, one for each pair of turns
  std::vector<double> wallRatios;  // of the time that passed
  std::vector<double> largeMs, quarterMs, largeWallMs, quarterWallMs;  // every frame
};

// Plays the two growth maps in two children that stay alive side by side, then compares their
// figures turn by turn. Both maps must have been written and packed into the work folder
// beforehand. If anything throws on the way, the unique pointers still end the children.
Growth MeasureGrowth(const std::filesystem::path& work, const std::filesystem::path& kindsFile) {
  // One name serves for both the map's folder and its figures: "quarter" is played from the folder
  // quarter and written to quarter-turns.json.
  const auto file = [&](std::string_view name) { return work / (std::string(name) + "-turns.json"); };
  const auto start = [&](std::string_view name, const MapShape& shape) {
    std::vector<std::string> arguments = {"--turns", file(name).string(), "--turn-frames", std::to_string(kTurnFrames)};
    std::ranges::copy(MapArguments(work / std::string(name), kindsFile, shape), std::back_inserter(arguments));
    return std::make_unique<fern::bench::ChildSession>(arguments);
  };
  const auto large = start("four-quarters", kFourQuarters);
  const auto quarter = start("quarter", kQuarter);
  // Both maps must be open before the first turn, or one child would be loading while the other is
  // timed.
  if (!large->AwaitLine(fern::bench::kReadyLine) || !quarter->AwaitLine(fern::bench::kReadyLine))
    throw fern::Error("measuring the growth of the tick failed to open the maps");
  for (int pair = 0; pair < kTurnPairs; ++pair) {
    // Pair 0 plays large then quarter, pair 1 quarter then large, and so on, so a steady drift in
    // the machine's speed does not always favour the same map. Over 31 pairs the large map goes
    // first 16 times.
    for (fern::bench::ChildSession* map :
         pair % 2 == 0 ? std::array{large.get(), quarter.get()} : std::array{quarter.get(), large.get()}) {
      map->Say(fern::bench::kGoLine);
      // Waiting here before the next go keeps the turns from overlapping: one child plays while
      // the other waits on its input.
      if (!map->AwaitLine(fern::bench::kDoneLine)) throw fern::Error("measuring the growth of the tick failed");
    }
  }
  // Ending the children comes before reading, since each writes its file after its last turn.
  if (!large->Finish() || !quarter->Finish()) throw fern::Error("measuring the growth of the tick failed");

  using Turns = std::vector<std::vector<double>>;
  const Json largeTurns = ReadJson(file("four-quarters"));
  const Json quarterTurns = ReadJson(file("quarter"));
  Growth growth;
  const auto compare = [&](const char* key, std::vector<double>& ratios, std::vector<double>& largeMs,
                           std::vector<double>& quarterMs) {
    const auto over = largeTurns.at(key).get<Turns>();
    const auto under = quarterTurns.at(key).get<Turns>();
    // The children are not told how many turns to expect, so the count is checked here. The loop
    // below matches turns by index, and a lost one would pair turns that were not played next to
    // each other.
    if (over.size() != kTurnPairs || under.size() != kTurnPairs)
      throw fern::Error("measuring the growth of the tick lost turns");
    for (int pair = 0; pair < kTurnPairs; ++pair) {
      // A quarter turn whose median is 0 gives no ratio, so there may be fewer ratios than pairs.
      // With medians of 0.6 ms over 0.2 ms, the pair adds a ratio of 3. The frames go into the
      // pools either way.
      if (Median(under[pair]) > 0) ratios.push_back(Median(over[pair]) / Median(under[pair]));
      std::ranges::copy(over[pair], std::back_inserter(largeMs));
      std::ranges::copy(under[pair], std::back_inserter(quarterMs));
    }
  };
  compare("cpu_ms", growth.ratios, growth.largeMs, growth.quarterMs);
  compare("wall_ms", growth.wallRatios, growth.largeWallMs, growth.quarterWallMs);
  return growth;
}

// One line of the table and one key of the JSON file. Without a measured value the table shows a
// dash and no verdict, and the JSON holds null.
struct Row {
  std::string key;
  std::optional<double> measured;
  double goal;
  std::string what;
};

// Packs the standard content with the overlay laid over it, in a process of its own, where no process of this run has
// packed it yet: the content may have changed since a kept folder was packed.
void Pack(const std::filesystem::path& overlay) {
  // Lives as long as the process, so a map that is measured in several roles, as the large one is,
  // gets packed once in a run. The path is noted only after the child has succeeded.
  static std::vector<std::filesystem::path> packed;
  if (std::ranges::find(packed, overlay) != packed.end()) return;
  Must(fern::bench::RunAgain({"--pack", overlay.string()}), "the packing of " + overlay.filename().string());
  packed.push_back(overlay);
}

// For a folder kept by an earlier run, where it has not been packed yet.
void PackIfNeeded(const std::filesystem::path& overlay) {
  // Goes by the presence of the packed folder alone, unlike Pack, which renews it once in each
  // run.
  if (!std::filesystem::is_directory(fern::bench::PackedFolder(overlay))) Pack(overlay);
}

// Writes the two maps and what they are made of into a folder, as a run with --keep would leave them, without
// measuring anything: for the profilers, which play a kept folder.
void WriteMaps(const std::filesystem::path& work) {
  std::filesystem::create_directories(work);
  const std::filesystem::path kindsFile = work / "kinds.json";
  Must(fern::bench::RunAgain({"--survey", kindsFile.string()}), "the content");
  const Kinds kinds = KindsFrom(ReadJson(kindsFile));
  for (const auto& [name, shape] :
       {std::pair{"large", kLarge}, std::pair{"quarter", kQuarter}, std::pair{"four-quarters", kFourQuarters}}) {
    // Removed first, so that no file of an earlier map stays among the new ones. A full
    // measurement, by contrast, plays a map that it finds in the folder.
    std::filesystem::remove_all(work / name);
    fern::bench::WriteMap(work / name, shape, kinds);
    Pack(work / name);
  }
}

Json MeasureAll(const std::filesystem::path& work) {
  const std::filesystem::path kindsFile = work / "kinds.json";
  Must(fern::bench::RunAgain({"--survey", kindsFile.string()}), "the content");
  const Kinds kinds = KindsFrom(ReadJson(kindsFile));

  const auto measure = [&](std::string_view role, const MapShape& shape, std::string_view name,
                           const std::vector<std::string>& more = {}) {
    const std::filesystem::path overlay = work / std::string(name);
    // The role less its first dash becomes part of the file name, so the roles played on one map
    // do not overwrite each other: --map on large writes large-map.json, and --draw writes
    // large-draw.json.
    const std::filesystem::path out = work / (std::string(name) + std::string(role.substr(1)) + ".json");
    // A map already in a kept folder is used as it stands, even if the shape constants have
    // changed since. Remove the folder, or run with --maps, to have it written anew.
    if (!std::filesystem::exists(overlay)) fern::bench::WriteMap(overlay, shape, kinds);
    Pack(overlay);
    std::vector<std::string> arguments = {std::string(role), out.string()};
    std::ranges::copy(MapArguments(overlay, kindsFile, shape), std::back_inserter(arguments));
    std::ranges::copy(more, std::back_inserter(arguments));
    Must(fern::bench::RunAgain(arguments), name);
    return ReadJson(out);
  };
  std::cout << "Measuring the large map…" << std::endl;
  const std::filesystem::path archive = work / "large-archive";
  // Emptied, so that the first play starts without an archive even in a kept folder.
  std::filesystem::remove_all(archive);
  std::filesystem::create_directories(archive);
  const Json large = measure("--map", kLarge, "large", {"--data", archive.string()});
  std::cout << "Measuring the large map after a restart…" << std::endl;
  // Must follow the play above and use the same data folder: it starts on the archive that the
  // play saved.
  const Json restarted = measure("--restarted", kLarge, "large", {"--data", archive.string()});
  std::cout << "Measuring the large map and the quarter map by turns…" << std::endl;
  // MeasureGrowth writes no maps itself, so its two are made ready here. The quarter map is not
  // played in any other measurement.
  for (const auto& [name, shape] : {std::pair{"four-quarters", kFourQuarters}, std::pair{"quarter", kQuarter}}) {
    if (!std::filesystem::exists(work / name)) fern::bench::WriteMap(work / name, shape, kinds);
    Pack(work / name);
  }
  // Like with like: the pair's large map holds four of each article that the quarter map holds, and four times its
  // creatures.
  const std::map<int, int> quarterMix = fern::bench::ArticlesOfEachKind(kQuarter, kinds);
  // The check is exact equality, so it fails on a kind that only one map holds as well as on a
  // wrong count. If the quarter map has 3 of a kind, the other must have 12.
  std::map<int, int> fourTimes;
  for (const auto& [kind, count] : quarterMix) fourTimes[kind] = 4 * count;
  if (fern::bench::ArticlesOfEachKind(kFourQuarters, kinds) != fourTimes ||
      kFourQuarters.creatures != 4 * kQuarter.creatures)
    throw fern::Error("the large map of the growth pair does not hold four times the quarter map's mix");
  int quarterArticles = 0;
  for (const auto& [kind, count] : quarterMix) quarterArticles += count;
  const auto withFunctions = std::ranges::count_if(quarterMix, [&](const auto& entry) {
    return std::ranges::find(kinds.others, entry.first) != kinds.others.end();
  });
  const Growth growth = MeasureGrowth(work, kindsFile);
  std::cout << "Measuring the drawing of the large map…" << std::endl;
  const Json drawing = measure("--draw", kLarge, "large");

  std::cout << "Measuring start-up…" << std::endl;
  // Written on every run, also into a kept folder. It serves the filling of the stores and the
  // journey, while the timed starts run on the standard content.
  const std::filesystem::path islandOpen = work / "island-open";
  fern::bench::WriteIslandOpen(islandOpen);
  // Times the same player's start several times over, each in a new process. The data folder
  // carries over from run to run, so this is for a player who already has an account there.
  const auto starts = [&](const std::filesystem::path& player, const std::string& servicesUrl = {}) {
    std::vector<double> seconds;
    for (int run = 0; run < kStarts; ++run) {
      std::vector<std::string> arguments = {"--start", player.string()};
      if (!servicesUrl.empty()) arguments.insert(arguments.end(), {"--services", servicesUrl});
      const fern::bench::ChildRun start = fern::bench::RunAgain(arguments);
      Must(start, "start-up");
      // This is a real time and not the -1 of a child that never got there, since StartUp returns
      // success only after it has printed the ready line.
      seconds.push_back(start.secondsToReady);
    }
    return seconds;
  };
  const std::filesystem::path player = work / "player";
  std::filesystem::remove_all(player);
  std::filesystem::create_directories(player);
  // Not timed: it creates the account, so that the starts after it are those of a returning
  // player. These light starts get no address and so run offline.
  Must(fern::bench::RunAgain({"--start", player.string()}), "the first start");
  const std::vector<double> lightStartS = starts(player);
  std::cout << "Measuring start-up with every store full…" << std::endl;
  const std::filesystem::path seasoned = work / "seasoned";
  // A fresh folder, so that the stores hold what this run's filling put there and nothing from an
  // earlier run.
  std::filesystem::remove_all(seasoned);
  std::filesystem::create_directories(seasoned);
  const std::filesystem::path fillFile = work / "filled.json";
  Must(fern::bench::RunAgain(
           {"--fill", fillFile.string(), "--overlay", islandOpen.string(), "--data", seasoned.string()}),
       "filling the stores");
  const Json filled = ReadJson(fillFile);
  // Started on the standard content alone: laying the overlay over it would be timed as the game's. The services that
  // filled the stores answer as a device's would, from a process of their own: this one.
  const std::vector<double> fullStartS = [&] {
    // Lives until the starts are over and ends with this lambda, before the map change is timed.
    const fern::bench::StandInsFor services(seasoned);
    return starts(seasoned, services.Url());
  }();

  std::cout << "Measuring the map change to the pets' island and back…" << std::endl;
  // A player of its own, new in each run, since the first visit to the island is reported apart
  // and must really be the first.
  const std::filesystem::path traveller = work / "traveller";
  std::filesystem::remove_all(traveller);
  std::filesystem::create_directories(traveller);
  const std::filesystem::path travelFile = work / "travel.json";
  Must(fern::bench::RunAgain({"--travel", travelFile.string(), "--overlay", islandOpen.string(), "--data",
                              traveller.string(), "--trips", std::to_string(kTrips)}),
       "the map change");
  const Json travel = ReadJson(travelFile);
  // A round trip is a way there and the way back after it.
  std::vector<double> tripWaitS, tripWorkS;
  // Sums the legs trip by trip, so the median is that of whole round trips. Medians of the two
  // directions added together could join the way there of one trip with the way back of another.
  for (size_t trip = 0; trip < travel.at("there").size(); ++trip) {
    const Json& there = travel.at("there").at(trip);
    const Json& back = travel.at("back").at(trip);
    tripWaitS.push_back(there.at("wait_s").get<double>() + back.at("wait_s").get<double>());
    tripWorkS.push_back(there.at("work_s").get<double>() + back.at("work_s").get<double>());
  }
  // The first trip stays out of the medians, because it alone includes making the island's map.
  const auto firstTrip = [&](const char* key) {
    return travel.at("first_there").at(key).get<double>() + travel.at("first_back").at(key).get<double>();
  };

  const auto values = [](const Json& json, const char* key) { return json.at(key).get<std::vector<double>>(); };
  const double tick = Median(values(large, "idle_ms"));
  // Yields nothing when the divisor is 0, which is also what the median of an empty list gives, so
  // a measurement without samples shows as a dash and not as a division by zero.
  const auto ratio = [](double over, double under) { return under > 0 ? std::optional(over / under) : std::nullopt; };
  // Each goal is an upper limit in the unit that the key ends in, or a plain ratio. The stalls
  // take the longest frame and not a median, since a single long frame is what is looked for. The
  // plain tick comes from the large map of the other figures, not from the one in the growth pair.
  const std::vector<Row> rows = {
      {"tick_ms", tick, 1, "median logic time of a frame on the large map"},
      {"tick_p99_ms", Percentile(values(large, "busy_ms"), 0.99), 4, "99th percentile while dragging and merging"},
      {"tick_growth", growth.ratios.empty() ? std::nullopt : std::optional(Median(growth.ratios)), 4,
       "over the map a quarter its size, with the same mix, the two timed by turns (see below)"},
      {"draw_ratio", ratio(Median(values(drawing, "frame_ms")), Median(values(drawing, "one_call_ms"))), 1.2,
       "drawing a frame, over its triangles in one call"},
      {"save_ratio", ratio(Median(values(large, "full_save_ms")), Median(values(large, "plain_save_ms"))), 1.2,
       "saving the map whole, over its JSON dumped and written at once"},
      {"save_stall_ms", Largest(values(large, "saving_ms")), 16,
       "longest frame over a stretch with the first auto-save"},
      {"save_stall_again_ms", Largest(values(large, "saving_again_ms")), 16, "the same, with the next auto-save"},
      {"save_stall_restart_ms", Largest(values(restarted, "saving_ms")), 16,
       "the same, with the first auto-save after a restart"},
      {"start_s", Median(fullStartS), 0.5, "process start to the island, returning player with every store full"},
      {"start_light_s", Median(lightStartS), 0.5, "the same, for a player who has been on the island once"},
      {"rss_mb", large.at("peak_mb").get<double>(), 120, "peak memory on the large map, no renderer"},
      {"map_change_s", Median(tripWaitS), 0.5,
       "new homeland to the pets' island and back from the chooser, as a player waits"},
      {"map_change_work_s", Median(tripWorkS), 0.5, "the same, the game's work alone, without the frames' pace"},
  };

  Json figures = Json::object();
  std::printf("\n%-21s %10s %8s  %s\n", "figure", "measured", "goal", "");
  for (const Row& row : rows) {
    figures[row.key] = row.measured ? Json(*row.measured) : Json(nullptr);
    // The dash stands unless a value overwrites it.
    char measured[32] = "-";
    if (row.measured) std::snprintf(measured, sizeof measured, "%.2f", *row.measured);
    // Compares the unrounded value, so a tick of 1.004 against a goal of 1 prints as 1.00 and
    // still reads "over". The verdict is for the reader: a figure over its goal does not change
    // the exit code.
    const char* verdict = !row.measured ? "" : *row.measured <= row.goal ? "ok  " : "over";
    std::printf("%-21s %10s %8g  %s %s\n", row.key.c_str(), measured, row.goal, verdict, row.what.c_str());
  }
  // Context for the rows above, taken from the play of the large map: 3600 cells, and the number
  // of idle frames behind the tick.
  figures["map"] = {{"cells", kLarge.side * kLarge.side},
                    {"sprites_at_start", large.at("articles")},
                    {"creatures", large.at("creatures")},
                    {"merges", large.at("merges")},
                    {"frames", values(large, "idle_ms").size()}};
  // The growth is the median of the pairs' ratios, so it need not equal large_tick_ms over
  // quarter_tick_ms, which are medians of the pooled frames. The wall_clock part repeats the same
  // figures by elapsed time; a wide gap between the two points to a machine busy with other work.
  figures["growth"] = {{"pairs_of_turns", kTurnPairs},
                       {"frames_a_turn", kTurnFrames},
                       {"ratio_p10", Percentile(growth.ratios, 0.1)},
                       {"ratio_p90", Percentile(growth.ratios, 0.9)},
                       {"large_tick_ms", Median(growth.largeMs)},
                       {"quarter_tick_ms", Median(growth.quarterMs)},
                       {"wall_clock",
                        {{"growth", Median(growth.wallRatios)},
                         {"ratio_p10", Percentile(growth.wallRatios, 0.1)},
                         {"ratio_p90", Percentile(growth.wallRatios, 0.9)},
                         {"large_tick_ms", Median(growth.largeWallMs)},
                         {"quarter_tick_ms", Median(growth.quarterWallMs)}}}};
  figures["draw_ms"] = {{"frame", Median(values(drawing, "frame_ms"))},
                        {"one_call", Median(values(drawing, "one_call_ms"))}};
  // The frame counts are those of the first trip after the island was made, so there has to be at
  // least one such trip. With seven trips, the 10th and 90th percentiles fall on indexes 0 and 6,
  // the shortest and the longest.
  figures["map_change"] = {{"round_trips", tripWaitS.size()},
                           {"frames_there", travel.at("there").at(0).at("frames")},
                           {"frames_back", travel.at("back").at(0).at("frames")},
                           {"frame_period_s", travel.at("period_s")},
                           {"first_trip", {{"wait_s", firstTrip("wait_s")}, {"work_s", firstTrip("work_s")}}},
                           {"wait_s_p10", Percentile(tripWaitS, 0.1)},
                           {"wait_s_p90", Percentile(tripWaitS, 0.9)},
                           {"work_s_p10", Percentile(tripWorkS, 0.1)},
                           {"work_s_p90", Percentile(tripWorkS, 0.9)}};
  // With five starts, the 10th and 90th percentiles are the fastest and the slowest run.
  figures["start"] = {{"runs", kStarts},
                      {"full_s_p10", Percentile(fullStartS, 0.1)},
                      {"full_s_p90", Percentile(fullStartS, 0.9)},
                      {"light_s_p10", Percentile(lightStartS, 0.1)},
                      {"light_s_p90", Percentile(lightStartS, 0.9)},
                      {"archive_mb", filled.at("archive_mb")},
                      {"stores", filled.at("done")},
                      {"missed", filled.at("missed")},
                      {"store_bytes", filled.at("stores")}};
  // The times behind save_ratio, since a ratio alone does not tell whether both ways became
  // slower.
  figures["save_ms"] = {{"full", Median(values(large, "full_save_ms"))},
                        {"plain", Median(values(large, "plain_save_ms"))}};
  // The conversions follow the argument types: %zu for the size of the mix and %td for the signed
  // count from count_if. Changing how either is computed may need another conversion.
  std::printf(
      "\ntick_growth: the quarter map is %d x %d, its %d x %d open middle holding %d articles of %zu kinds (%td of "
      "them with a function of their own) and %d creatures; the large map of this pair is %d x %d, and its open "
      "middle is four copies of the quarter's, with four of each article and %d creatures. (The large map of the "
      "other figures also holds further kinds, with behaviour of their own, that the quarter map has no room "
      "for.)\n",
      kQuarter.side, kQuarter.side, kQuarter.open, kQuarter.open, quarterArticles, quarterMix.size(), withFunctions,
      kQuarter.creatures, kFourQuarters.side, kFourQuarters.side, kFourQuarters.creatures);
  std::printf(
      "tick_growth: the two maps played by turns, %d pairs of %d idle frames, each frame timed by how long "
      "the game's thread ran. A pair's ratio of median frames spread from %.2f to %.2f (10th to 90th "
      "percentile); a frame took %.3f ms on the large map and %.3f ms on the quarter one. By the wall clock "
      "the growth was %.2f (%.3f ms over %.3f ms).\n",
      kTurnPairs, kTurnFrames, Percentile(growth.ratios, 0.1), Percentile(growth.ratios, 0.9), Median(growth.largeMs),
      Median(growth.quarterMs), Median(growth.wallRatios), Median(growth.largeWallMs), Median(growth.quarterWallMs));
  // The least time is the frames of both ways times the period, because a waited frame never lasts
  // less than one period. For example, 12 frames there and 13 back at 0.02 s each could not take
  // under 0.50 s, however little work they did.
  std::printf(
      "map_change: %zu round trips after the island's first visit, each way from the tap on the chooser's go until "
      "the other map's mode has loaded and its screen is open; %d frames there and %d back, so at one frame each "
      "period the trip can take no less than %.2f s. The first trip, which makes the island, took %.2f s (%.2f s "
      "of work).\n",
      tripWaitS.size(), travel.at("there").at(0).at("frames").get<int>(),
      travel.at("back").at(0).at("frames").get<int>(),
      (travel.at("there").at(0).at("frames").get<int>() + travel.at("back").at(0).at("frames").get<int>()) *
          travel.at("period_s").get<double>(),
      firstTrip("wait_s"), firstTrip("work_s"));
  std::printf("start_s: the median of %d starts of a returning player, with the services on, who before them", kStarts);
  // The list comes from the filling child itself, so the text keeps up with what that player
  // really did.
  for (const Json& done : filled.at("done")) std::printf(" %s;", done.get<std::string>().c_str());
  std::printf(" the data folder holds %.2f MB.\n", filled.at("archive_mb").get<double>());
  // Whatever the filling could not do is printed, because the start was then timed with less in
  // the stores than intended.
  for (const Json& missed : filled.at("missed"))
    std::printf("start_s: the filling player set out to do this and could not: %s.\n",
                missed.get<std::string>().c_str());
  std::printf("start_s: each store's tables in the archive, in bytes:");
  // Read as long long to match %lld on any platform.
  for (const auto& [store, bytes] : filled.at("stores").items())
    std::printf(" %s %lld;", store.c_str(), bytes.get<long long>());
  std::printf(" the services answered from the bench's own process.\n");
  std::printf("The large map: %d cells, %d sprites at the start, %d creatures put, %d merges while dragging.\n",
              kLarge.side * kLarge.side, large.at("articles").get<int>(), large.at("creatures").get<int>(),
              large.at("merges").get<int>());
  return figures;
}

}  // namespace

// One executable is both the bench and its children. Each role has an option that names its output
// file or folder, and the first one found set below decides what this process does; with none set,
// it is the parent and measures everything.
int main(int argc, char** argv) {
  CLI::App commandLine("Measures the release game on a large generated map.", "fernhollow-bench");
  std::filesystem::path jsonFile = "build/bench.json";
  commandLine.add_option("--json", jsonFile, "Where to write the figures")->type_name("FILE");
  std::filesystem::path keep;
  commandLine.add_option("--keep", keep, "Keep the generated maps and each run's figures there")->type_name("DIR");
  std::filesystem::path profile;
  commandLine
      .add_option("--profile", profile,
                  "Play the large map kept in DIR through its first two auto-saves, for valgrind --tool=callgrind "
                  "--instr-atstart=no: each frame near an auto-save is counted in a dump of its own")
      ->type_name("DIR");
  // The options write straight into these fields, and those not given keep the defaults that the
  // type sets.
  fern::bench::SavesProfile savesProfile;
  commandLine
      .add_option("--opening", savesProfile.opening,
                  "With --profile, the frames counted from the moment that the map opens")
      ->type_name("N");
  commandLine
      .add_option("--before", savesProfile.before,
                  "With --profile, the frames counted ahead of each auto-save's moment")
      ->type_name("N");
  commandLine.add_option("--after", savesProfile.after, "With --profile, the frames counted from it on")
      ->type_name("N");
  commandLine
      .add_option("--profile-data", savesProfile.dataFolder,
                  "With --profile, keep the archive in DIR; with --profile-restart, start again on the one kept there")
      ->type_name("DIR");
  commandLine.add_flag("--profile-restart", savesProfile.restarted,
                       "With --profile and --profile-data, count the first auto-save after a restart instead");
  std::filesystem::path maps;
  commandLine
      .add_option("--maps", maps,
                  "Only write the maps into DIR, as --keep leaves them, for --profile, --memory and --frames")
      ->type_name("DIR");
  std::filesystem::path memory;
  commandLine
      .add_option("--memory", memory,
                  "Play the large map kept in DIR as its memory is measured, and print what the process holds after "
                  "each step")
      ->type_name("DIR");

  // The roles of the processes that the bench starts.
  std::filesystem::path survey, map, draw, turns, overlay, kinds, start, restarted, data, travel, fill, pack;
  std::string services;
  // Filled from the child options that MapArguments writes; the profiling modes for kept maps use
  // kLarge instead.
  MapShape shape;
  // Zero frames means that --frames was not given, which is how --map tells measuring from
  // profiling.
  int frames = 0, turnFrames = 0, trips = 0;
  // An empty group hides an option from the help text; it can still be given by hand.
  commandLine.add_option("--survey", survey)->group("");
  commandLine.add_option("--map", map)->group("");
  commandLine.add_option("--draw", draw)->group("");
  commandLine.add_option("--turns", turns)->group("");
  commandLine.add_option("--turn-frames", turnFrames)->group("");
  commandLine.add_option("--overlay", overlay)->group("");
  commandLine.add_option("--kinds", kinds)->group("");
  commandLine.add_option("--side", shape.side)->group("");
  commandLine.add_option("--open", shape.open)->group("");
  commandLine.add_option("--creatures", shape.creatures)->group("");
  commandLine.add_option("--tile", shape.tile)->group("");
  commandLine.add_option("--start", start)->group("");
  commandLine.add_option("--services", services)->group("");
  commandLine.add_option("--restarted", restarted)->group("");
  commandLine.add_option("--data", data)->group("");
  commandLine.add_option("--travel", travel)->group("");
  commandLine.add_option("--trips", trips)->group("");
  commandLine.add_option("--fill", fill)->group("");
  commandLine.add_option("--pack", pack)->group("");
  commandLine
      .add_option(
          "--frames", frames,
          "With --map, --overlay and --kinds: play only this many idle frames, in fern::bench::IdleFrames, and "
          "write nothing. For a profiler, on a map kept with --keep, e.g. valgrind --tool=callgrind "
          "--cache-sim=yes --toggle-collect='*IdleFrames*' fernhollow-bench --map - --overlay DIR/large "
          "--kinds DIR/kinds.json --frames 300 (and --side 30 --open 25 --creatures 25 for DIR/quarter, --tile 25 for "
          "DIR/four-quarters)")
      ->type_name("N");
  // Returns from main by itself on a bad option or after printing the help.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    if (!survey.empty()) return Survey(survey);
    if (!pack.empty()) {
      fern::bench::PackOver(pack);
      return EXIT_SUCCESS;
    }
    // Must come before the plain --map below, which would otherwise take the profiler's call and
    // measure the map in full.
    if (!map.empty() && frames > 0) {
      // A profiler starts this process directly, without a parent that has packed the map.
      PackIfNeeded(overlay);
      fern::bench::ProfileMap(overlay, shape, KindsFrom(ReadJson(kinds)), frames);
      return EXIT_SUCCESS;
    }
    if (!map.empty()) return MeasureMap(overlay, kinds, shape, data, map);
    if (!restarted.empty()) return MeasureRestart(overlay, data, restarted);
    if (!turns.empty()) return MeasureIdleTurns(overlay, kinds, shape, turnFrames, turns);
    if (!draw.empty()) return MeasureDrawing(overlay, kinds, shape, draw);
    // The option's value is the player's data folder here, not an output file: the ready line is
    // this role's only result.
    if (!start.empty()) return StartUp(start, services);
    if (!fill.empty()) return Fill(overlay, data, fill);
    if (!travel.empty()) return MeasureTravel(overlay, data, trips, travel);
    if (!maps.empty()) {
      WriteMaps(maps);
      std::printf("The maps are in %s\n", maps.string().c_str());
      return EXIT_SUCCESS;
    }
    if (!memory.empty()) {
      // Expects a folder left by --keep or --maps, with the map under large and the surveyed kinds
      // beside it.
      PackIfNeeded(memory / "large");
      std::printf("%-32s %10s %8s %8s\n", "moment", "resident", "peak", "heap");
      for (const fern::bench::MemoryMoment& moment :
           fern::bench::ProfileMemory(memory / "large", kLarge, KindsFrom(ReadJson(memory / "kinds.json"))))
        std::printf("%-32s %10.1f %8.1f %8.1f\n", moment.what.c_str(), moment.residentMb, moment.peakMb, moment.heapMb);
      return EXIT_SUCCESS;
    }
    if (!profile.empty()) {
      PackIfNeeded(profile / "large");
      // Without a data folder there is no archive from an earlier run to start on, so this is
      // refused before anything is played.
      if (savesProfile.restarted && savesProfile.dataFolder.empty())
        throw fern::Error("--profile-restart starts again on the archive in --profile-data");
      fern::bench::ProfileSaves(profile / "large", kLarge, KindsFrom(ReadJson(profile / "kinds.json")), savesProfile);
      return EXIT_SUCCESS;
    }

    // The temporary folder is made only for a full run, after every role has been ruled out, so
    // children and profilers do not create one.
    const std::filesystem::path work = keep.empty() ? fern::platform::Files::MakeTemporaryFolder() : keep;
    std::filesystem::create_directories(work);
    const Json figures = MeasureAll(work);
    // Written outside the work folder by default, so the figures outlast the removal of a
    // temporary one.
    WriteJson(jsonFile, figures);
    std::printf("Written to %s\n", jsonFile.string().c_str());
    if (keep.empty()) std::filesystem::remove_all(work);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // In a child, this line reaches the terminal directly, because only standard output is piped.
    // The failing exit code then makes the parent throw in turn, so the cause is printed first and
    // the name of the failed measurement after it.
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
