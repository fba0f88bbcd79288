/*
 * Fills one company's investment card from the model and redraws it when the day changes, a
 * company is purchased or the language changes. Awake subscribes and draws the first time; later
 * activations redraw through OnEnable, and OnDestroy drops the subscriptions. A press on a share
 * button only opens the investment window, and the card catches up through the purchase
 * notification.
 */
#include "scene/panels/invest_profile_item.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/game_controller.h"
#include "scene/panels/panel_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

// ShowInvestModal is registered as a field because it is an outgoing call that the scene points at
// a receiver, while PurchaseCompany is the operation that buttons call on this item.
void InvestProfileItem::Reflect(engine::TypeBuilder<InvestProfileItem>& type) {
  type.Field("company_id", &InvestProfileItem::company_id)
      .Field("GCR", &InvestProfileItem::GCR)
      .Field("ShowInvestModal", &InvestProfileItem::ShowInvestModal)
      .Field("CompanyLogo", &InvestProfileItem::CompanyLogo)
      .Field("CompanyName", &InvestProfileItem::CompanyName)
      .Field("CompanyCEO", &InvestProfileItem::CompanyCEO)
      .Field("CompanyCapital", &InvestProfileItem::CompanyCapital)
      .Field("CompanyARPU", &InvestProfileItem::CompanyARPU)
      .Field("CompanyClients", &InvestProfileItem::CompanyClients)
      .Field("CompanyPercentage", &InvestProfileItem::CompanyPercentage)
      .Field("ShareButtons", &InvestProfileItem::ShareButtons)
      .Op("UpdateItem", &InvestProfileItem::UpdateItem)
      .Op("PurchaseCompany", &InvestProfileItem::PurchaseCompany);
}

// A share of 0.125 becomes 12.5 and shows as "12%", while 0.375 becomes 37.5 and shows as "38%".
std::string InvestProfileItem::PercentageText(float share) {
  // lrint rounds in the current mode, to the nearest with halves to even.
  return std::to_string(std::lrint(share * 100.0f)) + "%";
}

void InvestProfileItem::Awake() {
  if (GameManager* manager = panels::Manager()) {
    day_changed_ = manager->OnDayChanged.SubscribeScoped(this, &InvestProfileItem::UpdateItem);
    company_purchased_ = manager->OnCompanyPurchased.SubscribeScoped(this, &InvestProfileItem::UpdateItem);
  }
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_changed_ = locale->OnLocaleChanged.SubscribeScoped(this, &InvestProfileItem::UpdateItem);
  if (!_is_initialized) UpdateItem();
  _is_initialized = true;
}

void InvestProfileItem::OnEnable() {
  // An activation that comes before Awake has finished is skipped, since Awake does the first draw
  // itself.
  if (_is_initialized) UpdateItem();
}

void InvestProfileItem::OnDestroy() {
  day_changed_.Reset();
  company_purchased_.Reset();
  locale_changed_.Reset();
}

void InvestProfileItem::UpdateItem() {
  const GameManager* manager = panels::Manager();
  if (manager == nullptr) return;
  const CompanyInfo* company = panels::AtIndex(manager->Model().companies.list, company_id);
  if (company == nullptr) return;
  // This is a copy, so later changes in the model reach the card only through another UpdateItem.
  _currentCompany = *company;
  // Without a controller, or with a logo index outside its list, the image keeps the sprite it
  // had.
  if (GCR != nullptr && CompanyLogo != nullptr) {
    if (const engine::SpriteRef* logo = panels::AtIndex(GCR->CompanyLogos, _currentCompany.company_logo))
      CompanyLogo->SetSprite(*logo);
  }
  widgets::SetLabel(CompanyName, _currentCompany.name);
  // The translated prefix and the name are joined directly, so any space between them has to come
  // from the translation.
  widgets::SetLabel(CompanyCEO, widgets::Tr("UI_INVEST_CEO") + _currentCompany.ceo_name);
  widgets::SetLabel(CompanyCapital, "$" + FormatN0(_currentCompany.capital));
  widgets::SetLabel(CompanyARPU, "$" + FormatN0(_currentCompany.profit));
  widgets::SetLabel(CompanyClients, FormatN0(_currentCompany.clients));
  widgets::SetLabel(CompanyPercentage, PercentageText(_currentCompany.my_percentage));
  // Owned outright is the one reason a share button is off: a short purse still reaches the bank.
  const bool owned = manager->CanBuyCompany(company_id, 0) == Refusal::AlreadyOwned;
  for (engine::Button* button : ShareButtons) panels::SetInteractable(button, !owned);
}

void InvestProfileItem::PurchaseCompany(int value) { ShowInvestModal(company_id, value); }

}  // namespace gigsmith
