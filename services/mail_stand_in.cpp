/*
 * Keeps players' mails in a database and answers the game's email requests from it. Each route
 * first runs Deliver, which turns waiting outbox files into mails or broadcasts, welcomes a new
 * player and copies to them the broadcasts they have not had; only then does the route's own
 * method read or mark mails. Reading routes write nothing themselves and ask for a writing run
 * when there is something to deliver. Texts and goods are stored as JSON and unpacked for each
 * reply. Mails are marked as deleted rather than removed, so lookups have to filter on that mark.
 */
#include "services/mail_stand_in.h"

#include <algorithm>

#include "base/errors.h"
#include "base/parse.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/app/log.h"
#include "services/service.h"
#include "services/web_service.h"

namespace fern::services {
namespace {

using Json = nlohmann::json;
using Row = SQLiteHelper::Row;
using platform::Clock;
using platform::Files;

// The SQL texts below spell these table names out instead of using the constants, so a renamed
// table has to be changed in both places.
constexpr char kMails[] = "mails";
constexpr char kPlayers[] = "mail_players";
constexpr char kBroadcasts[] = "mail_broadcasts";
constexpr char kGiven[] = "mail_broadcasts_given";
constexpr char kTaken[] = "mail_outbox_taken";
constexpr int64_t kDay = 86400;
// The value of the "language" field that selects the "cn" text; any other number selects "en".
constexpr int kChinese = 3;
// Used for a mail that names no "days", and for the welcome mail.
constexpr int kStandardDays = 30;

// A column that does not hold an integer counts as 0. For expire_at that makes the mail expired,
// so a damaged time never extends a mail's life.
int64_t Number(const Row& row, const char* column) {
  const auto* value = std::get_if<int64_t>(&row.At(column));
  return value ? *value : 0;
}

// A column without a text becomes "", which the tolerant JSON parsing below turns into an empty
// text or an empty list of goods.
std::string Text(const Row& row, const char* column) { return SQLiteHelper::TextOf(row, column).value_or(""); }

// Routes that name a mail call this before they look it up, so a bad id ends in 400 with no mail
// read or marked.
int EmailId(const RequestFields& fields) {
  const std::optional<int> id = TryParseInt(fields.GetOr("email_id"));
  if (!id) throw Refusal(400, "email_id is not a number");
  return *id;
}

// A text of the mail in the player's language: given as one text, or as {"en": ..., "cn": ...}.
std::string InLanguage(const std::string& stored, int language) {
  // Parsed without exceptions: a damaged text gives a discarded value, which is neither string nor
  // object and so ends as "" instead of failing the whole list.
  const Json text = Json::parse(stored, nullptr, false);
  if (text.is_string()) return text.get<std::string>();
  if (!text.is_object() || text.empty()) return "";
  const char* key = language == kChinese ? "cn" : "en";
  // contains() comes first because reading a missing key of a const object is undefined. When the
  // wanted language is absent the first entry serves: {"en": "A gift"} asked for with language 3
  // has no "cn" and gives "A gift".
  if (text.contains(key) && text[key].is_string()) return text[key].get<std::string>();
  return text.begin()->is_string() ? text.begin()->get<std::string>() : "";
}

// A value that is not a number falls back to 1, hence to the "en" text.
int Language(const RequestFields& fields) { return TryParseInt(fields.GetOr("language")).value_or(1); }

// Anything but a JSON array counts as no goods, so callers may iterate or test for emptiness
// without checking the type.
Json Goods(const Row& row) {
  Json items = Json::parse(Text(row, "items"), nullptr, false);
  return items.is_array() ? items : Json::array();
}

bool HasGoods(const Row& row) { return !Goods(row).empty(); }
// The second of expire_at itself is already too late, which agrees with the "expire_at > ?" of the
// queries.
bool Expired(const Row& row) { return Number(row, "expire_at") <= Clock::UnixSeconds(); }

// Whatever a mail file gives, in the form the game reads; throws ParseError for what cannot be a mail.
Json Checked(const Json& mail) {
  if (!mail.is_object()) throw ParseError("a mail is an object");
  const auto text = [&](const char* key) {
    // A text that is left out becomes an empty one; a number, list or null is refused.
    const Json value = mail.value(key, Json(""));
    if (!value.is_string() && !value.is_object()) throw ParseError(std::string(key) + " is a text");
    return value;
  };
  Json items = Json::array();
  for (const Json& item : mail.value("items", Json::array())) {
    // The object test has to come first, since value() throws on anything else. A missing "type"
    // or "num" yields null and fails the integer test, as does 1.5.
    if (!item.is_object() || !item.value("type", Json()).is_number_integer() ||
        !item.value("num", Json()).is_number_integer() || item.value("num", 0) <= 0) {
      throw ParseError("a good has a whole \"type\" and a \"num\" above 0");
    }
    // Each good is rebuilt from these four keys, so extra keys in a mail file never reach the
    // database or the game.
    items.push_back({{"id", item.value("id", 0)},
                     {"type", item["type"]},
                     {"num", item["num"]},
                     {"item_send_location", item.value("item_send_location", 9998)}});
  }
  const int days = mail.value("days", kStandardDays);
  if (days < 1) throw ParseError("a mail lasts a day at least");
  return {{"sender_name", text("sender_name")},
          {"title", text("title")},
          {"content", text("content")},
          {"items", items},
          {"days", days}};
}

// Passing through Checked gives the first two goods their default "item_send_location" and the
// mail the same shape as an operator's, which Insert relies on.
Json Welcome() {
  return Checked({{"sender_name", {{"en", "The Fernhollow team"}, {"cn", "蕨谷团队"}}},
                  {"title", {{"en", "Welcome to Fernhollow!"}, {"cn", "欢迎来到蕨谷！"}}},
                  {"content",
                   {{"en",
                     "<p>Welcome, islander!</p>\n<p>Here is a little something to start your island with. Take it "
                     "before&nbsp;it expires.</p>"},
                    {"cn", "<p>欢迎你，岛民！</p>\n<p>这是给你的小岛的一点见面礼，记得在过期前领取。</p>"}}},
                  {"items",
                   {{{"type", 1002}, {"id", 1002}, {"num", 20}},
                    {{"type", 1013}, {"id", 1013}, {"num", 200}},
                    {{"type", 1}, {"id", 20903}, {"num", 1}, {"item_send_location", 9998}}}},
                  {"days", kStandardDays}});
}

// The player's own mail of that id, not deleted; throws the code for one that is gone.
Row Owned(WebDatabase& database, const std::string& userId, int emailId) {
  // Matching receiver_id as well as the id keeps a player from another's mail: it looks just like
  // one that does not exist. Expiry is left to the callers, since an expired mail may still be
  // deleted.
  const std::vector<Row> rows = database->ExecuteQuery(
      "SELECT * FROM mails WHERE email_id = ? AND receiver_id = ? AND is_delete = 0", {int64_t{emailId}, userId});
  if (rows.empty()) throw Refusal(MailStandIn::kGone, "the mail is gone");
  return rows.front();
}

}  // namespace

// Keeps a reference to the database, which must outlive this object. Tables that exist already are
// kept, so mails survive a restart.
MailStandIn::MailStandIn(WebDatabase& database, const std::filesystem::path& folder)
    : database(database), folder(folder) {
  database->CreateTableIfNotExist(kMails,
                                  "email_id INTEGER PRIMARY KEY AUTOINCREMENT, receiver_id TEXT, sender_name TEXT, "
                                  "title TEXT, content TEXT, items TEXT, created_at INTEGER, expire_at INTEGER, "
                                  "is_read INTEGER, is_receive_items INTEGER, is_delete INTEGER");
  database->CreateTableIfNotExist(kPlayers, "user_id TEXT PRIMARY KEY, welcomed INTEGER");
  database->CreateTableIfNotExist(kBroadcasts, "id INTEGER PRIMARY KEY AUTOINCREMENT, mail TEXT");
  // The paired key lets a broadcast be noted only once for each player.
  database->CreateTableIfNotExist(kGiven, "user_id TEXT, broadcast_id INTEGER, PRIMARY KEY (user_id, broadcast_id)");
  database->CreateTableIfNotExist(kTaken, "file TEXT PRIMARY KEY");
  Files::MakeFolder(folder / "outbox");
}

// The routes capture this object, so it must live as long as the web service may call them.
void MailStandIn::AddRoutes(WebService& web) {
  const auto bind = [this](Json (MailStandIn::*route)(const RequestFields&)) {
    return [this, route](const RequestFields& fields) {
      const std::string userId = fields.GetOr("user_id");
      if (userId.empty()) throw Refusal(400, "user_id is missing");
      // Delivery goes before the route, so that a mail that has just arrived is already in the
      // list or red-dot answer of the same request.
      Deliver(userId);
      return (this->*route)(fields);
    };
  };
  // These two only query, so they are registered as reading; the others mark mails and keep
  // SetRoute's default access.
  web.SetRoute("email/pullEmail", bind(&MailStandIn::PullEmail), WebService::Access::Reads);
  web.SetRoute("email/getList", bind(&MailStandIn::GetList), WebService::Access::Reads);
  web.SetRoute("email/readEmail", bind(&MailStandIn::ReadEmail));
  web.SetRoute("email/receiveItem", bind(&MailStandIn::ReceiveItem));
  web.SetRoute("email/receiveAllItems", bind(&MailStandIn::ReceiveAllItems));
  web.SetRoute("email/delete", bind(&MailStandIn::Delete));
  web.SetRoute("email/deleteRead", bind(&MailStandIn::DeleteRead));
}

// Needs only the folder, not the database, so another process can post while the service runs. The
// mail is checked before it is written, so the sender learns of a mistake at once instead of
// finding the file refused later.
std::filesystem::path MailStandIn::Post(const std::filesystem::path& standInsFolder, const Json& mail) {
  Json checked = Checked(mail);
  // Checked drops the addressee, so it is put back here; without one the mail goes to everyone.
  checked["to"] = mail.value("to", "*");
  const std::filesystem::path outbox = standInsFolder / "mail" / "outbox";
  // The time leads the name, so that mails posted in different milliseconds are taken in the order
  // they were posted. The count of files already waiting follows: with two there, the name ends in
  // "-2.json".
  const std::filesystem::path file = outbox / ("mail-" + std::to_string(Clock::UnixMilliseconds()) + "-" +
                                               std::to_string(Files::List(outbox).size()) + ".json");
  if (!Files::Write(file, checked.dump(2))) throw Error("cannot write " + file.string());
  return file;
}

// Files are taken in name order; each becomes a mail once, whoever asks first. The mail and the note that its file was
// taken are written together, and the note goes once the file has left the outbox, so that a service stopped between
// the two moves the file on at its next start and sends nothing twice.
void MailStandIn::TakeOutbox() {
  const std::vector<std::filesystem::path> files = Files::List(folder / "outbox");
  const auto forget = [&](const std::string& name) {
    database->ExecuteQuery("DELETE FROM mail_outbox_taken WHERE file = ?", {name});
  };
  const auto waiting = [&](const std::string& name) {
    return std::ranges::any_of(files, [&](const std::filesystem::path& file) { return file.filename() == name; });
  };
  // A note whose file is no longer in the outbox has done its work. Dropping it also lets a later
  // file of the same name be delivered.
  for (const Row& taken : database->ReadFullTable(kTaken)) {
    if (!waiting(Text(taken, "file"))) forget(Text(taken, "file"));
  }
  for (const std::filesystem::path& file : files) {
    // Other files stay where they are; Undelivered makes the same test, and the two must agree.
    if (file.extension() != ".json") continue;
    const std::string name = file.filename().string();
    // A note means that the mail is already in the database, so only the move is left. If that
    // fails the note stays, and the next run tries again.
    if (!database->ReadTable(kTaken, "file", name).empty()) {
      if (Files::Move(file, folder / "sent" / file.filename())) forget(name);
      continue;
    }
    const std::optional<std::string> text = Files::Read(file);
    // An unreadable file is left in the outbox for a later request, not refused.
    if (!text) continue;
    try {
      // Unlike the parsing of stored texts, this throws on malformed JSON, which sends the file to
      // "refused" through the catch below.
      const Json given = Json::parse(*text);
      const Json mail = Checked(given);
      const std::string to = given.value("to", "*");
      database->ExecuteInTransaction([&] {
        // A mail for everyone is stored once and copied to each player by Deliver at their own
        // next request; one for a single player becomes a mail at once.
        if (to == "*") {
          database->InsertCol(kBroadcasts, {{"mail", mail.dump()}});
        } else {
          Insert(to, mail);
        }
        database->InsertCol(kTaken, {{"file", name}});
      });
      if (Files::Move(file, folder / "sent" / file.filename())) forget(name);
    } catch (const std::exception& error) {
      platform::Log::Warning("The mail " + name + " is refused: " + error.what());
      Files::Move(file, folder / "refused" / file.filename());
    }
  }
}

// Mirrors the work of Deliver without writing. Whatever Deliver learns to do must be tested here
// too, or a player who only polls the reading routes will not get it.
bool MailStandIn::Undelivered(const std::string& userId) {
  const std::vector<std::filesystem::path> files = Files::List(folder / "outbox");
  if (std::ranges::any_of(files, [](const std::filesystem::path& file) { return file.extension() == ".json"; })) {
    return true;
  }
  // A leftover note counts, because clearing it is a write.
  if (!database->ExecuteQuery("SELECT 1 FROM mail_outbox_taken LIMIT 1").empty()) return true;
  if (database->ReadTable(kPlayers, "user_id", userId).empty()) return true;
  return !database
              ->ExecuteQuery(
                  "SELECT 1 FROM mail_broadcasts WHERE id NOT IN "
                  "(SELECT broadcast_id FROM mail_broadcasts_given WHERE user_id = ?) LIMIT 1",
                  {userId})
              .empty();
}

// A route that only reads hands it to a route that writes when there is something to give.
void MailStandIn::Deliver(const std::string& userId) {
  if (WebDatabase::Reading()) {
    if (Undelivered(userId)) WebDatabase::RequireWriting();
    return;
  }
  // Runs first, so that broadcasts taken from the outbox just now are found by the query below.
  TakeOutbox();
  database->ExecuteInTransaction([&] {
    // The row in this table, not the welcome mail, records the welcome, so a player who deletes
    // that mail does not get another.
    if (database->ReadTable(kPlayers, "user_id", userId).empty()) {
      database->InsertCol(kPlayers, {{"user_id", userId}, {"welcomed", int64_t{1}}});
      Insert(userId, Welcome());
    }
    // A new player also gets broadcasts from before their first request. Taking them by id gives
    // later ones higher email_ids, so GetList shows them first.
    const std::vector<Row> given = database->ExecuteQuery(
        "SELECT id, mail FROM mail_broadcasts WHERE id NOT IN "
        "(SELECT broadcast_id FROM mail_broadcasts_given WHERE user_id = ?) ORDER BY id",
        {userId});
    for (const Row& broadcast : given) {
      database->InsertCol(kGiven, {{"user_id", userId}, {"broadcast_id", Number(broadcast, "id")}});
      Insert(userId, Json::parse(Text(broadcast, "mail")));
    }
  });
}

// Expects a mail that went through Checked, since the keys are read without a test. Texts are
// stored as JSON, even plain ones, because InLanguage parses them again. The lifetime starts now,
// at delivery: 30 days give now + 2592000 seconds, however long a broadcast had waited.
void MailStandIn::Insert(const std::string& userId, const Json& mail) {
  const int64_t now = Clock::UnixSeconds();
  database->InsertCol(kMails, {{"receiver_id", userId},
                               {"sender_name", mail["sender_name"].dump()},
                               {"title", mail["title"].dump()},
                               {"content", mail["content"].dump()},
                               {"items", mail["items"].dump()},
                               {"created_at", now},
                               {"expire_at", now + mail.value("days", kStandardDays) * kDay},
                               {"is_read", int64_t{0}},
                               {"is_receive_items", int64_t{0}},
                               {"is_delete", int64_t{0}}});
}

// Does not look at the owner, so callers must first have found the mail by its receiver.
void MailStandIn::Update(int emailId, const char* column, int64_t value) {
  database->UpdateValues(kMails, {{column, value}}, "email_id", int64_t{emailId});
}

Json MailStandIn::PullEmail(const RequestFields& fields) {
  // Asks only whether one such mail exists. A mail already read still lights the dot while its
  // goods wait; '[]' is how Insert stores a mail without goods.
  const std::vector<Row> waiting = database->ExecuteQuery(
      "SELECT email_id FROM mails WHERE receiver_id = ? AND is_delete = 0 AND expire_at > ? AND "
      "(is_read = 0 OR (items != '[]' AND is_receive_items = 0)) LIMIT 1",
      {fields.GetOr("user_id"), Clock::UnixSeconds()});
  return {{"have_redpoint", waiting.empty() ? 0 : 1}};
}

Json MailStandIn::GetList(const RequestFields& fields) {
  const std::string userId = fields.GetOr("user_id");
  const int language = Language(fields);
  Json data = Json::array();
  for (const Row& row : database->ExecuteQuery(
           "SELECT * FROM mails WHERE receiver_id = ? AND is_delete = 0 AND expire_at > ? ORDER BY email_id DESC",
           {userId, Clock::UnixSeconds()})) {
    data.push_back({{"id", Number(row, "email_id")},
                    {"receiver_id", userId},
                    {"email_id", Number(row, "email_id")},
                    {"is_read", Number(row, "is_read")},
                    {"is_have_items", HasGoods(row) ? 1 : 0},
                    {"is_receive_items", Number(row, "is_receive_items")},
                    {"is_delete", 0},
                    {"sender_id", 0},
                    {"sender_name", InLanguage(Text(row, "sender_name"), language)},
                    {"title", InLanguage(Text(row, "title"), language)},
                    {"created_at", Number(row, "created_at")},
                    {"expire_at", Number(row, "expire_at")},
                    {"content", InLanguage(Text(row, "content"), language)}});
  }
  return {{"data", data}};
}

Json MailStandIn::ReadEmail(const RequestFields& fields) {
  const int emailId = EmailId(fields);
  // Looked up before the expiry test, so that a mail that is gone and one that has expired get
  // different codes.
  const Row row = Owned(database, fields.GetOr("user_id"), emailId);
  if (Expired(row)) throw Refusal(kExpired, "the mail has expired");
  Update(emailId, "is_read", 1);
  const int language = Language(fields);
  const int64_t left = Number(row, "expire_at") - Clock::UnixSeconds();
  // The row was fetched before the update, so "is_read" is given as 1 outright. Remaining days are
  // rounded up: 1 second or 86400 seconds left show as 1, 86401 as 2.
  return {{"title", InLanguage(Text(row, "title"), language)},
          {"sender_name", InLanguage(Text(row, "sender_name"), language)},
          {"content", InLanguage(Text(row, "content"), language)},
          {"is_have_items", HasGoods(row) ? 1 : 0},
          {"items", Goods(row)},
          {"term_of_validity", (left + kDay - 1) / kDay},
          {"receiver_at", Number(row, "created_at")},
          {"is_receive_items", Number(row, "is_receive_items")},
          {"is_read", 1}};
}

// The goods of one mail, once: a second request for them is refused.
Json MailStandIn::ReceiveItem(const RequestFields& fields) {
  const int emailId = EmailId(fields);
  const Row row = Owned(database, fields.GetOr("user_id"), emailId);
  if (Expired(row)) throw Refusal(kGone, "the mail has expired");
  // Only a mark that reads as not taken hands the goods out; one that a bad disk has spoilt may have been taken.
  const auto* taken = std::get_if<int64_t>(&row.At("is_receive_items"));
  if (!HasGoods(row) || !taken || *taken != 0) throw Refusal(kNothingToTake, "no goods to take");
  // Both marks are set together: taking the goods counts as reading, so the mail stops lighting
  // the dot and DeleteRead can remove it.
  database->ExecuteInTransaction([&] {
    Update(emailId, "is_receive_items", 1);
    Update(emailId, "is_read", 1);
  });
  return {{"items", Goods(row)}};
}

Json MailStandIn::ReceiveAllItems(const RequestFields& fields) {
  const std::string userId = fields.GetOr("user_id");
  Json taken = Json::array();
  database->ExecuteInTransaction([&] {
    for (const Row& row : database->ExecuteQuery(
             "SELECT * FROM mails WHERE receiver_id = ? AND is_delete = 0 AND expire_at > ? AND is_receive_items = 0 "
             "ORDER BY email_id DESC",
             {userId, Clock::UnixSeconds()})) {
      // Mails without goods are passed over unmarked, so an unread one stays unread.
      if (!HasGoods(row)) continue;
      const int emailId = static_cast<int>(Number(row, "email_id"));
      Update(emailId, "is_receive_items", 1);
      Update(emailId, "is_read", 1);
      taken.push_back({{"email_id", emailId}, {"data", Goods(row)}});
    }
  });
  // Reached with nothing marked when no mail had goods, so the refusal leaves the mailbox as it
  // was.
  if (taken.empty()) throw Refusal(kNothingToTake, "no goods to take");
  return {{"items", taken}};
}

Json MailStandIn::Delete(const RequestFields& fields) {
  const int emailId = EmailId(fields);
  const Row row = Owned(database, fields.GetOr("user_id"), emailId);
  // Goods protect a mail only while they can still be taken; once it has expired it may go with
  // them.
  if (!Expired(row) && HasGoods(row) && Number(row, "is_receive_items") == 0) {
    throw Refusal(kHoldsGoods, "the mail still holds its goods");
  }
  Update(emailId, "is_delete", 1);
  return "";
}

// Read mails go, but not those whose goods wait.
Json MailStandIn::DeleteRead(const RequestFields& fields) {
  const std::string userId = fields.GetOr("user_id");
  int deleted = 0;
  bool kept = false;
  database->ExecuteInTransaction([&] {
    for (const Row& row : database->ExecuteQuery(
             "SELECT * FROM mails WHERE receiver_id = ? AND is_delete = 0 AND is_read = 1", {userId})) {
      if (!Expired(row) && HasGoods(row) && Number(row, "is_receive_items") == 0) {
        kept = true;
        continue;
      }
      Update(static_cast<int>(Number(row, "email_id")), "is_delete", 1);
      ++deleted;
    }
  });
  // One deletion is enough for success, even if other mails were kept. With three read mails, one
  // still holding goods, two go and the call succeeds; with that one alone it is kHoldsGoods, and
  // with none kGone.
  if (deleted == 0) throw Refusal(kept ? kHoldsGoods : kGone, "no read mail to delete");
  return "";
}

}  // namespace fern::services
