#include "base/format.h"
#include "pack/pack_context.h"
#include "pack/steps.h"

namespace fern::pack {

// The game reads the files in the order of their names, so the layer leads each name.
void PackSettings(PackContext& context) {
  for (const SourceFile& file : context.Sources("settings", ".ini")) {
    context.Write(Format("settings/{0}-{1}.ini", file.layer, file.BareName()), file.Read());
  }
}

}  // namespace fern::pack
