/*
 * Runs the text commands that drive a playtest. RunCommand splits a line into words and tries them
 * against the usages in kCommands; the first match either acts on the game or returns a view of
 * its state as JSON. The same usages tell how many arguments there are and serve as the help text,
 * so a new command needs only an entry in that table. Lines that cannot be run end in an
 * exception.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "map/global_grid.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/audio/mixer.h"
#include "playtest/playtest.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using Words = std::span<const std::string_view>;
using Json = nlohmann::ordered_json;

// Throws ArgumentError outside 0 to kTenYears.
float Duration(std::string_view text) {
  constexpr float kTenYears = 3.2e8f;
  const float seconds = ParseFloat(text);
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!(seconds >= 0 && seconds <= kTenYears)) throw ArgumentError(Format("{0} seconds is out of range", text));
  return seconds;
}

// Reads two words from `first` on. The matched usage guarantees that they are there: "drag X Y X
// Y" reads its cells at 0 and 2.
Cell CellAt(Words words, size_t first) { return {ParseInt(words[first]), ParseInt(words[first + 1])}; }

// The level is -1 both without a player and for a player without a current level.
Json ShowState() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return {{"state", GameControl::GetCurrentStateId()},
          {"level", player ? player->GetCurrentLevelID().value_or(-1) : -1}};
}

Json ShowViews() { return UIManager::GetInstance().OpenViewNames(); }

// Oldest first.
Json ShowSprites() {
  const Ptr<SpriteProxy>& registry = GameServer::GetInstance().spriteProxy;
  if (!registry) throw Error("there is no map on the screen");
  std::vector<Ptr<BaseSprite>> sprites = registry->GetAllSprites();
  // Sorting by id makes the output independent of the order in the registry.
  std::ranges::sort(sprites, {}, [](const Ptr<BaseSprite>& sprite) { return sprite->SpriteID(); });
  Json list = Json::array();
  for (const Ptr<BaseSprite>& sprite : sprites) {
    // A creature's logic cell only follows it once it walks, so read the cell from where it stands.
    const Cell cell = GlobalGrid::ConvertWorldToCell(sprite->Position());
    list.push_back({{"id", sprite->SpriteID()}, {"table", sprite->TableID()}, {"x", cell.x}, {"y", cell.y}});
  }
  return list;
}

Json ShowCoins() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->coin) throw Error("nobody has signed in");
  Json coins = Json::object();
  // The keys are the numbers of the coin types as text, since a JSON object takes only strings as
  // keys.
  for (CoinTypeEnum type : EnumValues<CoinTypeEnum>()) coins[ToText(ToNumber(type))] = player->coin->CoinValue(type);
  return coins;
}

// The clips that began to sound since the last look.
Json ShowSounds() {
  // Kept between calls as the index of the first cue not yet shown. If 3 were shown and there are
  // now 5, the cues at 3 and 4 are listed.
  static size_t shown = 0;
  const std::vector<platform::Cue>& cues = Playtest::Sounds();
  // A list shorter than what was shown must be a new one, so it is read from the start.
  if (shown > cues.size()) shown = 0;  // a new game began
  Json list = Json::array();
  for (size_t i = shown; i < cues.size(); ++i) {
    list.push_back({{"clip", cues[i].clip}, {"volume", cues[i].volume}, {"loop", cues[i].loop}});
  }
  shown = cues.size();
  return list;
}

// In a usage, words in capitals stand for arguments. A command either acts on them or shows something.
struct Command {
  // The first word is matched literally. Exactly one of the two functions below is set, and
  // RunCommand looks at `show` first.
  std::string_view usage;
  void (*act)(Playtest& game, Words arguments) = nullptr;
  Json (*show)() = nullptr;
};

// Tried from top to bottom. The two "tap" commands are told apart by their number of words, and
// the arguments an action indexes must match those in its usage.
const Command kCommands[] = {
    {"start", [](Playtest& game, Words) { game.Start(); }},
    {"wait SECONDS", [](Playtest& game, Words words) { game.Wait(Duration(words[0])); }},
    {"away SECONDS", [](Playtest& game, Words words) { game.Away(Duration(words[0])); }},
    {"tap VIEW/PATH", [](Playtest& game, Words words) { game.Tap(words[0]); }},
    {"close VIEW", [](Playtest& game, Words words) { game.Close(words[0]); }},
    {"tap X Y", [](Playtest& game, Words words) { game.Tap(CellAt(words, 0)); }},
    // A point of the screen, in pixels from its top left: for "tap anywhere to close".
    {"touch X Y", [](Playtest& game, Words words) { game.TapAt(Vec2(ParseFloat(words[0]), ParseFloat(words[1]))); }},
    {"drag X Y X Y", [](Playtest& game, Words words) { game.Drag(CellAt(words, 0), CellAt(words, 2)); }},
    {"put TABLE_ID X Y", [](Playtest& game, Words words) { game.Put(ParseInt(words[0]), CellAt(words, 1)); }},
    {"monkey N", [](Playtest& game, Words words) { game.Monkey(ParseInt(words[0])); }},
    {"shot FILE.png", [](Playtest& game, Words words) { game.Shot(words[0]); }},
    {"quit", [](Playtest& game, Words) { game.Quit(); }},
    {.usage = "show state", .show = &ShowState},
    {.usage = "show views", .show = &ShowViews},
    {.usage = "show sprites", .show = &ShowSprites},
    {.usage = "show coins", .show = &ShowCoins},
    {.usage = "show sounds", .show = &ShowSounds},
};

// Gives the words that stand in the place of arguments, or nothing if the command does not fit.
// "put 12 3 4" gives 12, 3 and 4, so the cell starts at index 1. A command without arguments gives
// an empty list, which still counts as a match.
std::optional<std::vector<std::string_view>> ArgumentsFor(const Command& command, Words words) {
  const std::vector<std::string_view> pattern = Split(command.usage, ' ');
  if (pattern.size() != words.size()) return std::nullopt;
  std::vector<std::string_view> arguments;
  for (size_t i = 0; i < words.size(); ++i) {
    // Only the first letter is looked at, so the fixed words of a usage must start in lower case.
    if (std::isupper(pattern[i][0])) {
      arguments.push_back(words[i]);
    } else if (pattern[i] != words[i]) {
      return std::nullopt;
    }
  }
  return arguments;
}

}  // namespace

// Returns the JSON of a "show" command, and an empty string after an action, a blank line or a
// comment. Words are split at spaces, so an argument cannot contain one.
std::string RunCommand(Playtest& game, std::string_view line) {
  const std::vector<std::string_view> words = SplitNonEmpty(Trim(line), ' ');
  if (words.empty() || words[0].starts_with('#')) return {};
  for (const Command& command : kCommands) {
    const auto arguments = ArgumentsFor(command, words);
    if (!arguments) continue;
    if (command.show) return command.show().dump();
    command.act(game, *arguments);
    return {};
  }
  // Also reached by a known command with the wrong number of arguments, as that fits no usage.
  throw ArgumentError("there is no such command; --help lists them");
}

// Lists the usages in the order of the table, one to a line.
std::string CommandHelp() {
  std::string help = "Commands:";
  for (const Command& command : kCommands) help += Format("\n  {0}", command.usage);
  return help;
}

}  // namespace fern
