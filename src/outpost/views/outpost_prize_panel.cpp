/*
 * Counts an outpost's stars up against its prize tier and runs the cool-down of its prize slots.
 * The slots and the credited star number are looked up through the player's OutpostProxy by
 * outpost id, so the panel must be given its outpost before it is filled. A star total above the
 * credited one sends stars flying; the first to arrive starts the count, which the frame update
 * carries on tier by tier. The same update watches the slots and has the countdown chosen again
 * when one runs out. The base class finds its nodes through PartsOf, so a derived panel supplies
 * the paths and its own display.
 */
#include "outpost/views/outpost_prize_panel.h"

#include <algorithm>
#include <cmath>

#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/ui_video_button.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/time/time_helper.h"
#include "outpost/outpost_proxy.h"
#include "outpost/views/world_map_star_manager.h"
#include "persistence/player.h"
#include "platform/draw/particle_system.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"

namespace fern {
namespace {

constexpr float kCountSpeed = 5;  // stars a second
constexpr int kMostFlyingStars = 10;

int64_t Now() { return TimeHelper::GetTimeStamp(false); }

std::vector<Ptr<UIOutpostRewardData>>* Slots(int outpostId) {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  return outposts ? outposts->RewardDatas(outpostId) : nullptr;
}

const OutPostPrizeTableData* Tier(int outpostId, int stars) {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  return outposts ? outposts->outpostPrizeTabData.GetOutpostPrizeData(outpostId, stars) : nullptr;
}

int AdvertId() {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  return outposts ? outposts->AdId : -1;
}

}  // namespace

// ---- What both panels share

OutpostPrizeCounter::OutpostPrizeCounter(const Ref<Node>& panel) : UIElement(panel) {}

OutpostPrizeCounter::~OutpostPrizeCounter() = default;

Ptr<OutpostChapterData> OutpostPrizeCounter::chapterData() const {
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  return outposts ? outposts->ChapterData(m_outPostId) : nullptr;
}

void OutpostPrizeCounter::ExpireSlot(int index) {
  std::vector<Ptr<UIOutpostRewardData>>* slots = Slots(m_outPostId);
  if (!slots || index >= static_cast<int>(slots->size())) return;
  UIOutpostRewardData& slot = *(*slots)[index];
  slot.timerStamp = 0;
  slot.timeNum = 0;
  slot.stuta = 0;
}

void OutpostPrizeCounter::SetReward() const {
  std::vector<Ptr<UIOutpostRewardData>>* slots = Slots(m_outPostId);
  if (!slots) return;
  const int64_t now = Now();
  for (const Ptr<UIOutpostRewardData>& slot : *slots) {
    // A slot with stamp 0 falls through as well and is simply reset; only a stamp still in the
    // future keeps its slot as it is.
    if (slot->timerStamp > now) continue;
    slot->timerStamp = 0;
    slot->timeNum = 0;
    slot->stuta = 0;
  }
}

// Picks the tier by the credited stars in the record, not by m_currentStarNums, and takes 0 stars
// when there is no record. A null result means that no tier was found and nothing was changed.
const OutPostPrizeTableData* OutpostPrizeCounter::RefreshReward() const {
  const Ptr<OutpostChapterData> record = chapterData();
  const OutPostPrizeTableData* tier = Tier(m_outPostId, record ? record->starNum : 0);
  if (!tier) return nullptr;
  if (std::vector<Ptr<UIOutpostRewardData>>* slots = Slots(m_outPostId)) {
    const int awards[] = {tier->Award_1, tier->Award_2, tier->Award_3};
    // A tier names three awards while the slot list may hold fewer, so the shorter of the two sets
    // the bound.
    for (int i = 0; i < std::min<int>(3, static_cast<int>(slots->size())); ++i) (*slots)[i]->rewarsID = awards[i];
  }
  const std::string& treasure = PartsOf().treasure;
  if (!tier->IconImage.empty() && TryChild(treasure)) {
    SetSprite(treasure, tier->IconImage);
    Get<platform::Image>(treasure)->SetNativeSize();
  }
  return tier;
}

// Adds to the running total instead of replacing it, so ResetCount has to come between two
// openings or the stars are counted twice.
void OutpostPrizeCounter::SumStars() { m_currentStarNums += OutpostLevelStars(m_outPostId); }

void OutpostPrizeCounter::ShowStars(int stars, int maximum, float value) const {
  const Parts& parts = PartsOf();
  SetText(parts.starText, Format("{0}/{1}", stars, maximum));
  if (const Ref<platform::Slider> slider = Get<platform::Slider>(parts.starSlider)) {
    // The slider's maximum is kept at 1 or more, so its range cannot collapse to nothing. It takes
    // the fraction that the text drops: at 7.4 of 10 the text reads 7/10 and the bar stands a
    // little past 7.
    slider->SetMaxValue(static_cast<float>(std::max(maximum, 1)));
    slider->SetValueSilently(value);
  }
}

void OutpostPrizeCounter::PlayParticles(const std::string& path) const {
  const Ref<Node> node = TryChild(path);
  if (!node) return;
  node->SetActive(true);
  if (const Ref<platform::ParticleSystem> particles = node->GetComponent<platform::ParticleSystem>()) {
    particles->Play();
  }
}

void OutpostPrizeCounter::ResetCount() {
  IsStartUp = false;
  IsFirstStarArrived = false;
  m_index = -1;
  temporaryNum = 0;
  MaxStarNum = 0;
  currentTargetNum = 0;
  m_currentStarNums = 0;
}

// Chooses the next stretch of the count and starts it. With tiers of 1 to 10 and 11 to 20 stars,
// going from 8 to 14 gives a first target of 10, since 10 lies below the second tier's minimum of
// 11; the follow-up call from 11 then gives 14. A target below the current number starts nothing,
// which is what ends the chain.
void OutpostPrizeCounter::UpStarNumShow(int target, float current) {
  if (target < current) return;
  // GetOutpostStarNums credits the new stars after its own refresh, so this call, made as the
  // first star lands, is the one that brings in the new tier's picture and awards.
  RefreshReward();
  const OutPostPrizeTableData* ofTarget = Tier(m_outPostId, target);
  const OutPostPrizeTableData* ofCurrent = Tier(m_outPostId, static_cast<int>(current));
  if (!ofTarget || !ofCurrent) return;
  // The count first fills the tier that it starts in.
  currentTargetNum = ofCurrent->StarMaxNum < ofTarget->StarMinNum ? ofCurrent->StarMaxNum : target;
  MaxStarNum = ofCurrent->StarMaxNum;
  IsStartUp = true;
}

void OutpostPrizeCounter::UpDateStarNumUp(float deltaTime) {
  if (!IsStartUp) return;
  temporaryNum += kCountSpeed * deltaTime;
  ShowStars(static_cast<int>(temporaryNum), MaxStarNum, temporaryNum);
  if (temporaryNum < currentTargetNum) return;
  // Played only when the stretch ended at its tier's maximum: reaching 10 of 10 plays it, stopping
  // at 14 of 20 does not.
  if (temporaryNum > 0 && temporaryNum >= MaxStarNum) PlayParticles(PartsOf().tierReached);
  temporaryNum = 0;
  // Cleared before the next call, which sets it again if there is another stretch to count. That
  // stretch runs up from zero under its own maximum.
  IsStartUp = false;
  // Goes on one star past the number just reached. When that was the full total, say 14, the call
  // asks for 14 from 15 and the count stays stopped.
  UpStarNumShow(m_currentStarNums, static_cast<float>(currentTargetNum + 1));
}

// The first star starts the count for the whole gain, so later ones only make the treasure bounce.
// The flag holds until ResetCount.
void OutpostPrizeCounter::OnStarArrived() {
  if (!IsFirstStarArrived) {
    OnFirstStar();
    UpStarNumShow(m_currentStarNums, temporaryNum);
    IsFirstStarArrived = true;
  }
  TreasureDoScale();
}

void OutpostPrizeCounter::TreasureDoScale() const {
  PlayParticles(PartsOf().starArrived);
  const Ref<Node> treasure = TryChild(PartsOf().treasure);
  if (!treasure) return;
  // A star may land before the last bounce of 0.2 seconds is over. Without the kill and the reset
  // to 1, the next bounce would start from an enlarged treasure.
  platform::KillTweens(treasure.Get());
  treasure->SetLocalScale(Vec3(1));
  platform::TweenScale(*treasure, 1.25f, 0.1f).SetLoops(2, platform::LoopType::Yoyo);
}

void OutpostPrizeCounter::UpdateRewardCountDown() {
  std::vector<Ptr<UIOutpostRewardData>>* slots = Slots(m_outPostId);
  if (!slots) return;
  for (int i = 0; i < static_cast<int>(slots->size()); ++i) {
    const UIOutpostRewardData& slot = *(*slots)[i];
    int64_t now = Now();
    if (slot.timerStamp > 0 && now < slot.timerStamp) {
      if (i == m_index) ShowCountDown(static_cast<int>(slot.timerStamp - now - 1), slot.timeNum);
      // A slot runs out when the display reaches zero, one second before its stamp: with stamp
      // 100, time 98 shows 1, and time 99 shows 0 and expires the slot in the same pass.
      if (now + 1 >= slot.timerStamp) {
        ExpireSlot(i);
        SetCountDown();
      }
    }
    now = Now();
    // Catches a stamp that went by between two updates. A slot expired just above has stamp 0 by
    // now and is not handled twice.
    if (slot.timerStamp > 0 && slot.timerStamp < now) {
      ExpireSlot(i);
      SetCountDown();
    }
  }
}

void OutpostPrizeCounter::InitiateShowAdBtn(int adId) const {
  if (adId != AdvertId()) return;
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  AdBtnSetactive(
      adId, outposts && outposts->OutpostRewardAdIsReady(m_outPostId) && AdSystem::GetInstance().AdIsReady(adId, true));
}

// Answers the message that an advert is ready, so unlike InitiateShowAdBtn it does not ask
// AdSystem again. Other advert ids are ignored.
void OutpostPrizeCounter::ShowAdBtn(int adId) const {
  if (adId != AdvertId()) return;
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  AdBtnSetactive(adId, outposts && outposts->OutpostRewardAdIsReady(m_outPostId));
}

// The not-ready handler passes no id, so the button is hidden whichever advert the message was
// about.
void OutpostPrizeCounter::ShowAdBtn() const { AdBtnSetactive(AdvertId(), false); }

void OutpostPrizeCounter::AdBtnSetactive(int adId, bool shown) const {
  const std::string& advert = PartsOf().advert;
  if (!TryChild(advert)) return;
  Show(advert, shown);
  if (!shown) return;
  const Ptr<OutpostChapterData> record = chapterData();
  const OutPostPrizeTableData* tier = Tier(m_outPostId, record ? record->starNum : 0);
  // Advertisement is cut to whole minutes: 1800 reads "-30min", and so does 1850.
  Get<UIVideoButton>(advert)->SetTips(UIVideoButton::eVideoButtonTipsType::PURE_TEXT,
                                      Format("-{0}min", (tier ? tier->Advertisement : 0) / 60), adId, {});
}

void OutpostPrizeCounter::OnBtnClickPlayAd() const {
  if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) outposts->PlayOutpostAd(m_outPostId);
}

void OutpostPrizeCounter::AddListener() {
  adListening.Clear();
  adListening.Add(MSG_AD_READY, {this, [this](int adId) { ShowAdBtn(adId); }});
  adListening.Add(MSG_AD_NOT_READY, {this, [this] { ShowAdBtn(); }});
}

// ---- The level selection's block

namespace {

const OutpostPrizeCounter::Parts kBlockParts{
    .starText = "text_Progress",
    .starSlider = "Slider_Progress",
    .treasure = "btn_Reward",
    .starArrived = "btn_Reward/ui_treasure_nice",
    .tierReached = "btn_Reward/ui_treasure_lp",
    .received = "btn_Reward/ui_treasure_one",
    .advert = "LayoutGroup/UIVideoButton",
};

}  // namespace

OutpostRewardContent::OutpostRewardContent(const Ref<Node>& root) : OutpostPrizeCounter(root) {}

const OutpostPrizeCounter::Parts& OutpostRewardContent::PartsOf() const { return kBlockParts; }

void OutpostRewardContent::Init(Vec3 worldMapButton) {
  const Ref<Node> treasure = Child("btn_Reward");
  effectFly.Init(treasure->Position(), worldMapButton, "ui_treasure_fly2", 6);
  effectFly.SetParent(Root());
  // GetOutpostStarNums launches its stars through this object, so Init has to run before the first
  // count.
  starFly = std::make_unique<WorldMapStarManager>(3.5f, treasure, Root(), Action<>(this, [this] { OnStarArrived(); }));
  OnClick("btn_Reward", {this, &OutpostRewardContent::OnBtnClickReceivedReward});
  OnClick("btn_Receive", {this, &OutpostRewardContent::OnBtnClickReceivedReward});
  OnClick("LayoutGroup/UIVideoButton", {this, [this] { OnBtnClickPlayAd(); }});
  ResetCount();
}

void OutpostRewardContent::GetOutpostStarNums() {
  SumStars();
  const Ptr<OutpostChapterData> record = chapterData();
  // Outpost 1 without a star shows no block at all; from outpost 2 on the block is there even at
  // zero.
  Root()->SetActive(m_outPostId > 1 || m_currentStarNums > 0);
  const OutPostPrizeTableData* tier = RefreshReward();
  if (!record || !tier) return;
  if (m_currentStarNums <= record->starNum) {
    ShowStars(m_currentStarNums, tier->StarMaxNum, static_cast<float>(m_currentStarNums));
    return;
  }
  // With 8 stars credited and 14 earned, the text starts at 8, six stars fly and the record moves
  // to 14. Crediting comes last because the text, the tier and the number of flying stars are all
  // taken from the old value. At most ten stars fly, but the count still runs to the full total.
  temporaryNum = static_cast<float>(record->starNum);
  SetText("text_Progress", Format("{0}/{1}", record->starNum, tier->StarMaxNum));
  starFly->SetEffect(std::min(m_currentStarNums - record->starNum, kMostFlyingStars), startPos);
  RefreshReward();
  record->starNum = m_currentStarNums;
}

// Sets m_index, which decides what a tap does: -1 means the prizes can be received, any other
// value is the slot whose countdown is shown.
void OutpostRewardContent::SetCountDown() {
  m_index = -1;
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  if (outposts && outposts->JudgeRewardAllReceived(m_outPostId))
    m_index = outposts->GetMinTimerRewardIndex(m_outPostId);
  if (m_index == -1) {
    Show("btn_Receive");
    SetText("text_CountDown", "--:--:--");
  } else {
    Hide("btn_Receive");
    // The proxy needs no test here, since m_index leaves -1 only when there was one.
    const std::vector<Ptr<UIOutpostRewardData>>* slots = outposts->RewardDatas(m_outPostId);
    ShowCountDown(static_cast<int>((*slots)[m_index]->timerStamp - Now() - 1), (*slots)[m_index]->timeNum);
  }
  InitiateShowAdBtn(AdvertId());
}

void OutpostRewardContent::ShowCountDown(int seconds, int) const {
  SetText("text_CountDown", TimeHelper::GetHaveHourTimeFormat(seconds));
}

void OutpostRewardContent::OnBtnClickReceivedReward() {
  // The treasure leads here as well as the receive button and is not hidden during the cool-down,
  // so its taps are dropped while a slot is counting.
  if (m_index != -1) return;
  BIEventHelper::SendInterfaceClickEvent(static_cast<BI::Interface_Click>(29));
  PlayParticles(kBlockParts.received);
  // One time serves the three claims and the closing call, so they all refer to the same moment.
  const int64_t now = Now();
  for (int i = 0; i < 3; ++i) ClaimOutpostPrizeSlot(m_outPostId, i, now, true);
  SaveOutpostClaim();
  effectFly.SetEffect();
  SetCountDown();
  TellWhereOutpostPrizesWent(m_outPostId, now);
}

void OutpostRewardContent::Update(float deltaTime) {
  if (!chapterData()) return;
  UpdateRewardCountDown();
  effectFly.UpdateEffect(deltaTime);
  UpDateStarNumUp(deltaTime);
  if (starFly) starFly->Update(deltaTime);
}

void OutpostRewardContent::RefreshLocalization() const {
  SetText("btn_Receive/text_Receive", Localize("按钮领取"));
  SetText("LayoutGroup/text_Hint", Localize("关卡卷轴小旗子提示文字内容"));
}

void OutpostRewardContent::SetDefault() { ResetCount(); }

// Drops only the panel's own state. The cool-downs are time stamps in the player's slots and run
// on while the panel is closed.
void OutpostRewardContent::Release() {
  ResetCount();
  if (starFly) starFly->Release();
  effectFly.Release();
  RemoveListener();
}

}  // namespace fern
