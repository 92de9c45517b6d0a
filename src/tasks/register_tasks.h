/*
 * Declares the call that registers the task views.
 */
#pragma once

namespace fern {

class UIManager;

void RegisterTaskViews(UIManager& views);

}  // namespace fern
