/*
 * Writes the price and the gain range of one campaign, found in the catalogue by is_fans and
 * campaign. UpdateOffer runs when the object is enabled and again when the language changes. It
 * only reads the catalogue; starting a campaign and answering a refusal are left to
 * ProductController.
 */
#include "scene/product/campaign_offer_ui.h"

#include "activities/product_design.h"
#include "core/game_manager.h"
#include "core/localization_manager.h"
#include "engine/ui/text.h"
#include "scene/panels/panel_util.h"
#include "simulation/amount_format.h"
#include "widgets/widget_util.h"

namespace gigsmith {

void CampaignOfferUI::Reflect(engine::TypeBuilder<CampaignOfferUI>& type) {
  type.Field("is_fans", &CampaignOfferUI::is_fans)
      .Field("campaign", &CampaignOfferUI::campaign)
      .Field("Price", &CampaignOfferUI::Price)
      .Field("Gain", &CampaignOfferUI::Gain)
      .Op("UpdateOffer", &CampaignOfferUI::UpdateOffer);
}

void CampaignOfferUI::Awake() {
  if (LocalizationManager* locale = LocalizationManager::Instance())
    locale_changed_ = locale->OnLocaleChanged.SubscribeScoped(this, &CampaignOfferUI::UpdateOffer);
}

void CampaignOfferUI::OnEnable() { UpdateOffer(); }

void CampaignOfferUI::OnDestroy() { locale_changed_.Reset(); }

// A GainMin of 5000 and a GainMax of 10001 read "+ 5,000 – 10,000" where digits are grouped by
// commas.
void CampaignOfferUI::UpdateOffer() {
  const GameManager* manager = panels::Manager();
  if (manager == nullptr) return;
  const GameDatas& catalogue = manager->game_database;
  const CampaignOffer* offer = FindCampaign(is_fans ? catalogue.FansCampaigns : catalogue.AdsCampaigns, campaign);
  // An index without an offer hides the whole object, and nothing in this class shows it again.
  if (offer == nullptr) {
    panels::SetShown(gameObject(), false);
    return;
  }
  widgets::SetLabel(Price, "$" + FormatN0(offer->Cost));
  // The upper bound of a draw is never reached: the most it brings is one less.
  widgets::SetLabel(Gain, "+ " + FormatN0(offer->GainMin) + " – " + FormatN0(offer->GainMax - 1));
}

}  // namespace gigsmith
