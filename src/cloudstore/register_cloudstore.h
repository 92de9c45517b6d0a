/*
 * Declares the registration of the cloud-save view; UIManager is passed by reference, so a forward
 * declaration is enough.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterCloudstoreViews(UIManager& views);

}  // namespace fern
