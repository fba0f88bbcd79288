#pragma once

#include <string>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// Gives the label on its object the text of a fixed key in the current language, and follows
// every change of language by itself.
class LocalizationUIText : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LocalizationUIText";
  static void Reflect(engine::TypeBuilder<LocalizationUIText>& type);

  std::string key;
  // Shows the text in the bold face (headings), through the label's markup.
  bool bold = false;

  void UpdateLocale();

 protected:
  // The text is set when the object is first shown, not at its first Update, so a panel opened
  // by a tap never shows its placeholder text for a frame.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();

  EventSubscription subscription_;
  bool subscribed_ = false;
};

}  // namespace gigsmith
