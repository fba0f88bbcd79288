#pragma once

#include <string>
#include <vector>

#include "core/game_event.h"
#include "core/game_model.h"
#include "engine/core/component.h"
#include "engine/core/operation_ref.h"
#include "engine/core/type_registry.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

class GameController;

// One company of the investment window: its logo, name, head, capital, profit per client,
// clients and the player's share, and three buttons that offer a share of 0.1 %, 1 % or 10 %
// through the controller's confirmation. It follows the day's drift and every purchase.
class InvestProfileItem : public engine::Component {
 public:
  static constexpr const char* kTypeName = "InvestProfileItem";
  static void Reflect(engine::TypeBuilder<InvestProfileItem>& type);

  int company_id = 0;  // position in the company list
  // The game scene's controller: its logo list.
  GameController* GCR = nullptr;
  // The object that confirms a purchase, ShowInvestModal(company, value) (the game scene's
  // controller object, where the investments' feature answers), bound when the scene loads.
  engine::OperationRef<int, int> ShowInvestModal{"ShowInvestModal"};
  engine::Image* CompanyLogo = nullptr;
  engine::Text* CompanyName = nullptr;
  engine::Text* CompanyCEO = nullptr;
  engine::Text* CompanyCapital = nullptr;
  engine::Text* CompanyARPU = nullptr;
  engine::Text* CompanyClients = nullptr;
  engine::Text* CompanyPercentage = nullptr;
  // The three share buttons; a company owned outright has no share left to offer.
  std::vector<engine::Button*> ShareButtons;

  void UpdateItem();
  // The share buttons: 0 for 0.1 %, 1 for 1 %, 2 for 10 %.
  void PurchaseCompany(int value);

  // The whole percent nearest to the share (halves to the even neighbour), with "%".
  static std::string PercentageText(float share);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  CompanyInfo _currentCompany;
  bool _is_initialized = false;
  EventSubscription day_changed_;
  EventSubscription company_purchased_;
  EventSubscription locale_changed_;
};

}  // namespace gigsmith
