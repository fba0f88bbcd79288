#include "scene/company/offices_controller.h"

#include "core/game_manager.h"
#include "engine/core/log.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/rect_transform.h"
#include "scene/scene_util.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using scene::At;
using scene::IsShown;
using scene::SetShown;

namespace {
// The switcher's list (company/OfficeSwitch): its padding, each entry and the gap between them.
constexpr float kListPadding = 36.0f;
constexpr float kEntryHeight = 48.0f;
constexpr float kEntrySpacing = 8.0f;
}  // namespace

void OfficesController::Reflect(engine::TypeBuilder<OfficesController>& type) {
  type.Field("OfficeUI", &OfficesController::OfficeUI)
      .Field("OfficeSwitcherPanel", &OfficesController::OfficeSwitcherPanel)
      .Field("OfficeSwitchers", &OfficesController::OfficeSwitchers)
      .Field("SwitchOfficeButton", &OfficesController::SwitchOfficeButton)
      .Field("StatePanelGen", &OfficesController::StatePanelGen)
      .Field("BankUI", &OfficesController::BankUI)
      .Field("PurchaseSound", &OfficesController::PurchaseSound)
      .Op("ShowOfficesUI", &OfficesController::ShowOfficesUI)
      .Op("BuyOffice", &OfficesController::BuyOffice)
      .Op("OpenSwitchOffice", &OfficesController::OpenSwitchOffice)
      .Op("SwitchToOffice", &OfficesController::SwitchToOffice);
}

// The switch shows only once an office is owned (the frame below shows it then).
void OfficesController::Start() { SetShown(SwitchOfficeButton, false); }

void OfficesController::Update(float) {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const bool overlay = IsShown(StatePanelGen);
  bool any_office = false;
  for (int office = 0; office < GameManager::kRooms - 1; ++office)
    any_office = any_office || manager->OwnsOffice(office);
  // This never hides the switch: a save without offices starts with it hidden.
  if (!overlay && any_office) SetShown(SwitchOfficeButton, true);
  if (overlay) {
    SetShown(SwitchOfficeButton, false);
    SetShown(OfficeSwitcherPanel, false);
  }
}

void OfficesController::ShowOfficesUI() { SetShown(OfficeUI, true); }

void OfficesController::BuyOffice(int office) {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const Refusal refusal = manager->BuyOffice(office);
  if (refusal == Refusal::NotEnoughMoney) {
    SetShown(BankUI, true);
    return;
  }
  if (refusal != Refusal::None) {
    // The offers lock and hide themselves for these; a script or a stale panel may still ask.
    engine::Log::Warning(std::string("Офис ") + std::to_string(office) + " не куплен: " + RefusalName(refusal));
    return;
  }
  scene::Play(PurchaseSound);
  SetShown(OfficeUI, false);
  SetShown(StatePanelGen, false);
}

void OfficesController::OpenSwitchOffice() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  if (IsShown(OfficeSwitcherPanel)) {
    SetShown(OfficeSwitcherPanel, false);
    return;
  }
  SetShown(OfficeSwitcherPanel, true);
  SetShown(At(OfficeSwitchers, 0), true);
  int entries = 1;
  for (int office = 0; office < GameManager::kRooms - 1; ++office) {
    SetShown(At(OfficeSwitchers, office + 1), manager->OwnsOffice(office));
    entries += manager->OwnsOffice(office) ? 1 : 0;
  }
  // The list is as tall as the rooms it offers.
  if (auto* rect =
          OfficeSwitcherPanel != nullptr ? OfficeSwitcherPanel->GetComponent<engine::RectTransform>() : nullptr)
    rect->sizeDelta.y = kListPadding + entries * kEntryHeight + (entries - 1) * kEntrySpacing;
}

void OfficesController::SwitchToOffice(int office) {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  SetShown(OfficeSwitcherPanel, false);
  // A room not owned stays where the player is: the switcher never offers one, and a key
  // for it is simply a key with nothing behind it yet.
  manager->SwitchOffice(office);
}

}  // namespace gigsmith
