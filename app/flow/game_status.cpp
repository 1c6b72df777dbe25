/*
 * Hands the screens the GameManager instance typed as the narrower GameStatus interface.
 */
#include "app/flow/game_status.h"

#include "app/flow/game_manager.h"

namespace app {

GameStatus* GameStatus::Current() { return GameManager::instance(); }

}  // namespace app
