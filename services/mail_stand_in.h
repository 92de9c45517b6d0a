#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "cloudstore/database/sqlite_helper.h"
#include "net/request_fields.h"
#include "services/web_database.h"

namespace fern::services {

class WebService;

// The web service's mailbox: each player's mails, with a welcome mail for a new player. The operator sends mail by
// putting a file in "mail/outbox/" of the stand-ins' folder (or with `fernhollow-services mail`); it is delivered at
// the next request of the addressed player, or of every player for "*", and the file moves to "mail/sent/", or to
// "mail/refused/" when it cannot be read. A mail file:
//
//   {"to": "*", "sender_name": "Fernhollow", "title": {"en": "A gift", "cn": "礼物"}, "content": "...", "days": 30,
//    "items": [{"type": 1002, "id": 1002, "num": 20}, {"type": 1, "id": 20903, "num": 1, "item_send_location": 9998}]}
//
// Replies other than success: 200004 the mail is gone, or there are no read mails to delete; 200005 there are no goods
// to take; 200007 a mail still holds goods and is kept; 200008 the mail has expired.
class MailStandIn {
 public:
  static constexpr int kGone = 200004;
  static constexpr int kNothingToTake = 200005;
  static constexpr int kHoldsGoods = 200007;
  static constexpr int kExpired = 200008;

  MailStandIn(WebDatabase& database, const std::filesystem::path& folder);
  void AddRoutes(WebService& web);

  // Writes an operator's mail into the outbox. Throws Error when it cannot.
  static std::filesystem::path Post(const std::filesystem::path& standInsFolder, const nlohmann::json& mail);

 private:
  // Gives a new player the welcome mail, and anyone what the outbox holds for them.
  void Deliver(const std::string& userId);
  // Whether there is any of that to give: a file in the outbox, or the note of one taken, a player not yet welcomed, or
  // mail for everyone that the player has not had.
  bool Undelivered(const std::string& userId);
  void TakeOutbox();
  void Insert(const std::string& userId, const nlohmann::json& mail);
  void Update(int emailId, const char* column, int64_t value);

  nlohmann::json PullEmail(const RequestFields& fields);
  nlohmann::json GetList(const RequestFields& fields);
  nlohmann::json ReadEmail(const RequestFields& fields);
  nlohmann::json ReceiveItem(const RequestFields& fields);
  nlohmann::json ReceiveAllItems(const RequestFields& fields);
  nlohmann::json Delete(const RequestFields& fields);
  nlohmann::json DeleteRead(const RequestFields& fields);

  WebDatabase& database;
  std::filesystem::path folder;  // "mail" of the stand-ins' folder
};

}  // namespace fern::services
