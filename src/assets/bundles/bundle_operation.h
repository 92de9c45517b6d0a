#pragma once

#include <string>
#include <string_view>

#include "base/routine.h"

namespace fern {

namespace platform {
class Bundle;
}

// The handle of one bundle: the current version from the content server or else the shipped one. While it is loaded
// the engine's store finds the bundle's assets first.
class BundleOperation : public Object {
 public:
  explicit BundleOperation(std::string_view name);

  // Steps the load and answers whether there is more to do. With `sync` there never is.
  bool MoveNext(bool sync);
  // Takes the bundle out of the store, and with it the assets that were loaded from it.
  void Unload();

  const std::string bundleName;
  Ptr<platform::Bundle> bundle;  // empty until loaded, and when no source has it
  int refCount = 0;

 private:
  Routine DoProvideBundle();

  Routine iter;
  bool mustFinish = false;
};

}  // namespace fern
