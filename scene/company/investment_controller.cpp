/*
 * Shows the investment totals and carries a share purchase from the choice to the notice.
 * ShowInvestModal stores the company and the share choice and writes the sentence;
 * ConfirmInvestment later hands that stored pair to the game manager, so the first must run before
 * the second. The outcome decides between the bank window, a quiet close and the purchase notice.
 * The totals are read afresh from the model at start, on opening, and on day, purchase and
 * language events.
 */
#include "scene/company/investment_controller.h"

#include "business/company_shares.h"
#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/ui/audio_source.h"
#include "engine/ui/text.h"
#include "scene/scene_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

using scene::SetShown;
using widgets::SetLabel;
using widgets::Tr;

void InvestmentController::Reflect(engine::TypeBuilder<InvestmentController>& type) {
  type.Field("InvestmentUI", &InvestmentController::InvestmentUI)
      .Field("IP_Payments", &InvestmentController::IP_Payments)
      .Field("IP_Payouts", &InvestmentController::IP_Payouts)
      .Field("IP_Owned", &InvestmentController::IP_Owned)
      .Field("InvestConfirmUI", &InvestmentController::InvestConfirmUI)
      .Field("ICUI_Text", &InvestmentController::ICUI_Text)
      .Field("BankUI", &InvestmentController::BankUI)
      .Field("PurchasedPanel", &InvestmentController::PurchasedPanel)
      .Field("PurchaseSound", &InvestmentController::PurchaseSound)
      .Op("ShowInvestmentUI", &InvestmentController::ShowInvestmentUI)
      .Op("ShowInvestModal", &InvestmentController::ShowInvestModal)
      .Op("ConfirmInvestment", &InvestmentController::ConfirmInvestment)
      .Op("UpdateInvestProfile", &InvestmentController::UpdateInvestProfile);
}

// Without a manager nothing is subscribed and the labels stay as the scene has them. The language
// event matters because the owned count carries a translated ending.
void InvestmentController::Start() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  subscriptions_.push_back(manager->OnDayChanged.SubscribeScoped(this, &InvestmentController::UpdateInvestProfile));
  subscriptions_.push_back(
      manager->OnCompanyPurchased.SubscribeScoped(this, &InvestmentController::UpdateInvestProfile));
  if (LocalizationManager* locale = LocalizationManager::Instance())
    subscriptions_.push_back(locale->OnLocaleChanged.SubscribeScoped(this, &InvestmentController::UpdateInvestProfile));
  UpdateInvestProfile();
}

// The handlers point at this object, so their subscriptions are dropped before it goes.
void InvestmentController::OnDestroy() { subscriptions_.clear(); }

void InvestmentController::ShowInvestmentUI() {
  SetShown(InvestmentUI, true);
  UpdateInvestProfile();
}

void InvestmentController::UpdateInvestProfile() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const Companies& companies = manager->Model().companies;
  SetLabel(IP_Payments, "$" + FormatN0(companies.payments));
  SetLabel(IP_Payouts, "$" + FormatN0(companies.payouts));
  // Despite its key, the translated text follows the number, and no space is added between them
  // here.
  SetLabel(IP_Owned, FormatN0(manager->GetOwnedCompaniesNumber(true)) + Tr("INVEST_PREFIX"));
}

// The tags are rich text for the sentence. There is no range check: 2, 7 and -1 all read as 10%.
const char* InvestmentController::ShareText(int value) {
  if (value == 0) return "<b>0.1%</b>";
  if (value == 1) return "<b>1%</b>";
  return "<b>10%</b>";
}

std::string InvestmentController::ConfirmationText(double price, const CompanyInfo& company, int value) {
  return Tr("INCONF_PART0") + "<b>$" + FormatN0(price) + "</b>" + Tr("INCONF_PART1") + "<b>" + company.name + "</b>" +
         Tr("INCONF_PART2") + ShareText(value) + Tr("INCONF_PART3");
}

// A company that is not found leaves the window and the stored choice as they were. The price kept
// here serves the sentence; the purchase passes on only the company and the choice.
void InvestmentController::ShowInvestModal(int company, int value) {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  const CompanyInfo* target = scene::AtValue(manager->Model().companies.list, company);
  if (target == nullptr) return;
  _company_id = company;
  _company_val = value;
  _invest_price = SharePrice(*target, value);
  SetShown(InvestConfirmUI, true);
  SetLabel(ICUI_Text, ConfirmationText(_invest_price, *target, value));
}

void InvestmentController::ConfirmInvestment() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return;
  // Asking the manager comes first because a short purse returns with the confirmation still open,
  // so the player can confirm the same choice again after visiting the bank.
  const Refusal refusal = manager->BuyCompany(_company_id, _company_val);
  if (refusal == Refusal::NotEnoughMoney) {
    SetShown(BankUI, true);
    return;
  }
  SetShown(InvestConfirmUI, false);
  if (refusal != Refusal::None) return;  // owned outright meanwhile: nothing left to buy
  // The purchase sound of the game scene rings only while the bar is owned.
  if (manager->Model().business.has_bar) scene::Play(PurchaseSound);
  scene::ShowAndRestart(PurchasedPanel);
}

}  // namespace gigsmith
