#pragma once

#include <set>
#include <string>
#include <string_view>

#include "base/object.h"
#include "base/ordered_map.h"
#include "checkin_mail/mail_post_data.h"
#include "net/net_work_helper.h"

namespace fern {

class MailPostController;

// The grants that the web service answers for (a mail's goods, a check-in day, a make-up), asked so that each reaches
// the player once whatever is cut off. A claim is written to the archive, together with whatever its caller has
// changed, before it is sent. It goes with a "claim_id", under which the service answers a repeat as it answered the
// first request, and it is sent again after a time-out, an answer that cannot be read, and a restart. The first answer
// with a code settles it: it leaves the archive in the save that writes what the answer paid, so that the goods and
// the mark that they were credited reach the disk together. Kept in the local reward mailbox, GameServer's mailPost.
class GrantClaims : public Object {
 public:
  using Settle = NetWorkHelper::Callback;

  explicit GrantClaims(MailPostController& mailbox) : mailbox(mailbox) {}

  // How the claims of a path are settled when the callback that sent them is gone, as after a restart.
  void SettleWith(std::string_view path, const Settle& settle);
  // Records the claim, saves, and sends it. `settle` hears each stage as a request's callback does: the first failure
  // and, of the answers with a code, only the first, so that it pays at most once; it must credit what it pays before
  // it returns.
  void Claim(std::string_view path, const RequestFields& fields, const Settle& settle, std::string keep = {});
  // Sends again every claim that is not on its way; the mailbox calls it soon after it has loaded.
  void SendOpenClaims();

  // Goods of a settled claim that no screen is there to hand over: they wait in the mailbox for their map, and the map
  // that is open takes them at once, in a bubble at its drop point. A level id below 1 is the open map's, or the new
  // homeland's outside a map.
  void Parcel(int levelId, int tableId, int64_t itemType, int count, int wrapId);
  // A drop id, rolled when its map takes it.
  void ParcelDrop(int levelId, int dropId, int wrapId);
  // The claim whose settlement runs, for what the game kept of it; none outside a settlement.
  const GrantClaimData* Settling() const { return settling.Get(); }

 private:
  GrantClaimData* Find(const std::string& id) const;
  void Send(const std::string& id);
  void Answered(const std::string& id, ConnectStage stage, const std::string& text, int64_t status);
  void RetryLater(const std::string& id);
  void Save();
  int ParcelLevel(int levelId) const;

  MailPostController& mailbox;
  OrderedMap<std::string, Settle> byPath;
  OrderedMap<std::string, Settle> byClaim;  // the callbacks of this run's claims
  std::set<std::string> onTheirWay;
  OrderedMap<std::string, int> retries;
  Ptr<GrantClaimData> settling;
};

}  // namespace fern
