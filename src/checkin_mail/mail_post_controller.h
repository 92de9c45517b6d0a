#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "checkin_mail/grant_claims.h"
#include "checkin_mail/mail_post_data.h"
#include "core/change_user.h"
#include "persistence/base_storage.h"

namespace fern {

struct SpriteMailData {
  bool operator==(const SpriteMailData&) const = default;

  int spriteId = 0;
  int64_t spriteType = 0;
  int count = 0;
};

// The local mailbox, which holds goods owed to the player until their map is loaded: GameServer's mailPost. All that is
// sent to one level under one bundle id is one parcel, and arrives in one bubble of the kind `wrapId`.
class MailPostController : public StorageOf<MailPostData>, public IServiceHandler {
 public:
  void SendMailBySprite(int levelId, int spriteId, int64_t spriteType, int count, std::string_view bundleId,
                        int wrapId);
  void SendMailByArticle(int levelId, int articleId, std::string_view bundleId, int wrapId);
  void SendMailByArticle(int levelId, int articleId, int amount, std::string_view bundleId, int wrapId);
  void SendMailByArticle(int levelId, const std::vector<int>& articleIds, std::string_view bundleId, int wrapId);
  void SendMailByDrop(int levelId, int dropId, std::string_view bundleId, int wrapId);

  bool IsMailThere(int levelId) const { return data->IsBundleThere(levelId); }
  int CountWaiting(int levelId, int tableId) const { return data->CountWaiting(levelId, tableId); }
  int CountDropsWaiting(int levelId, int dropId) const { return data->CountDropsWaiting(levelId, dropId); }
  // Takes the level's parcels out and tells the listeners: of each content, the last first, then of the parcel's lists.
  void PopMail(int levelId);

  // Repairs an archive in which sprites were sent more than once.
  void TryWipeOffRepeatMails(int levelId) { data->TryWipeOffRepeatMails(levelId); }

  void ChangeUser() override {}

  MailPostData& Data() const { return *data; }
  // The web service's grants that the player is owed, kept in this record.
  GrantClaims& Claims() { return *claims; }

  // The last argument of each is the wrap id.
  Event<void(int, int)> _onMailArticle;
  Event<void(std::vector<int>, int)> _onMailArticles;
  Event<void(int, int)> _onMailDrop;
  Event<void(int, int64_t, int, int)> _onMailSprite;  // table id, kind, count
  Event<void(std::vector<SpriteMailData>, int)> _onMailSpriteDatas;

 protected:
  // Sends again, a moment after loading, the claims that the last run left without an answer.
  void ParseData() override;

 private:
  void Send(int levelId, std::string_view bundleId, const Ptr<MailContent>& content, int wrapId);
  void Deliver(const MailData& parcel) const;

  Ptr<GrantClaims> claims = Make<GrantClaims>(*this);
};

}  // namespace fern
