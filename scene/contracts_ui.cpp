/*
 * Fills the window from the manager's list of offers, one offer at a time. Showing the window, a
 * change of the offers, a change of language and the two browse buttons all end in
 * UpdateCurrentContract, which reads the model afresh and redraws, so no copy of an offer is held
 * between calls. What is carried over is the index of the offer on show, and as the list can
 * shrink or empty in the meantime, it is checked before it is used.
 */
#include "scene/contracts_ui.h"

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/scene_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using scene::SetShown;

void ContractsUI::Reflect(engine::TypeBuilder<ContractsUI>& type) {
  type.Field("ContractUI", &ContractsUI::ContractUI)
      .Field("NoContractUI", &ContractsUI::NoContractUI)
      .Field("ContractHeadUI", &ContractsUI::ContractHeadUI)
      .Field("ContractDaysUI", &ContractsUI::ContractDaysUI)
      .Field("ContractAwardUI", &ContractsUI::ContractAwardUI)
      .Field("ContractExpUI", &ContractsUI::ContractExpUI)
      .Field("ContractImage", &ContractsUI::ContractImage)
      .Field("ContractProdValue", &ContractsUI::ContractProdValue)
      .Field("ContractNeedsImage", &ContractsUI::ContractNeedsImage)
      .Field("ContractNeedsValue", &ContractsUI::ContractNeedsValue)
      .Field("NextContract", &ContractsUI::NextContract)
      .Field("PrevContract", &ContractsUI::PrevContract)
      .Field("StartContract", &ContractsUI::StartContract)
      .Op("UpdateCurrentContract", &ContractsUI::UpdateCurrentContract)
      .Op("SwitchNext", &ContractsUI::SwitchNext)
      .Op("SwitchPrev", &ContractsUI::SwitchPrev)
      .Op("TakeContract", &ContractsUI::TakeContract);
}

void ContractsUI::OnEnable() {
  // Both subscriptions last while the window is enabled and are dropped in OnDisable. The redraw
  // at the end of this method makes up for whatever changed in the meantime.
  if (GameManager* manager = GameManager::Instance())
    offers_changed_ = manager->OnContractsUpdated.SubscribeScoped(this, &ContractsUI::OffersChanged);
  // Labels are translated at the moment they are written, so a change of language needs a full
  // redraw. The index is kept, and the player stays on the same offer.
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_changed_ = locale->OnLocaleChanged.SubscribeScoped(this, &ContractsUI::UpdateCurrentContract);
  currentContractID = 0;
  UpdateCurrentContract();
}

void ContractsUI::OnDisable() {
  offers_changed_.Reset();
  locale_changed_.Reset();
}

// New offers replace the old ones: the index on show may now name another offer or none.
void ContractsUI::OffersChanged() {
  currentContractID = 0;
  UpdateCurrentContract();
}

void ContractsUI::UpdateCurrentContract() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const WorkState& work = manager->Model().work_info;
  const auto& offers = work.available_contracts;
  // Nothing below may run on an empty list, since even index 0 would be out of range.
  if (offers.empty()) {
    SetShown(ContractUI, false);
    SetShown(NoContractUI, true);
    return;
  }
  SetShown(ContractUI, true);
  SetShown(NoContractUI, false);
  // An index left from a longer list falls back to the first offer: with 2 offers, 3 becomes 0.
  // The list is known to hold something here, so 0 is valid.
  if (currentContractID < 0 || currentContractID >= static_cast<int>(offers.size())) currentContractID = 0;

  if (StartContract != nullptr) StartContract->SetInteractable(!work.work_started);
  // With a single offer both directions would wrap back to it, so browsing needs at least two.
  const bool browsable = offers.size() >= 2;
  if (NextContract != nullptr) NextContract->SetInteractable(browsable);
  if (PrevContract != nullptr) PrevContract->SetInteractable(browsable);

  const ContractInfo& offer = offers[static_cast<std::size_t>(currentContractID)];
  // These four labels need only the offer itself, so they are written before the check for its
  // kind.
  widgets::SetLabel(ContractDaysUI, std::to_string(offer.contractDeadline) + " " + widgets::Tr("DAYS"));
  widgets::SetLabel(ContractAwardUI, "+ $" + FormatN0(offer.moneyAdds));
  widgets::SetLabel(ContractExpUI, "+ " + FormatN0(offer.expAdds) + " XP");
  widgets::SetLabel(ContractProdValue, std::to_string(offer.contractValue) + " " + widgets::Tr("PTS"));

  const ProductionDetail* kind = offer.contractType.get();
  if (kind == nullptr) return;  // an offer read back without its kind
  widgets::SetLabel(ContractHeadUI, widgets::Tr("COM_" + std::to_string(kind->index)));
  scene::SetSprite(ContractImage, kind->DetailSprite);
  const auto& perks = manager->game_database.PerksDB;
  // The two lists are filled separately and may differ in length, so the loop runs to the longer
  // one. With 4 slots and a kind that has 2 needs, rows 0 and 1 are filled, and rows 2 and 3 are
  // hidden.
  const std::size_t slots = std::max(ContractNeedsImage.size(), ContractNeedsValue.size());
  for (std::size_t i = 0; i < slots; ++i) {
    engine::Image* icon = scene::At(ContractNeedsImage, static_cast<int>(i));
    engine::Text* value = scene::At(ContractNeedsValue, static_cast<int>(i));
    const bool used = i < kind->Needs.size();
    engine::GameObject* row = icon != nullptr ? icon->gameObject()->parent() : nullptr;
    SetShown(row, used);
    if (!used) continue;
    const PerksNeeds& need = kind->Needs[i];
    // The picture and the tooltip need the skill's catalogue entry; the required value is written
    // even when none is found.
    if (const PerkDetail* perk = scene::AtValue(perks, need.perkID)) {
      scene::SetSprite(icon, perk->DetailSprite);
      scene::NameSkillInTooltip(row, perk->Code);
    }
    widgets::SetLabel(value, std::to_string(need.NeedValue));
  }
}

void ContractsUI::SwitchNext() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const int count = static_cast<int>(manager->Model().work_info.available_contracts.size());
  // Wraps at the end: with 3 offers, 0, 1 and 2 are followed by 0. An empty list gives 0 too.
  currentContractID = count == 0 || currentContractID + 1 >= count ? 0 : currentContractID + 1;
  UpdateCurrentContract();
}

void ContractsUI::SwitchPrev() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const int count = static_cast<int>(manager->Model().work_info.available_contracts.size());
  // Wraps at the start: with 3 offers, 0 goes to 2. An index beyond the list lands on the last
  // offer as well, so 5 also gives 2. An empty list gives -1 here, which the next line turns into
  // 0.
  currentContractID = currentContractID - 1 < 0 || currentContractID - 1 >= count ? count - 1 : currentContractID - 1;
  if (currentContractID < 0) currentContractID = 0;
  UpdateCurrentContract();
}

void ContractsUI::TakeContract() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const WorkState& work = manager->Model().work_info;
  // Refused while a work runs or when the offer on show is gone; the window shows what is there.
  if (work.work_started || currentContractID < 0 ||
      currentContractID >= static_cast<int>(work.available_contracts.size())) {
    currentContractID = 0;
    UpdateCurrentContract();
    return;
  }
  // The checks above ran on the manager's current list, so the index names an existing offer.
  manager->TakeContract(currentContractID);
  gameObject()->SetActive(false);
}

}  // namespace gigsmith
