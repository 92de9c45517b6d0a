/*
 * Declares the HUD's registration functions; the one for views takes a UIManager.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterHUDComponents();
void RegisterHUDWidgets();
void RegisterHUDViews(UIManager& views);

}  // namespace fern
