/*
 * Defines the mailbox's stored record: parcels by level and bundle id, beside the open claims and
 * their counter. A parcel lives in two forms, the mixed Contents that the game reads and changes,
 * and three lists by type that go to the archive. PreSyncData fills the lists from Contents and
 * LoadDataOver rebuilds Contents from them, so a change made to the lists alone is lost at the
 * next sync.
 */
#include "checkin_mail/mail_post_data.h"

#include <cmath>
#include <unordered_set>

#include "base/format.h"
#include "base/lists.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "persistence/identity_builder.h"

namespace fern {
namespace {

constexpr int kRewardBubble = 3;

// Clears the list before filling it, so that repeated syncs do not pile up copies. The order
// within one type is kept.
template <class Content>
void Gather(const std::vector<Ptr<MailContent>>& contents, StorageList<Ptr<Content>>& ofKind) {
  ofKind.clear();
  for (const Ptr<MailContent>& content : contents) {
    if (const Ptr<Content> match = content.As<Content>()) ofKind.push_back(match);
  }
}

}  // namespace

void MailArticleContent::ListFields(FieldList& fields) { fields.Add("_article", Article); }

void MailDropContent::ListFields(FieldList& fields) { fields.Add("_dropID", DropID); }

void MailSpriteContent::ListFields(FieldList& fields) {
  fields.Add("_spriteId", SpriteId);
  fields.Add("_spriteType", SpriteType);
  fields.Add("_count", SpriteCount);
}

// Contents is not listed, as it is rebuilt after a load. The names are the keys that HasArchive is
// asked for below, so the two must stay the same.
void MailData::ListFields(FieldList& fields) {
  fields.Add("_storageArticleContents", storageArticleContents);
  fields.Add("_storageDropContents", storageDropContents);
  fields.Add("_storageSpriteContents", storageSpriteContents);
  fields.Add("_wrapId", WrapID);
}

// The contents are what the parcel delivers and what its next save writes, so the repeats leave them too.
void MailData::WipeOffRepeatMailSpriteContent() {
  if (!HasArchive("_storageSpriteContents")) return;
  std::unordered_set<int> seen;
  // Going backwards, an erase does not shift what is still to be visited, and the last of the
  // repeats survives: ids 5, 7, 5 become 7, 5. Only the id is compared, so a repeat with another
  // count or type goes as well.
  for (int i = Count(Contents) - 1; i >= 0; --i) {
    const Ptr<MailSpriteContent> sprite = Contents[i].As<MailSpriteContent>();
    if (sprite && !seen.insert(sprite->SpriteId).second) Contents.erase(Contents.begin() + i);
  }
  Gather(Contents, storageSpriteContents);
  storageSpriteContents.SyncData();
}

void MailData::PreSyncData() {
  Gather(Contents, storageArticleContents);
  Gather(Contents, storageDropContents);
  Gather(Contents, storageSpriteContents);
}

void MailData::LoadDataOver() {
  // How the types were mixed is not stored: a drop sent before an article comes after it once
  // reloaded.
  Contents.assign(storageArticleContents.begin(), storageArticleContents.end());
  Contents.insert(Contents.end(), storageDropContents.begin(), storageDropContents.end());
  Contents.insert(Contents.end(), storageSpriteContents.begin(), storageSpriteContents.end());
  // A stored parcel with no bubble of its own comes in the reward bubble. A wrap of 0 names no bubble either: such a
  // parcel was shown as waiting on its map's card, and its goods went nowhere when the map took it.
  if (HasArchive("_wrapId") && WrapID >= 1) return;
  // Logged only when the key is missing; a stored wrap below 1 is replaced silently.
  if (!HasArchive("_wrapId")) Logger::LogError("字段 _wrapId 无数据，给初始化值");
  WrapID = kRewardBubble;
}

std::string MailPostData::GetMailBundleID() {
  // Joined without a separator: a time of 1000 and a runtime id of 7 give "10007". Within one
  // millisecond only the runtime id can tell two bundles apart.
  const auto now = static_cast<int64_t>(std::nearbyint(GameUtils::GetTimeStampMillsecond()));
  return Format("{0}{1}", now,
                IdentityBuilder::GetInstance().DistributionRuntimeID(GameConstants::GAME_ID_TYPE_MAILPOST));
}

void GrantClaimData::ListFields(FieldList& fields) {
  fields.Add("_id", Id);
  fields.Add("_path", Path);
  fields.Add("_fields", Fields);
  fields.Add("_keep", Keep);
}

void MailPostData::ListFields(FieldList& fields) {
  fields.Add("_dicMailPost", dicMailPost);
  fields.Add("_grantClaims", Claims);
  fields.Add("_claimsMade", ClaimsMade);
}

Ptr<MailData> MailPostData::AcquiredMailData(int levelId, std::string_view bundleId) {
  // A reference to the map's own slot, so that the assignment below stores the new parcel there.
  Ptr<MailData>& parcel = dicMailPost.GetOrAdd(levelId).GetOrAdd(std::string(bundleId));
  if (!parcel) parcel = Make<MailData>();
  return parcel;
}

std::vector<Ptr<MailData>> MailPostData::TryPopMail(int levelId) {
  const auto* bundles = dicMailPost.Find(levelId);
  if (!bundles || bundles->Empty()) return {};
  // Copied before the level is removed, because bundles points into the map and is not valid after
  // that.
  std::vector<Ptr<MailData>> parcels = bundles->Values();
  dicMailPost.Remove(levelId);
  return parcels;
}

void MailPostData::TryWipeOffRepeatMails(int levelId) {
  const auto* bundles = dicMailPost.Find(levelId);
  if (!bundles) return;
  for (const auto& [bundleId, parcel] : *bundles) parcel->WipeOffRepeatMailSpriteContent();
}

// Articles count one each and sprites by their count: two articles 12 and a sprite 12 with a count
// of 5 make 7. Drops are left out, since the parcel holds just their drop id.
int MailPostData::CountWaiting(int levelId, int tableId) const {
  const auto* bundles = dicMailPost.Find(levelId);
  if (!bundles) return 0;
  int count = 0;
  for (const auto& [bundleId, parcel] : *bundles) {
    for (const Ptr<MailContent>& content : parcel->Contents) {
      if (const Ptr<MailArticleContent> article = content.As<MailArticleContent>()) {
        count += article->Article == tableId ? 1 : 0;
      } else if (const Ptr<MailSpriteContent> sprite = content.As<MailSpriteContent>()) {
        count += sprite->SpriteId == tableId ? sprite->SpriteCount : 0;
      }
    }
  }
  return count;
}

// Counts the drops themselves, not the goods they will yield.
int MailPostData::CountDropsWaiting(int levelId, int dropId) const {
  const auto* bundles = dicMailPost.Find(levelId);
  if (!bundles) return 0;
  int count = 0;
  for (const auto& [bundleId, parcel] : *bundles) {
    for (const Ptr<MailContent>& content : parcel->Contents) {
      if (const Ptr<MailDropContent> drop = content.As<MailDropContent>()) count += drop->DropID == dropId ? 1 : 0;
    }
  }
  return count;
}

}  // namespace fern
