/*
 * Declares the core's registration functions, one for components, one for views.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterCoreComponents();
void RegisterCoreViews(UIManager& views);

}  // namespace fern
