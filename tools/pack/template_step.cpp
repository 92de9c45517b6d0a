/*
 * Collects the templates of the XML sources in one library, writes each expanded template as its
 * own file, and then builds the written ones to prove that they load. A fault is reported for the
 * file or template at hand and the work goes on with the next.
 */
#include "app/game_setup.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/ordered_map.h"
#include "pack/pack_context.h"
#include "pack/steps.h"
#include "platform/assets/asset_store.h"
#include "platform/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/template_library.h"

namespace fern::pack {
namespace {

// Reports an Error thrown by the step and returns false. Exceptions of other types pass through.
template <class Step>
bool Attempt(PackContext& context, Step step) {
  try {
    step();
    return true;
  } catch (const Error& error) {
    context.Error(error.what());
    return false;
  }
}

}  // namespace

// All are written before any is built, because one template may name another.
void PackTemplates(PackContext& context) {
  platform::InstallEngine();
  RegisterGameComponents();
  platform::TemplateLibrary library;
  for (const SourceFile& file : context.Sources("", ".xml")) {
    Attempt(context, [&] { library.AddFile(file.name, file.Read()); });
  }

  OrderedMap<std::string, std::string> written;  // by the name in lower case, as the asset store sees it
  for (const std::string& name : library.TemplateNames()) {
    // With "Door" written, a later "door" is reported and not written over it.
    if (const std::string* twin = written.Find(ToLower(name))) {
      context.Error(Format("the templates {0} and {1} differ only in case", *twin, name));
    } else if (Attempt(context, [&] { context.Write("templates/" + name + ".template", library.Expand(name)); })) {
      written.Add(ToLower(name), name);
    }
  }

  platform::AssetStore::Reset();
  for (const std::string& name : written.Values()) {
    // The built object is not kept; only the errors of building matter.
    Attempt(context, [&] { library.Build(name); });
    FreeReleasedObjects();
  }
}

}  // namespace fern::pack
