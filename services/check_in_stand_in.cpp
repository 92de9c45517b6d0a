/*
 * Answers the game's check-in requests: which days of a cycle a player can take, the purchase of
 * the paid track, today's claim and the making up of missed days. A request loads the player's row
 * from the database, lets Roll start a new cycle when the old one has run out, checks what was
 * asked against the operator's cycle file, and stores the row again if something was granted. Roll
 * has to come before Status and Day, because both count days from the start date that it may move.
 * No player is held in memory between requests, so the row and the cycle file are the whole state.
 * What cannot be granted is thrown as a Refusal before the claim is marked.
 */
#include "services/check_in_stand_in.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "base/errors.h"
#include "base/parse.h"
#include "core/util/json_member.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "services/service.h"
#include "services/web_service.h"

namespace fern::services {
namespace {

using Json = nlohmann::json;
using platform::Clock;
using platform::Files;

// What the plain answers hold in "result": a text, and nothing to say in it.
const Json kDone = "";

constexpr char kPlayers[] = "checkin_players";
constexpr int64_t kDay = 86400;
// The two tracks are the request's "type" and also the index into Player::received and into the
// stored lists, so they have to stay 0 and 1.
constexpr int kFree = 0;
constexpr int kPaidTrack = 1;

// The statuses of a day, as the game knows them; 0 for a day still to come.
constexpr int kCanCheckIn = 1;
// A day of the paid track while the player has not bought it, whatever its date.
constexpr int kLocked = 2;
constexpr int kReceived = 3;
// A day before today that was not taken and can still be made up.
constexpr int kRetroactive = 4;

// Numbers the local dates from 1970-01-01 as 0. Division in C++ rounds towards zero, so moments
// before that are shifted first to round down: a local time of -1 gives (-1 - 86400 + 1) / 86400 =
// -1, the day before, and not 0.
int64_t LocalDay(int64_t unixSeconds) {
  const int64_t local = unixSeconds + Clock::UtcOffset(unixSeconds);
  return local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
}

int64_t Today() { return LocalDay(Clock::UnixSeconds()); }

// The first moment of a local date.
int64_t StartOfDay(int64_t day) {
  const int64_t guess = day * kDay;
  return guess - Clock::UtcOffset(guess);
}

int Number(const RequestFields& fields, std::string_view name) {
  const std::optional<int> value = TryParseInt(fields.GetOr(name));
  if (!value) throw Refusal(400, std::string(name) + " is not a number");
  return *value;
}

// For the cycle's version, which is kept as 64 bits.
int64_t LongNumber(const RequestFields& fields, std::string_view name) {
  const std::optional<int64_t> value = TryParseLong(fields.GetOr(name));
  if (!value) throw Refusal(400, std::string(name) + " is not a number");
  return *value;
}

// Every route that takes a track reads it here, and so the result can index Player::received,
// which has just two entries.
int Track(const RequestFields& fields) {
  const int type = Number(fields, "type");
  if (type != kFree && type != kPaidTrack) throw Refusal(400, "no such track");
  return type;
}

// These five keys are the ones that SameItem compares. A key added here but not there would go
// unchecked in a claim.
Json Item(int idType, int64_t type, int id, int num) {
  return {{"id_type", idType}, {"type", type}, {"drop_id", id}, {"num", num}, {"send_location", 9998}};
}

// A currency carries its kind twice, as type and as drop_id: five of 1002 have both set to 1002.
// An article has type 1 and its own id as drop_id.
Json Currency(int64_t kind, int num) { return Item(2, kind, static_cast<int>(kind), num); }
Json Article(int id, int num) { return Item(2, 1, id, num); }

// Two items of the same kind match when all five values do.
bool SameItem(const Json& a, const Json& b) {
  for (const char* key : {"id_type", "type", "drop_id", "num", "send_location"}) {
    if (a.value(key, Json()) != b.value(key, Json())) return false;
  }
  return true;
}

// Nested no deeper than any that the game writes: the goods go back in the answer and are kept with a claim, and
// copying or writing them out goes down their nesting on the stack.
Json ParsedList(const RequestFields& fields, std::string_view name) {
  Json list = ParseReply(fields.GetOr(name, "[]"), /*allowExceptions=*/false);
  if (!list.is_array()) throw Refusal(400, std::string(name) + " is no list");
  return list;
}

// A whole number of the request's goods that an int holds; 0 for anything else, which no day has.
int Whole(const Json& object, const char* key) {
  // A value that is not an object gives 0 as well, so callers may pass any element of a request's
  // list.
  const Json value = object.is_object() ? object.value(key, Json()) : Json();
  if (!value.is_number_integer()) return 0;
  // The parser keeps numbers from 0 up as unsigned, and one above INT64_MAX would turn negative
  // when read as int64_t: 18446744073709551615 would become -1 and pass the range check below. It
  // is made 0 before that conversion.
  const int64_t whole = value.is_number_unsigned() && value.get<uint64_t>() > INT32_MAX ? 0 : value.get<int64_t>();
  return whole >= INT32_MIN && whole <= INT32_MAX ? static_cast<int>(whole) : 0;
}

}  // namespace

// One row of the table in memory. The default values stand for a player with no row: not opened,
// and version 0, which means that no cycle has begun. The received sets hold day numbers counted
// from 1, and only those of the current cycle.
struct CheckInStandIn::Player {
  std::string userId;
  bool opened = false;
  int64_t version = 0;
  int64_t start = 0;  // the local date of day 1
  bool paid = false;
  std::set<int> received[2];
};

CheckInStandIn::CheckInStandIn(WebDatabase& database, const std::filesystem::path& cycleFile)
    : database(database), cycleFile(cycleFile) {
  database->CreateTableIfNotExist(kPlayers,
                                  "user_id TEXT PRIMARY KEY, opened INTEGER, version INTEGER, start INTEGER, "
                                  "paid INTEGER, received TEXT");
}

void CheckInStandIn::AddRoutes(WebService& web) {
  // Turns a member function into a callable that the web service can keep. It captures this object
  // by pointer, so the object has to live as long as the routes are in use.
  const auto bind = [this](Json (CheckInStandIn::*route)(const RequestFields&)) {
    return [this, route](const RequestFields& fields) { return (this->*route)(fields); };
  };
  web.SetRoute("checkinNew/isCanCheckin", bind(&CheckInStandIn::IsCanCheckin), WebService::Access::Reads);
  web.SetRoute("checkinNew/getList", bind(&CheckInStandIn::GetList), WebService::Access::Reads);
  web.SetRoute("checkinNew/open", bind(&CheckInStandIn::Open));
  // The grants answer their result as text, and what they handed out beside it.
  web.SetEnvelopeRoute("checkinNew/paid", bind(&CheckInStandIn::Paid));
  web.SetEnvelopeRoute("checkinNew/doCheckinAndGetItem", bind(&CheckInStandIn::DoCheckin));
  web.SetRoute("checkinNew/showCheckinMissingItem", bind(&CheckInStandIn::ShowMissing), WebService::Access::Reads);
  web.SetEnvelopeRoute("checkinNew/checkinMissing", bind(&CheckInStandIn::CheckinMissing));
}

// ClearForTest can be reached only after this call; AddRoutes does not bind it.
void CheckInStandIn::AddTestRoutes(WebService& web) {
  web.SetRoute("checkin/clearForTest", [this](const RequestFields& fields) { return ClearForTest(fields); });
}

// The cycle that suits the island: gold and worker energy on ordinary days, diamonds and articles on the seventh; the
// paid track gives more, and a day of each week lets the player choose.
Json CheckInStandIn::StandardCycle() {
  constexpr int64_t kGold = 1013;
  constexpr int64_t kDiamond = 1002;
  constexpr int64_t kEnergy = 1015;
  constexpr int kCoinPurse = 20704;
  constexpr int kGiftBox = 20903;
  constexpr int kTrunk = 20904;
  constexpr int kGem = 20802;
  constexpr int kRing = 20804;
  constexpr int kFruitBasket = 21204;
  Json free = Json::array();
  Json paid = Json::array();
  for (int day = 1; day <= 28; ++day) {
    // Days 1 to 7 are week 1 and days 22 to 28 are week 4, so amounts that depend on the week rise
    // through the cycle.
    const int week = (day - 1) / 7 + 1;
    Json freeDay;
    Json paidDay;
    // The remainder is 0 on days 7, 14, 21 and 28. A day with more items than its "pick" is one
    // where the player chooses: the paid track on remainder 3, the free track on remainder 5.
    switch (day % 7) {
      case 0:
        freeDay = {{"items", {Currency(kDiamond, 5 * week)}}, {"pick", 1}};
        // A trunk on days 7 and 14, a ring on days 21 and 28.
        paidDay = {{"items", {Article(week >= 3 ? kRing : kTrunk, 1)}}, {"pick", 1}};
        break;
      case 3:
        freeDay = {{"items", {Article(kGiftBox, 1)}}, {"pick", 1}};
        paidDay = {{"items", {Currency(kDiamond, 10), Article(kGem, 2), Currency(kGold, 300)}}, {"pick", 1}};
        break;
      case 5:
        freeDay = {{"items", {Article(kCoinPurse, 1), Article(kFruitBasket, 1), Currency(kEnergy, 20)}}, {"pick", 1}};
        paidDay = {{"items", {Currency(kEnergy, 40)}}, {"pick", 1}};
        break;
      default:
        // The parity is that of the day in the cycle, not in the week, so the goods swap from week
        // to week: day 1 gives 50 * 1 + 50 = 100 gold, while day 8 gives 10 + 5 * 2 = 20 energy.
        freeDay = {{"items", {day % 2 == 0 ? Currency(kEnergy, 10 + 5 * week) : Currency(kGold, 50 * week + 50)}},
                   {"pick", 1}};
        paidDay = {{"items", {Currency(kGold, 100 * week + 100)}}, {"pick", 1}};
    }
    free.push_back(freeDay);
    paid.push_back(paidDay);
  }
  return {{"paid_price", 60},   {"paid_money_type", kDiamond},
          {"missing_price", 5}, {"missing_money_type", kDiamond},
          {"free", free},       {"paid", paid}};
}

// Read again for every request, so that the operator's changes hold from the next one.
Json CheckInStandIn::Cycle() {
  std::optional<std::string> text = Files::Read(cycleFile);
  if (!text) {
    WebDatabase::RequireWriting();
    Files::Write(cycleFile, StandardCycle().dump(2));
    text = Files::Read(cycleFile);
  }
  Json read = Json::parse(text.value_or(""), nullptr, false);
  // Indexing a non-const object adds a missing key as null, so an absent track fails is_array.
  // Text that does not parse is no object and ends here too. Both tracks need the same length,
  // because Roll and GetList count the days of "free" alone while Day looks up the same number in
  // either. Once this has passed, a const cycle can be indexed by both names.
  if (!read.is_object() || !read["free"].is_array() || !read["paid"].is_array() || read["free"].empty() ||
      read["free"].size() != read["paid"].size()) {
    throw Error("checkin.json holds no cycle of days");
  }
  return read;
}

// A player without a row comes back unopened and is not written; the row is made by the first
// Store.
CheckInStandIn::Player CheckInStandIn::Load(const std::string& userId) {
  if (userId.empty()) throw Refusal(400, "user_id is missing");
  Player player{.userId = userId};
  const std::vector<SQLiteHelper::Row> rows = database->ReadTable(kPlayers, "user_id", userId);
  if (rows.empty()) return player;
  const SQLiteHelper::Row& row = rows.front();
  const auto number = [&](const char* column) { return std::get<int64_t>(row.At(column)); };
  player.opened = number("opened") != 0;
  player.version = number("version");
  player.start = number("start");
  player.paid = number("paid") != 0;
  const Json received = Json::parse(SQLiteHelper::TextOf(row, "received").value_or("[[],[]]"));
  for (int type : {kFree, kPaidTrack}) {
    for (const Json& day : received.at(type)) player.received[type].insert(day.get<int>());
  }
  return player;
}

void CheckInStandIn::Store(const Player& player) {
  // Kept as two lists in track order: days 1 and 2 taken on the free track and day 1 on the paid
  // one give [[1,2],[1]]. Load reads them back by the same index.
  const Json received = {Json(player.received[kFree]), Json(player.received[kPaidTrack])};
  database->InsertOrReplaceCol(kPlayers, {{"user_id", player.userId},
                                          {"opened", int64_t{player.opened}},
                                          {"version", player.version},
                                          {"start", player.start},
                                          {"paid", int64_t{player.paid}},
                                          {"received", received.dump()}});
}

// Starts a new cycle when the player has none yet or today lies outside the current one, and
// stores it at once. What was bought and taken goes with the old cycle, and its missed days can no
// longer be made up.
void CheckInStandIn::Roll(Player& player, const Json& cycle) {
  if (!player.opened) return;
  const int64_t days = static_cast<int64_t>(cycle["free"].size());
  const int64_t today = Today();
  // With 28 days and a start of 20000, the cycle holds 20000 to 20027. A date before the start, as
  // after the clock was set back, begins a new cycle too.
  if (player.version != 0 && today >= player.start && today < player.start + days) return;
  // Routes that are bound as reading get here as well, so this stands before the first change to
  // the player.
  WebDatabase::RequireWriting();
  ++player.version;
  // The new cycle begins on the day of the visit and not where the last one ended, so a player who
  // was away for weeks still starts at day 1.
  player.start = today;
  player.paid = false;
  player.received[kFree].clear();
  player.received[kPaidTrack].clear();
  Store(player);
}

// The order of the tests matters: the lock hides everything on a paid track not bought, and a day
// already taken is received even if it is today. On day 5 an untaken day 3 is retroactive, day 5
// can be taken and day 6 gives 0. Buying the paid track on day 5 therefore turns its days 1 to 4
// from locked to retroactive.
int CheckInStandIn::Status(const Player& player, int type, int dayNum) const {
  if (type == kPaidTrack && !player.paid) return kLocked;
  const int today = static_cast<int>(Today() - player.start) + 1;
  if (player.received[type].contains(dayNum)) return kReceived;
  if (dayNum == today) return kCanCheckIn;
  return dayNum < today ? kRetroactive : 0;
}

// Describes one day as the game lists it. The day number has to be from 1 to the length of the
// cycle, since the lookup throws beyond it. The day_id joins cycle and day, so version 3 and day 5
// give 305; DoCheckin works out the same number itself, and the two have to change together.
Json CheckInStandIn::Day(const Json& cycle, const Player& player, int type, int dayNum) const {
  const Json& day = cycle[type == kFree ? "free" : "paid"].at(dayNum - 1);
  return {{"day_num", dayNum},
          {"items", day.at("items")},
          {"status", Status(player, type, dayNum)},
          {"icon_id", 0},
          {"after_adv_double", type == kFree ? 1 : 0},
          {"can_pick_drop_num", day.value("pick", 1)},
          {"day_id", player.version * 100 + dayNum}};
}

Json CheckInStandIn::IsCanCheckin(const RequestFields& fields) {
  Player player = Load(fields.GetOr("user_id"));
  // Answered before the cycle is read, so asking for an unopened player starts nothing.
  if (!player.opened) return {{"normal", false}, {"paid", false}};
  Roll(player, Cycle());
  const int today = static_cast<int>(Today() - player.start) + 1;
  // An unbought paid track has the status of a locked day, so "paid" is false until it is bought.
  return {{"normal", Status(player, kFree, today) == kCanCheckIn},
          {"paid", Status(player, kPaidTrack, today) == kCanCheckIn}};
}

Json CheckInStandIn::GetList(const RequestFields& fields) {
  const int type = Track(fields);
  Player player = Load(fields.GetOr("user_id"));
  if (!player.opened) throw Refusal(kChanged, "check-in has not opened");
  const Json cycle = Cycle();
  Roll(player, cycle);
  const Json& days = cycle["free"];
  Json list = Json::array();
  for (int day = 1; day <= static_cast<int>(days.size()); ++day) list.push_back(Day(cycle, player, type, day));
  // The local midnight after the last day. The clock is read once more below, so the remaining
  // time is held at 0 should that moment have just passed.
  const int64_t end = StartOfDay(player.start + static_cast<int64_t>(days.size()));
  return {{"version", player.version},
          {"list", list},
          {"today_day_num", Today() - player.start + 1},
          {"is_paid", player.paid},
          {"remain_seconds", std::max<int64_t>(0, end - Clock::UnixSeconds())},
          {"price", cycle.value("paid_price", 0)},
          {"money_type", cycle.value("paid_money_type", 1002)}};
}

Json CheckInStandIn::Open(const RequestFields& fields) {
  Player player = Load(fields.GetOr("user_id"));
  if (player.opened) return kDone;
  // Set before Roll, which leaves an unopened player alone. For a new player Roll then makes
  // version 1 with today as day 1. A repeated call returns above and changes nothing.
  player.opened = true;
  Roll(player, Cycle());
  Store(player);
  return kDone;
}

// Bought once a cycle. The game spends the price once the stand-in has said yes.
Json CheckInStandIn::Paid(const RequestFields& fields) {
  Player player = Load(fields.GetOr("user_id"));
  if (!player.opened) throw Refusal(kChanged, "check-in has not opened");
  // Done before the test below, so that a purchase from a cycle that has ended does not count as
  // one for the new cycle.
  Roll(player, Cycle());
  if (player.paid) throw Refusal(kTaken, "the paid track is bought already");
  player.paid = true;
  Store(player);
  return {{"result", kDone}};
}

// Today's day of a track, once. The items must be the day's, as many as it lets the player pick.
Json CheckInStandIn::DoCheckin(const RequestFields& fields) {
  const int type = Track(fields);
  Player player = Load(fields.GetOr("user_id"));
  if (!player.opened) throw Refusal(kChanged, "check-in has not opened");
  const Json cycle = Cycle();
  Roll(player, cycle);
  const int dayNum = Number(fields, "day_num");
  const int today = static_cast<int>(Today() - player.start) + 1;
  // The game names the day it showed. If midnight passed or a new cycle began since its list was
  // fetched, one of the three differs and the claim is refused, instead of taking another day than
  // the player saw.
  if (LongNumber(fields, "version") != player.version || dayNum != today ||
      Number(fields, "day_id") != player.version * 100 + dayNum) {
    throw Refusal(kChanged, "the day has changed");
  }
  if (type == kPaidTrack && !player.paid) throw Refusal(kNotPaid, "the paid track is not bought");
  if (player.received[type].contains(dayNum)) throw Refusal(kTaken, "today is taken");
  const Json day = Day(cycle, player, type, dayNum);
  const Json drops = ParsedList(fields, "drops");
  const Json& items = day.at("items");
  // With several items on offer the player brings as many as the day lets them pick; a single item
  // is simply handed out. A day of three items with a pick of 1 expects one drop.
  const size_t expected = items.size() > 1 ? static_cast<size_t>(day.at("can_pick_drop_num").get<int>()) : items.size();
  bool valid = drops.size() == expected;
  for (const Json& drop : drops) {
    valid = valid && std::any_of(items.begin(), items.end(), [&](const Json& item) { return SameItem(item, drop); });
  }
  if (!valid) throw Refusal(400, "these are not the day's items");
  const std::string multiple = fields.GetOr("multiple", "1");
  if (multiple != "1" && multiple != "2") throw Refusal(400, "multiple is 1 or 2");
  // Marked only now that all checks have passed, so a refused claim leaves the day free to be
  // taken.
  player.received[type].insert(dayNum);
  Store(player);
  // What was handed out, so that a repeat of the claim names it.
  return {{"result", kDone}, {"drops", drops}, {"multiple", multiple == "2" ? 2 : 1}};
}

Json CheckInStandIn::ShowMissing(const RequestFields& fields) {
  const int type = Track(fields);
  Player player = Load(fields.GetOr("user_id"));
  if (!player.opened) throw Refusal(kChanged, "check-in has not opened");
  const Json cycle = Cycle();
  Roll(player, cycle);
  if (LongNumber(fields, "version") != player.version) throw Refusal(kChanged, "the cycle has changed");
  if (type == kPaidTrack && !player.paid) throw Refusal(kNotPaid, "the paid track is not bought");
  Json choose = Json::array();
  Json fixed = Json::array();
  const int today = static_cast<int>(Today() - player.start) + 1;
  // Today is left out, as it is claimed through DoCheckin.
  for (int dayNum = 1; dayNum < today; ++dayNum) {
    if (Status(player, type, dayNum) != kRetroactive) continue;
    const Json day = Day(cycle, player, type, dayNum);
    const Json missed = {{"day_num", dayNum},
                         {"day_id", day.at("day_id")},
                         {"items", day.at("items")},
                         {"can_pick_drop_num", day.at("can_pick_drop_num")}};
    (day.at("items").size() > static_cast<size_t>(day.at("can_pick_drop_num").get<int>()) ? choose : fixed)
        .push_back(missed);
  }
  // One price for all the missed days together: three days at the standard 5 cost 15.
  const int days = static_cast<int>(choose.size() + fixed.size());
  return {{"can_select_items", choose},
          {"cant_select_items", fixed},
          {"money_type", cycle.value("missing_money_type", 1002)},
          {"price", days * cycle.value("missing_price", 0)}};
}

// All the missed days of a track at once, each once, with the items picked from it.
Json CheckInStandIn::CheckinMissing(const RequestFields& fields) {
  const int type = Track(fields);
  Player player = Load(fields.GetOr("user_id"));
  if (!player.opened) throw Refusal(kChanged, "check-in has not opened");
  const Json cycle = Cycle();
  Roll(player, cycle);
  if (LongNumber(fields, "version") != player.version) throw Refusal(kChanged, "the cycle has changed");
  if (type == kPaidTrack && !player.paid) throw Refusal(kNotPaid, "the paid track is not bought");
  const Json days = ParsedList(fields, "drops");
  std::set<int> asked;
  for (const Json& missed : days) {
    const int dayNum = Whole(missed, "day_num");
    // Only days before today are retroactive, so a number that passes is also within the cycle for
    // the lookup in Day. The insert fails for a day named twice in one request. An element that is
    // not an object has the day number 0 and stops here, before its "items" are asked for.
    if (dayNum < 1 || Status(player, type, dayNum) != kRetroactive || !asked.insert(dayNum).second) {
      throw Refusal(kMadeUp, "a day is not one to make up");
    }
    const Json day = Day(cycle, player, type, dayNum);
    const Json& items = day.at("items");
    const Json given = missed.value("items", Json::array());
    const int pick = day.at("can_pick_drop_num").get<int>();
    // The smaller of the two sizes: three items with a pick of 1 need one, and a single item needs
    // that one.
    bool valid = given.is_array() && given.size() == std::min(items.size(), static_cast<size_t>(pick)) &&
                 Whole(missed, "day_id") == day.at("day_id").get<int>();
    for (const Json& item : given) {
      valid = valid &&
              std::any_of(items.begin(), items.end(), [&](const Json& offered) { return SameItem(offered, item); });
    }
    if (!valid) throw Refusal(400, "these are not the day's items");
  }
  // Marked after the whole list has been checked, so one wrong day refuses the request and none of
  // the others is taken.
  for (const int dayNum : asked) player.received[type].insert(dayNum);
  Store(player);
  return {{"result", kDone}, {"drops", days}};
}

// The console's reset: the player starts again as before check-in opened for them.
Json CheckInStandIn::ClearForTest(const RequestFields& fields) {
  Player player = Load(fields.GetOr("user_id"));
  if (!player.opened) return kDone;
  // A new version makes the game's old lists stale: a claim that still names the earlier version
  // is refused as changed.
  ++player.version;
  player.start = Today();
  player.paid = false;
  player.received[kFree].clear();
  player.received[kPaidTrack].clear();
  Store(player);
  return kDone;
}

}  // namespace fern::services
