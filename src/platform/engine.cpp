/*
 * Plugs the engine's parts in through one function: template loader and audio first, drawing and
 * widgets last.
 */
#include "platform/engine.h"

#include <utility>

#include "platform/audio/mixer.h"
#include "platform/draw/register_drawing.h"
#include "platform/input/install_input.h"
#include "platform/motion/install_motion.h"
#include "platform/scene/template_library.h"
#include "platform/timeline/install_timeline.h"
#include "platform/widgets/install_widgets.h"

namespace fern::platform {

void InstallEngine() {
  static bool installed = false;
  // The flag is set before the work starts, so a call made during installation also returns at
  // once.
  if (std::exchange(installed, true)) return;
  RegisterTemplateLoader();
  RegisterAudio();
  InstallInput();
  InstallMotion();
  InstallTimeline();
  RegisterDrawing();
  InstallWidgets();
}

}  // namespace fern::platform
