/*
 * Keeps two claims on the back key in step with the views on screen. Start takes the fallback
 * claim and hooks the view manager; from then on Follow takes or drops the view claim as views
 * come and go.
 */
#include "app/flow/game_back_key.h"

#include "app/screens/ui_start_game_box.h"
#include "app/ui/ui_manager.h"

namespace app {

using Level = engine::EventSystem::BackKeyLevel;

GameBackKey::~GameBackKey() {
  // The hook captures this, so it must be gone before the object is. following_ limits the
  // clearing to an object that installed it.
  if (UIManager* ui = UIManager::instance(); ui && following_) ui->onViewsChanged = nullptr;
}

void GameBackKey::Start(std::function<void()> saveAndQuit) {
  fallback_.Claim(Level::Fallback, std::move(saveAndQuit));
  if (UIManager* ui = UIManager::instance()) {
    ui->onViewsChanged = [this] { Follow(); };
    following_ = true;
  }
  // Catches a view that was already up before the hook was set.
  Follow();
}

void GameBackKey::Follow() {
  const bool wanted = HasTopUI();
  // Acts only when the answer flips, so opening a second view does not claim again.
  if (wanted == views_.held()) return;
  if (wanted) {
    views_.Claim(Level::View, [] { CloseTopUI(); });
  } else {
    views_.Release();
  }
}

bool GameBackKey::HasTopUI() {
  const UIManager* ui = UIManager::instance();
  if (!ui) return false;
  if (ui->IsShowDialog()) return true;
  const UIStartGameBox* box = ui->GetUIView<UIStartGameBox>();
  return box && box->isShown;
}

bool GameBackKey::CloseTopUI() {
  UIManager* ui = UIManager::instance();
  if (!ui) return false;
  if (ui->CloseTop()) return true;
  return ui->Close<UIStartGameBox>();
}

}  // namespace app
