/*
 * Makes the shared components, the "close" action and the shared views known by type or name.
 * Components and the action go to the platform's registries through static calls, while the views
 * go to the manager that the caller passes in. The action does its work later, when a node sends
 * it: it asks the UIManager instance for the open views and closes the one that the node belongs
 * to.
 */
#include "ui/register_ui.h"

#include "ads_analytics/ui_authorization_tips_button.h"
#include "ads_analytics/ui_video_button.h"
#include "platform/scene/authored_actions.h"
#include "platform/scene/component_registry.h"
#include "ui/core/ui_manager.h"
#include "ui/motion/animation_event_listener.h"
#include "ui/motion/button_scale_tween.h"
#include "ui/motion/fade_tween.h"
#include "ui/motion/float_up_and_down.h"
#include "ui/motion/flutter_up_and_hide.h"
#include "ui/motion/follow_some_one.h"
#include "ui/motion/play_animation_by_order.h"
#include "ui/motion/play_animation_element.h"
#include "ui/motion/pop_out_and_fade_away.h"
#include "ui/motion/sold_out_effect.h"
#include "ui/motion/spinners.h"
#include "ui/motion/tween_on_horizontal.h"
#include "ui/motion/ui_event_trigger.h"
#include "ui/motion/ui_fade_out_control.h"
#include "ui/motion/zoom_small_and_large.h"
#include "ui/overlays/ui_fly_animation_view.h"
#include "ui/overlays/ui_fly_item_view.h"
#include "ui/overlays/ui_heroic_player_level_view.h"
#include "ui/overlays/ui_hint_view.h"
#include "ui/overlays/ui_little_tips_view.h"
#include "ui/overlays/ui_play_effect_view.h"
#include "ui/overlays/ui_tips.h"
#include "ui/overlays/ui_tips_view.h"
#include "ui/popups/ui_common_pop_up_view.h"
#include "ui/popups/ui_common_show_msg_tips_view.h"
#include "ui/popups/ui_dialog_box_view.h"
#include "ui/popups/ui_pure_text_pop_up_view.h"
#include "ui/popups/ui_top_mask_view.h"
#include "ui/widgets/auto_layout_in_screen.h"
#include "ui/widgets/button_scroll.h"
#include "ui/widgets/check_target_is_in_container.h"
#include "ui/widgets/click_sound.h"
#include "ui/widgets/custom_text_colors.h"
#include "ui/widgets/extended_toggle_on_value_changed.h"
#include "ui/widgets/fit_screen_height.h"
#include "ui/widgets/fit_screen_width.h"
#include "ui/widgets/fit_small_screen.h"
#include "ui/widgets/flex_bar.h"
#include "ui/widgets/item_icon.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/mask_image.h"
#include "ui/widgets/merge_drag_slider.h"
#include "ui/widgets/merge_scroll_rect.h"
#include "ui/widgets/merge_slider.h"
#include "ui/widgets/object_radio.h"
#include "ui/widgets/object_toggle.h"
#include "ui/widgets/recycle_scroll_view.h"
#include "ui/widgets/recycle_scroll_view_animations.h"
#include "ui/widgets/scroll_rect_slide_to_target.h"
#include "ui/widgets/slider_ex.h"
#include "ui/widgets/super_link_pointer.h"
#include "ui/widgets/ui_arrow_control.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_clock.h"
#include "ui/widgets/un_mask.h"

namespace fern {
namespace {

// Finds the view by position in the node tree, so the sender need not know which view it is in.
// The second argument is ignored, and a sender outside all open views closes nothing.
void CloseEnclosingView(platform::Node& sender, std::string_view) {
  const UIManager& views = UIManager::GetInstance();
  for (const std::string& name : views.OpenViewNames()) {
    // The result is used without a check, so this relies on every open name having a view with a
    // root.
    const Ptr<UIBaseView> view = views.GetPanelView(name);
    // Returns straight after closing, because a close may change the open views that the loop is
    // walking through. Close is virtual, so the text popup runs its own version here, which also
    // asks for the CLOSE answer.
    if (sender.IsChildOf(*view->Root())) return view->Close();
  }
}

}  // namespace

// A new component needs its header included above and its type in one of these lists.
void RegisterUIComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<AnimationEventListener, FloatUpAndDown, PlayAnimationByOrder, PlayAnimationElement,
                              SoldOutEffect>();
  ComponentRegistry::Register<ButtonScaleTween, FadeTween, FlutterUpAndHide, FollowSomeOne, LoopRotate,
                              PopOutAndFadeAway, Rotate, UIFadeOutControl, ZoomSmallAndLarge>();
  ComponentRegistry::Register<ClickSound, ItemIcon, MergeSlider, ObjectToggle, UIArrowControl, UIBuyButton, UITips>();
  ComponentRegistry::Register<ExtendedToggleOnValueChanged, FlexBar, MaskImage, ObjectRadio, SuperLinkPointer,
                              UnMask>();
  ComponentRegistry::Register<AutoLayoutInScreen, CustomTextColors, FitScreenHeight, FitScreenWidth, FitSmallScreen,
                              UIClock>();
  ComponentRegistry::Register<ButtonScroll, CheckTargetIsInContainer, MergeDragSlider, MergeScrollRect,
                              ScrollRectSlideToTarget, SliderEx, TweenOnHorizontal, UIBtnGrag, UIEventTrigger>();
  ComponentRegistry::Register<RecycleScrollView, RecycleScrollViewItemAnimation, RecycleScrollViewTfAnimation>();
  ComponentRegistry::Register<UIAuthorizationTipsButton, UIVideoButton>();
  // LocalizedText enters through RegisterImplied and not Register, so it is kept out of the lists
  // above.
  ComponentRegistry::RegisterImplied<LocalizedText>();
  // One verb serves all views: the handler gets the sending node and works out the view from it.
  platform::AuthoredActions::RegisterVerb("close", &CloseEnclosingView);
}

// Each call ties a UIDefine name to a view class. Code elsewhere opens and closes views by these
// names alone, so pairing a name with another class would open the wrong view without any error at
// the caller.
void RegisterUIViews(UIManager& views) {
  views.Register<UICommonPopUpView>(UIDefine::UICommonPopUpView);
  views.Register<UICommonShowMsgTipsView>(UIDefine::UICommonShowMsgTipsView);
  views.Register<UIDialogBoxView>(UIDefine::UIDialogBoxView);
  views.Register<UIFlyAnimationView>(UIDefine::UIFlyAnimationView);
  views.Register<UIFlyItemView>(UIDefine::UIFlyItemView);
  views.Register<UIHeroicPlayerLevelView>(UIDefine::UIHeroicPlayerLevelView);
  views.Register<UIHintView>(UIDefine::UIHintView);
  views.Register<UILittleTipsView>(UIDefine::UILittleTipsView);
  views.Register<UIPlayEffectView>(UIDefine::UIPlayEffectView);
  // This view's OnOpen expects a UIPureTextPopUpModel; a model of an unrelated type is treated as
  // no model.
  views.Register<UIPureTextPopUpView>(UIDefine::UIPureTextPopUpView);
  views.Register<UITipsView>(UIDefine::UITipsView);
  // UITopMaskPresenter opens and closes the mask by this name, so the entry has to be there before
  // the first wait begins.
  views.Register<UITopMaskView>(UIDefine::UITopMaskView);
}

}  // namespace fern
