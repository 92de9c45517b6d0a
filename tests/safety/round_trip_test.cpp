#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/enums.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "map/cell_state.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/base_sprite.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/safety/random_play.h"
#include "tests/support/another_run.h"
#include "tests/support/widgets_on_map.h"

namespace fern {
namespace {

// Everything that must come back after a restart, one field to a line: "key value". Sprites are counted by table id
// and cell, so that two alike on one cell still show.
using Fields = std::map<std::string, std::string>;

// The countdowns in an article's record. While one runs it goes down by the seconds that pass.
struct Countdown {
  std::string_view name;
  float NormalArticleData::* left;
  bool (*running)(const NormalArticleData& data);
};
constexpr int kBuilding = 2;
constexpr int kFelling = 1;
const Countdown kCountdowns[] = {
    {"build", &NormalArticleData::buildLeftTime, [](const NormalArticleData& data) { return data.buildLeftTime > 0; }},
    {"buildNoBind", &NormalArticleData::buildNoBindLeftTime,
     [](const NormalArticleData& data) { return data.buildNoBindStatus == kBuilding; }},
    {"crop", &NormalArticleData::cropProduceTime,
     [](const NormalArticleData& data) { return data.cropTimes > 0 && !data.cropIsReady && data.cropProduceTime > 0; }},
    {"lop", &NormalArticleData::lopLeftTime, [](const NormalArticleData& data) { return data.lopStatus == kFelling; }},
};
constexpr std::string_view kNow = "now";

std::string SpriteKey(const BaseSprite& sprite) {
  return Format("{0}@{1},{2}", sprite.TableID(), sprite.Coordinate().x, sprite.Coordinate().y);
}

Fields Describe() {
  const GameServer& server = GameServer::GetInstance();
  Fields fields;
  fields[std::string(kNow)] = Format("{0}", platform::Clock::UnixMilliseconds());
  std::map<std::string, int> sprites;
  for (const Ptr<BaseSprite>& sprite : server.spriteProxy->GetAllSprites()) {
    if (sprite->MonitorDead()) continue;
    // Creatures walk about, so only how many of each kind there are is kept.
    const bool walks = dynamic_cast<const CharacterSprite*>(sprite.Get()) != nullptr;
    ++sprites[walks ? Format("creature {0}", sprite->TableID()) : "sprite " + SpriteKey(*sprite)];
  }
  for (const auto& [key, count] : sprites) fields[key] = Format("{0}", count);

  for (const CellState state : EnumValues<CellState>()) {
    for (const Cell cell : server.mapProxy->GetCellsInState(state)) {
      fields[Format("cell {0},{1}", cell.x, cell.y)] = std::string(EnumName(state));
    }
  }
  const CoinProxy& coins = *server.player->coin;
  for (const CoinTypeEnum kind : EnumValues<CoinTypeEnum>()) {
    fields[Format("currency {0}", EnumName(kind))] = Format("{0}", coins.CoinValue(kind));
  }
  for (const Ptr<NormalArticle>& article : server.spriteProxy->GetAllNormalArticle()) {
    if (article->MonitorDead()) continue;
    const NormalArticleData& data = article->ArticleData();
    const std::string key = SpriteKey(*article);
    for (const Countdown& countdown : kCountdowns) {
      if (countdown.running(data)) {
        fields[Format("timer {0} {1}", key, countdown.name)] = Format("{0}", data.*countdown.left);
      }
    }
    fields["status " + key] =
        Format("build {0} crop {1} lop {2}", data.buildNoBindStatus, data.cropIsReady ? 1 : 0, data.lopStatus);
  }
  return fields;
}

std::string ToText(const Fields& fields) {
  std::string text;
  for (const auto& [key, value] : fields) text += key + "\t" + value + "\n";
  return text;
}

Fields FromText(std::string_view text) {
  Fields fields;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) fields[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return fields;
}

// What differs, a line to each field. A countdown must have run down by the seconds between the two descriptions, less
// at most the part of a second that the catch-up on start-up leaves out, since it counts whole seconds. One that could
// have ended in that time is not compared, nor is the status of its article.
std::string Differences(const Fields& before, const Fields& after) {
  constexpr double kSlack = 1.1;
  const double elapsed = (std::stod(after.at(std::string(kNow))) - std::stod(before.at(std::string(kNow)))) / 1000;
  std::map<std::string, bool> ending;
  for (const auto& [key, value] : before) {
    if (!key.starts_with("timer ") || std::stod(value) > elapsed + kSlack) continue;
    const std::string article = key.substr(6, key.rfind(' ') - 6);
    ending["timer " + article] = ending["status " + article] = true;
  }
  const auto isEnding = [&ending](const std::string& key) {
    return ending.contains(key) || (key.starts_with("timer ") && ending.contains(key.substr(0, key.rfind(' '))));
  };

  std::string differences;
  const auto differ = [&differences](const std::string& key, std::string_view was, std::string_view is) {
    differences +=
        Format("{0}: before {1}, after {2}\n", key, was.empty() ? "absent" : was, is.empty() ? "absent" : is);
  };
  for (const auto& [key, value] : before) {
    if (key == kNow || isEnding(key)) continue;
    const auto found = after.find(key);
    if (found == after.end()) {
      differ(key, value, "");
    } else if (key.starts_with("timer ")) {
      const double expected = std::stod(value) - elapsed;
      if (std::abs(std::stod(found->second) - expected) > kSlack)
        differ(key, Format("{0} less {1} s", value, elapsed), found->second);
    } else if (found->second != value) {
      differ(key, value, found->second);
    }
  }
  for (const auto& [key, value] : after) {
    if (key != kNow && !before.contains(key) && !isEnding(key)) differ(key, "", value);
  }
  return differences;
}

Cell PutOnFreeCell(Playtest& game, std::mt19937_64& random, int tableId) {
  const std::optional<Cell> cell = FreeCell(random);
  if (!cell) throw Error("the island has no free cell left");
  game.Put(tableId, *cell);
  game.Wait(1);
  return *cell;
}

// Leaves the island with a build, a crop and a felling under way, so that their countdowns are saved running.
void StartCountdowns(Playtest& game, std::mt19937_64& random) {
  // A new plot opens its panel by itself.
  const Cell plot = PutOnFreeCell(game, random, kPlot);
  TapWidget(game, plot, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
  const Cell wheat = PutOnFreeCell(game, random, kWheat);
  TapWidget(game, wheat, HUDType::IconMark_Heroic, "");
  // A tap near another pine can open that one's panel instead, or none; any felling will do.
  std::vector<Cell> pines{PutOnFreeCell(game, random, kPine)};
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kPine)) {
    pines.push_back(article->Coordinate());
  }
  std::optional<Cell> felled;
  for (const Cell pine : pines) {
    game.Tap(pine);
    game.Wait(0.5f);
    for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
      if (WidgetShowing(article->Coordinate(), HUDType::FellingPanel_Heroic)) felled = article->Coordinate();
    }
    if (felled) break;
  }
  if (!felled) throw Error("tapping a pine opened no felling panel");
  TapWidget(game, *felled, HUDType::FellingPanel_Heroic, "btn_Harvest");
  game.Wait(2);
}

class RoundTrip : public testing::TestWithParam<uint64_t> {
 protected:
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path left = platform::Files::MakeTemporaryFolder() / "left.txt";
};

TEST_P(RoundTrip, SaveAndRestartBringBackSpritesCellsCurrenciesAndTimers) {
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .seed = GetParam()});
    game.Start();
    std::mt19937_64 random(GetParam());
    RandomPlay(game, random, 40);
    StartCountdowns(game, random);
    const Fields fields = Describe();
    for (const std::string_view running : {" buildNoBind", " crop", " lop"}) {
      ASSERT_TRUE(std::ranges::any_of(
          fields,
          [running](const auto& field) { return field.first.starts_with("timer ") && field.first.ends_with(running); }))
          << running << " is not counting down";
    }
    platform::Files::Write(left, ToText(fields));
  });

  // The restart too runs apart, so that one run of the test program can go through many seeds.
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .seed = GetParam()});
    game.Start();
    const std::optional<std::string> before = platform::Files::Read(left);
    ASSERT_TRUE(before);
    EXPECT_EQ(Differences(FromText(*before), Describe()), "");
  });
}

// Three seeds in the suite; FERN_ROUND_TRIPS asks for the seeds from 1 to that number, such as a long run by hand.
std::vector<uint64_t> Seeds() {
  const char* wanted = std::getenv("FERN_ROUND_TRIPS");
  if (!wanted) return {1, 7, 2026};
  std::vector<uint64_t> seeds(std::max<int64_t>(0, TryParseLong(wanted).value_or(0)));
  std::iota(seeds.begin(), seeds.end(), 1);
  return seeds;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoundTrip, testing::ValuesIn(Seeds()));

}  // namespace
}  // namespace fern
