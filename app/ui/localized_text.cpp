/*
 * Sets the translated text on Awake and again at each language change, through a listener that
 * OnDestroy removes.
 */
#include "app/ui/localized_text.h"

#include "app/audio/i18n_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/weak.h"
#include "engine/ui/text.h"

namespace app {

void LocalizedText::Apply() {
  if (auto* text = node().GetComponent<engine::Text>()) text->SetText(I18NManager::Instance().Localize(key_));
}

void LocalizedText::Awake() {
  Apply();
  engine::Weak<LocalizedText> self = this;
  listener_ = I18NManager::Instance().HandleLocalizationChanged([self] {
    if (self) self->Apply();
  });
}

void LocalizedText::OnDestroy() {
  // The id is still 0 if Awake never ran, and then there is nothing to remove.
  if (listener_ != 0) I18NManager::Instance().RemoveLocalizationChanged(listener_);
}

}  // namespace app
