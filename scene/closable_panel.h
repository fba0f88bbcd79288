#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace gigsmith {

// Marks an object as a window of the scene that the player can close: its close buttons call
// Close, and Escape closes the one opened last (Topmost). Each showing takes a fresh number, so
// the order of opening decides which window is on top.
class ClosablePanel : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ClosablePanel";
  static void Reflect(engine::TypeBuilder<ClosablePanel>& type);

  ~ClosablePanel() override;

  void Open();
  void Close();
  bool is_open() const;

  // The open window of the open scenes shown last, or null when none is open.
  static ClosablePanel* Topmost();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  long opened_at_ = 0;
};

}  // namespace gigsmith
