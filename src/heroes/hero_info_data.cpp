/*
 * Keeps a map's hero records and its invitation state, and lists their fields by name for the
 * FieldList. GetItemData searches the records by hero type, and AddHero relies on it to keep one
 * record per type.
 */
#include "heroes/hero_info_data.h"

#include "core/game_server.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {

// A new member that should go through the FieldList needs its own entry here.
void HeroItemData::ListFields(FieldList& fields) {
  fields.Add("altarTableId", altarTableId);
  fields.Add("creatureTableId", creatureTableId);
  fields.Add("heroType", heroType);
  fields.Add("useFreeSpUnlimited", useFreeSpUnlimited);
  fields.Add("spUnlimitedTime", spUnlimitedTime);
  fields.Add("buySpUnlimited", buySpUnlimited);
  fields.Add("collectPreference", collectPreference);
  fields.Add("skin", skin);
  fields.Add("ownSkins", ownSkins);
  fields.Add("buffRecoverTime", buffRecoverTime);
  fields.Add("buffTimes", buffTimes);
}

void InviteData::ListFields(FieldList& fields) {
  fields.Add("isFirstEnter", isFirstEnter);
  fields.Add("isAlreadyClickInvite", isAlreadyClickInvite);
}

HeroInfoData::HeroInfoData() : inviteData(Make<InviteData>()) {}

void HeroInfoData::ListFields(FieldList& fields) {
  fields.Add("heroDataList", heroDataList);
  fields.Add("inviteData", inviteData);
}

Ptr<HeroItemData> HeroInfoData::GetItemData(int heroType) const {
  for (const Ptr<HeroItemData>& item : heroDataList) {
    if (item && item->heroType == heroType) return item;
  }
  return nullptr;
}

// Sprites come from the running server's proxy, not from heroDataList, so a hero with a record may
// still have no sprite.
Ptr<BaseSprite> HeroInfoData::GetSprite(int creatureTableId) const {
  const Ptr<SpriteProxy>& proxy = GameServer::GetInstance().spriteProxy;
  if (!proxy) return nullptr;
  const std::vector<Ptr<BaseSprite>> sprites = proxy->GetSprites<BaseSprite>(creatureTableId);
  return sprites.empty() ? nullptr : sprites.front();
}

Ptr<HeroItemData> HeroInfoData::AddHero(int heroType) {
  if (heroType < 1) return nullptr;
  // A second AddHero(3) returns the first record with its values intact.
  if (Ptr<HeroItemData> existing = GetItemData(heroType)) return existing;
  const Ptr<HeroItemData> item = Make<HeroItemData>();
  item->heroType = heroType;
  heroDataList.push_back(item);
  return item;
}

}  // namespace fern
