#include "ui/core/ui_base_view.h"

#include <limits>
#include <utility>

#include "assets/resource_manager.h"
#include "base/lists.h"
#include "config/messages.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/sound/sound_manager.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/particle_system.h"
#include "platform/input/input_module.h"
#include "platform/motion/clip_player.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/motion/animation_event_listener.h"

namespace fern {
namespace {

using platform::Node;
using platform::ParticleSystem;
using platform::RectLayout;

// These are needed before the downloaded assets are ready.
constexpr std::string_view kBuiltInViews[] = {UIDefine::UITopMaskView,    UIDefine::UIInitLoadingView,
                                              UIDefine::UIUpdateView,     UIDefine::TestUI,
                                              UIDefine::UIUpdateTipsView, UIDefine::UITipsView};

// Where a window's own pieces stand on the screen (its frame, its words and its buttons), without the dimmer that
// covers the rest; empty for a screen without a dimmer, which lies over nothing that a tap could reach by mistake.
Rect WindowArea(const Node& root) {
  const Ref<Node> panel = root.Find("Panel");
  if (!panel || !root.Find("BG")) return {};
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Ptr<Node>& piece : panel->Children()) {
    const RectLayout* rect = piece->ActiveSelf() ? RectLayout::Of(*piece) : nullptr;
    if (!rect) continue;
    const Rect local = rect->LocalRect();
    for (const Vec2 corner : {local.Min(), local.Max()}) {
      const Vec2 onScreen = rect->LocalToScreen(corner);
      low = glm::min(low, onScreen);
      high = glm::max(high, onScreen);
    }
  }
  return low.x < high.x && low.y < high.y ? Rect::FromCorners(low, high) : Rect();
}

Ptr<Node> LoadTemplate(const UIConfig& config) {
  if (Contains(kBuiltInViews, config.name)) return platform::AssetStore::Load<Node>(config.templateName);
  return ResourceManager::GetInstance().LoadAssets<Node>(config.templateName);
}

}  // namespace

void UIBaseView::Construct(UIConfig config) {
  Config = std::move(config);
  m_uiPanelLayer = Config.layer;
  m_pauseGame = Config.pauseGame;
  m_uiHideVirtualMainView = Config.hideVirtualMainView;
  AddEventListener(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE, {this, &UIBaseView::OnLanguageChanged});
  OnCtor();
}

void UIBaseView::OnLanguageChanged() {
  if (IsOpen()) RefreshLocalization();
}

bool UIBaseView::LoadPanelSync(const Ref<Node>& uiLayerTrans) {
  const Ptr<Node> panelTemplate = LoadTemplate(Config);
  if (!panelTemplate) return false;
  if (m_uiPanelState == UIPanelState::Destroy && m_uiPanelPresenter) m_uiPanelPresenter->AttachView(*this);

  root = panelTemplate->Clone(uiLayerTrans);
  root->SetName(Config.templateName);
  try {
    BindPanel();
    OnLoaded();
  } catch (...) {
    // A panel that is only half bound must not open, now or later: the next opening loads it afresh.
    DropFailedPanel();
    throw;
  }
  IsLoaded = true;
  return true;
}

void UIBaseView::DropFailedPanel() {
  whileOpen.Clear();
  m_animation = nullptr;
  m_canvasGroup = nullptr;
  hasClipListener = false;
  std::exchange(root, nullptr)->DestroyImmediate();
}

void UIBaseView::BindPanel() {
  m_localPosition = root->LocalPosition();
  m_animation = root->GetComponent<platform::ClipPlayer>();
  const auto listener = root->GetComponent<AnimationEventListener>();
  hasClipListener = static_cast<bool>(listener);
  if (listener) listener->Init(*this);

  const auto background = root->Find<platform::Button>("BG");
  if (background && background->Enabled()) background->onClick.Add({this, &UIBaseView::Close});

  const Ref<Node> panel = root->Find("Panel");
  if (!panel) return;
  m_canvasGroup = panel->GetComponent<platform::CanvasGroup>();
  if (!m_canvasGroup) Logger::LogError(Logger::StrConcat("Missing Canvas Group ", root->Name()));
  if (Config.isAdaptScreen) AdaptToSafeArea(panel);
}

void UIBaseView::AdaptToSafeArea(const Ref<Node>& panel) const {
  const Vec4 insets = UIManager::GetInstance().ScreenSafeArea;
  RectLayout* rect = RectLayout::Of(*panel);
  if (!rect || insets == Vec4(0)) return;
  if (rect->AnchorMin() == Vec2(0)) rect->SetOffsetMin({insets.x, 0});
  if (rect->AnchorMax() == Vec2(1)) rect->SetOffsetMax({-insets.y, 0});
}

// A window that comes up by itself, from the popup queue or asking for it, perhaps amid the player's quick taps on the
// map: a pack, an event's rewards, the rating prompt. It takes none of those taps until they stop, where they would buy
// or close in it before it was seen.
void UIBaseView::OpenPanel(const Ptr<IUIModel>& args) {
  FinishPendingClose();
  whileOpen.Clear();
  RefreshLocalization();
  m_uiPanelState = UIPanelState::Open;
  root->SetAsLastSibling();
  root->SetActive(true);
  if (const Ptr<UIModel> popup = args.As<UIModel>(); popup && (popup->toCache || popup->inProcess)) {
    platform::InputModule::TakeNoTapsYet(root);
  }
  OnOpen(args);
  if (!IsOpen()) return;

  if (m_pauseGame) Notify(MSG_GAME_TRIGGER_UI_PAUSE, true, UIName());
  if (Config.isPlaySound) SoundManager::GetInstance().PlaySound(SoundManager::SoundEnum::OpenView);
  PlayOpenAnimation();
}

// A view that opens again during its closing clip must still hide in between, for OnHide ends the last request.
void UIBaseView::FinishPendingClose() {
  if (std::exchange(animationState, AnimationState::None) == AnimationState::Close) OnPlayCloseAnimationDone();
}

void UIBaseView::Close() {
  if (animationState == AnimationState::None) UIManager::GetInstance().Close(UIName());
}

// The taps that come after the one that shut a window, while it shuts and just after, were meant for it: where it
// stood, they reach nothing beneath until the player's burst is over.
void UIBaseView::ClosePanel() {
  m_uiPanelState = UIPanelState::Close;
  platform::InputModule::HoldPressesIn(WindowArea(*root));
  if (m_pauseGame) Notify(MSG_GAME_TRIGGER_UI_PAUSE, false, UIName());
  if (!PlayPanelClip(Config.closeAssetName, kSharedCloseClip, AnimationState::Close)) OnPlayCloseAnimationDone();
  if (Config.isPlaySound) SoundManager::GetInstance().PlaySound(SoundManager::SoundEnum::CloseView);
}

// Its clip over, a window stands as it opened, and the burst's time runs from here again.
void UIBaseView::HidePanel() {
  platform::InputModule::HoldPressesIn(WindowArea(*root));
  root->SetActive(false);
  m_uiPanelState = UIPanelState::Hide;
  root->SetLocalPosition(m_localPosition);
  whileOpen.Clear();
  OnHide();
}

void UIBaseView::RemovePanelOutOfScreen(bool isShow) {
  if (!root) return;
  root->SetActive(isShow);
  m_uiPanelState = isShow ? UIPanelState::Open : UIPanelState::Hide;
}

void UIBaseView::DestroyPanel() {
  if (!root) return;
  OnDestroy();
  m_uiPanelState = UIPanelState::Destroy;
  animationState = AnimationState::None;
  IsLoaded = false;
  whileOpen.Clear();
  if (m_uiPanelPresenter) m_uiPanelPresenter->DetachView(*this);
  std::exchange(root, nullptr)->Destroy();
}

void UIBaseView::PlayOpenAnimation() {
  if (!PlayPanelClip(Config.openAssetName, kSharedOpenClip, AnimationState::Open)) OnPlayOpenAnimationDone();
}

bool UIBaseView::PlayPanelClip(std::string_view clip, std::string_view sharedClip, AnimationState state) {
  const bool plays = m_animation && hasClipListener && !clip.empty();
  animationState = plays ? state : AnimationState::None;
  if (!plays) return false;
  SetPanelInteractable(false);
  m_animation->Play(m_animation->HasClip(clip) ? clip : sharedClip);
  return true;
}

void UIBaseView::PlayCustomAnimation(std::string_view animationName) {
  if (!m_animation || !hasClipListener || !m_animation->HasClip(animationName)) return OnCustomAnimationDone();
  SetPanelInteractable(false);
  m_animation->Play(animationName);
}

void UIBaseView::OnPlayAnimationDone() {
  if (animationState == AnimationState::Open) OnPlayOpenAnimationDone();
  FinishPendingClose();
}

void UIBaseView::OnPlayOpenAnimationDone() {
  SetPanelInteractable(true);
  OnOpenAnimationDone();
}

void UIBaseView::OnPlayCloseAnimationDone() {
  if (m_animation && hasClipListener && !(Config.openAssetName.empty() && Config.closeAssetName.empty())) {
    // The next opening may have no clip to undo what a shared clip did.
    m_animation->Stop();
    m_animation->Sample(kSharedOpenClip, m_animation->Length(kSharedOpenClip));
  }
  SetPanelInteractable(true);
  OnCloseAnimationDone();
  HidePanel();
}

void UIBaseView::OnCustomAnimationDone() { SetPanelInteractable(true); }

void UIBaseView::OnPlayAudio(std::string_view audioName) const {
  SoundManager::GetInstance().PlayOneshotSound(audioName);
}

void UIBaseView::SetPanelInteractable(bool interactable) const {
  if (m_canvasGroup) m_canvasGroup->SetInteractable(interactable);
}

Ref<ParticleSystem> UIBaseView::SetupParticle(const Ref<Node>& node) const {
  if (!node) return nullptr;
  for (const auto& particles : node->GetComponentsInChildren<ParticleSystem>()) {
    particles->SetSortingLayerName(UIManager::LayerName(m_uiPanelLayer));
  }
  return node->GetComponent<ParticleSystem>();
}

void UIBaseView::ChangePanelLayer(UIPanelLayer panelLayer) {
  if (!root || m_uiPanelLayer == panelLayer) return;
  m_uiPanelLayer = panelLayer;
  root->SetParent(UIManager::GetInstance().GetPanelLayerTrans(*this), false);
}

void UIBaseView::SetActive(const Ref<Node>& go, bool isActive) {
  if (go) go->SetActive(isActive);
}

void UIBaseView::EndPopupProcess(const Ptr<UIModel>& model) {
  if (model && model->inProcess) Notify(MSG_POPUP_PROCESSING_END);
}

}  // namespace fern
