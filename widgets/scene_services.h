#pragma once

// What the widgets ask of the scene that holds them. The scenes (scene/, frontend/) sit above
// the widgets, so the widgets name these interfaces and the scene's components implement them:
// a widget's reference to "GameController" finds the game scene's controller as a
// ComputerWindows, and the running tutorial installs itself as the TutorialSteps.

#include "engine/core/component.h"

namespace gigsmith {

// The windows of the game scene that the computer's action panel and its store open.
class ComputerWindows : public engine::Component {
 public:
  virtual void ShowPCFix() = 0;
  virtual void ShowPCUpgrade() = 0;
  virtual void ShowPCChating() = 0;
  virtual void ShowPCGames() = 0;
  virtual void ShowPCEducation() = 0;
  // The notice after a tuning: it worked, or the computer broke.
  virtual void ShowTunePCResult(bool success) = 0;
};

// The tutorial of the running scene, for a widget whose use is one of its steps.
class TutorialSteps {
 public:
  // The running tutorial, or null when none runs.
  static TutorialSteps* Running() { return running_; }
  virtual void GoToNextTutorial() = 0;

 protected:
  ~TutorialSteps() = default;
  static void SetRunning(TutorialSteps* tutorial) { running_ = tutorial; }

 private:
  static inline TutorialSteps* running_ = nullptr;
};

}  // namespace gigsmith
