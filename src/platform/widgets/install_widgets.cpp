/*
 * Makes the widget types known to the component registry, then hooks canvases and layout into the
 * frame and the renderer. It holds no state of its own; what it sets up lives in
 * ComponentRegistry, Application and Renderer.
 */
#include "platform/widgets/install_widgets.h"

#include "platform/app/application.h"
#include "platform/draw/renderer.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_bar.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/size_fitter.h"
#include "platform/widgets/skeleton_graphic.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/toggle_group.h"

namespace fern::platform {

void InstallWidgets() {
  ComponentRegistry::RegisterImplied<RectLayout>();
  ComponentRegistry::RegisterImplied<LayoutElement>();
  ComponentRegistry::RegisterImplied<SizeFitter>();
  // A new widget type has to join this list to be registered here.
  ComponentRegistry::Register<Canvas, CanvasGroup, Mask, Row, Column, GridGroup, Image, Text, Button, Toggle,
                              ToggleGroup, Slider, ScrollBar, ScrollView, Dropdown, TextField, EventTrigger,
                              SkeletonGraphic>();
  // FitAll and FlushLayout share a phase, and FitAll is added first.
  Application::AddStep(FramePhase::Layout, &Canvas::FitAll);
  // A single hook: assigning it replaces whatever the renderer held.
  Renderer::drawnByCanvas = &Canvas::Draws;
  Application::AddStep(FramePhase::Layout, &FlushLayout);
}

}  // namespace fern::platform
