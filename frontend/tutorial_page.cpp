/*
 * Sets up the page's picture once on waking, then passes requests on: the button goes to a
 * tutorial driver higher in the object tree, the cue calls to an audio source on the page's own
 * object.
 */
#include "frontend/tutorial_page.h"

#include "engine/ui/audio_source.h"
#include "engine/ui/image.h"
#include "frontend/tutorial_manager.h"

namespace gigsmith {

void TutorialPage::Reflect(engine::TypeBuilder<TutorialPage>& type) {
  type.Field("picture", &TutorialPage::picture)
      .Field("pictureImage", &TutorialPage::pictureImage)
      .Op("Confirm", &TutorialPage::Confirm);
}

void TutorialPage::Awake() {
  if (pictureImage == nullptr) return;
  if (picture.path.empty()) {
    pictureImage->gameObject()->SetActive(false);
  } else {
    pictureImage->SetSprite(picture);
  }
}

void TutorialPage::Confirm() {
  // The climb starts at the parent and ends at the nearest driver; with none above, the button
  // does nothing.
  for (engine::GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent()) {
    if (TutorialManager* driver = o->GetComponent<TutorialManager>()) {
      driver->GoToNextTutorial();
      return;
    }
  }
}

engine::AudioSource* TutorialPage::Cue() const { return gameObject()->GetComponent<engine::AudioSource>(); }

void TutorialPage::PlayCue() {
  if (engine::AudioSource* cue = Cue()) cue->Play();
}

void TutorialPage::StopCue() {
  if (engine::AudioSource* cue = Cue()) cue->Stop();
}

}  // namespace gigsmith
