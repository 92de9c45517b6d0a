#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/base_data.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"

namespace fern {

// One thing in a parcel.
class MailContent : public BaseData {};

class MailArticleContent : public MailContent {
 public:
  explicit MailArticleContent(int articleId = 0) : Article(articleId) {}
  void ListFields(FieldList& fields) override;

  int Article;
};

// A drop id, which is rolled when the map receives it.
class MailDropContent : public MailContent {
 public:
  explicit MailDropContent(int dropId = 0) : DropID(dropId) {}
  void ListFields(FieldList& fields) override;

  int DropID;
};

class MailSpriteContent : public MailContent {
 public:
  explicit MailSpriteContent(int id = 0, int64_t type = 0, int count = 0)
      : SpriteId(id), SpriteType(type), SpriteCount(count) {}
  void ListFields(FieldList& fields) override;

  int SpriteId;
  int64_t SpriteType;
  int SpriteCount;
};

// One parcel. The archive keeps a list for each kind of content, so a reload sorts them: articles, drops, sprites.
class MailData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;
  // Keeps the last stored entry of each sprite id.
  void WipeOffRepeatMailSpriteContent();

  std::vector<Ptr<MailContent>> Contents;
  int WrapID = 0;

 private:
  void PreSyncData() override;
  void LoadDataOver() override;

  StorageList<Ptr<MailArticleContent>> storageArticleContents;
  StorageList<Ptr<MailDropContent>> storageDropContents;
  StorageList<Ptr<MailSpriteContent>> storageSpriteContents;
};

// A grant asked of the web service and not yet settled: kept from before it is sent until the save that writes what it
// paid (checkin_mail/grant_claims.h).
class GrantClaimData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  std::string Id;      // the request's "claim_id"
  std::string Path;    // such as "email/receiveItem"
  std::string Fields;  // the request's other fields, a JSON object of texts
  std::string Keep;    // what the game keeps of the claim for itself, such as a price to pay once it is granted
};

// The saved mailbox: parcels by level and bundle id, and the grants owed by the web service that it waits to hear of.
class MailPostData : public BaseData {
 public:
  // Gathers everything for a map in one parcel.
  static constexpr char BUNDLEID_DEFAULT[] = "Default";
  // A bundle id that no parcel has yet.
  static std::string GetMailBundleID();

  void ListFields(FieldList& fields) override;

  bool IsBundleThere(int levelId) const { return dicMailPost.Contains(levelId); }
  // Makes the parcel if there is none.
  Ptr<MailData> AcquiredMailData(int levelId, std::string_view bundleId);
  // Takes out the level's parcels, the oldest first.
  std::vector<Ptr<MailData>> TryPopMail(int levelId);
  void TryWipeOffRepeatMails(int levelId);
  // How many of this table id wait in the level's parcels, as articles or sprites.
  int CountWaiting(int levelId, int tableId) const;
  // How many times this drop id waits in the level's parcels, to be rolled when the map receives it.
  int CountDropsWaiting(int levelId, int dropId) const;

  StorageList<Ptr<GrantClaimData>> Claims;
  int64_t ClaimsMade = 0;  // so that no two claims of the player share an id

 private:
  StorageDictionary<int, StorageDictionary<std::string, Ptr<MailData>>> dicMailPost;
};

}  // namespace fern
