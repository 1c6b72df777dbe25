#include "app/flow/card_styles.h"

#include "app/settings/setting_manager.h"
#include "core/play/share_data.h"
#include "core/res/res_manager.h"
#include "core/table/card.h"

namespace app {

using core::ShareData;

void CardStyles::ApplyCardBackStyle() {
  engine::SpritePtr back = core::ResManager::LoadCardBackSprite(SettingManager::Instance().GetCardBackStyleId());
  if (!back) return;
  for (core::Card* card : ShareData::cards) {
    if (card) card->SetCardBackStyle(back);
  }
}

void CardStyles::ApplyCardFrontStyle() {
  const int style = SettingManager::Instance().GetCardFrontStyleId();
  for (core::Card* card : ShareData::cards) {
    if (card) card->SetStyle(style);
  }
  // The faces stay hidden until the first deal turns them up; decode them before that.
  core::ResManager::PrewarmCardStyle(style + 1);
}

}  // namespace app
