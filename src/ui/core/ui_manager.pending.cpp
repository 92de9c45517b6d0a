/*
 * Gives these UIManager members bodies that do nothing. Opening, closing or registering a view
 * leaves no trace here, so PanelIsOpen answers false, OpenViewNames an empty list and GetPanelView
 * null, whatever was called before; callers must cope with a null view.
 */
#include "ui/core/ui_manager.h"

namespace fern {

UIManager::UIManager() = default;

UIManager::~UIManager() = default;

void UIManager::ChangeUser() {}

void UIManager::Open(std::string_view, Ptr<IUIModel>) {}

void UIManager::Close(std::string_view, bool) {}

void UIManager::CloseAll() {}

bool UIManager::PanelIsOpen(std::string_view) const { return false; }

void UIManager::ChangeVirtualMainView(int, bool) {}

void UIManager::VirtualMainViewEnter(std::string_view) {}

void UIManager::VirtualMainViewExit(const Action<>&, float) {}

void UIManager::Init() {}

void UIManager::Update() {}

void UIManager::RegisterUI(const Ptr<UIBaseView>&, UIConfig) {}

UIManager::Names UIManager::OpenViewNames() const { return {}; }

Ptr<UIBaseView> UIManager::GetPanelView(std::string_view) const { return nullptr; }

}  // namespace fern
