/*
 * Keeps a label's text in the current language: it is set once on waking and again whenever the
 * localisation manager reports a change. Awake and Start both go through Subscribe, where a flag
 * lets only the first success count.
 */
#include "frontend/localization_ui_text.h"

#include "core/localization_manager.h"
#include "engine/ui/text.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void LocalizationUIText::Reflect(engine::TypeBuilder<LocalizationUIText>& type) {
  type.Field("key", &LocalizationUIText::key)
      .Field("bold", &LocalizationUIText::bold)
      .Op("UpdateLocale", &LocalizationUIText::UpdateLocale);
}

void LocalizationUIText::Awake() { Subscribe(); }

// A label woken before the localisation manager existed (a test scene) catches up here.
void LocalizationUIText::Start() { Subscribe(); }

void LocalizationUIText::Subscribe() {
  if (subscribed_) return;
  LocalizationManager* locale = LocalizationManager::Instance();
  // The flag stays false here, which is what lets Start try again after Awake found no manager.
  if (locale == nullptr) return;
  UpdateLocale();
  subscription_ = locale->OnLocaleChanged.SubscribeScoped(this, &LocalizationUIText::UpdateLocale);
  subscribed_ = true;
}

void LocalizationUIText::OnDestroy() {
  subscription_.Reset();
  subscribed_ = false;
}

void LocalizationUIText::UpdateLocale() {
  LocalizationManager* locale = LocalizationManager::Instance();
  engine::Text* label = gameObject()->GetComponent<engine::Text>();
  if (locale == nullptr || label == nullptr) return;
  std::string text = widgets::Tr(key);
  // A label that does not read markup would show the tags as letters, so bold has no effect there.
  if (bold && label->richText) text = "<b>" + text + "</b>";
  label->SetText(std::move(text));
}

}  // namespace gigsmith
