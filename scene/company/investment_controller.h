#pragma once

#include <string>
#include <vector>

#include "core/game_event.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace gigsmith {

struct CompanyInfo;

// The investments, on the GameController object beside the controller: the overview (paid in,
// paid out, companies owned) over the 20 company panels, and the confirmation of a share
// purchase with its sentence. The rules are the manager's (BuyCompany).
class InvestmentController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "InvestmentController";
  static void Reflect(engine::TypeBuilder<InvestmentController>& type);

  engine::GameObject* InvestmentUI = nullptr;
  engine::Text* IP_Payments = nullptr;
  engine::Text* IP_Payouts = nullptr;
  engine::Text* IP_Owned = nullptr;
  engine::GameObject* InvestConfirmUI = nullptr;
  engine::Text* ICUI_Text = nullptr;  // rich text: the parts in bold
  engine::GameObject* BankUI = nullptr;
  engine::GameObject* PurchasedPanel = nullptr;
  engine::AudioSource* PurchaseSound = nullptr;  // played while the bar is owned

  // The open confirmation: company, share choice and price.
  int _company_id = 0;
  int _company_val = 0;
  double _invest_price = 0.0;

  void ShowInvestmentUI();
  // The company panels' share buttons: 0 for 0.1 %, 1 for 1 %, any other for 10 %.
  void ShowInvestModal(int company, int value);
  void ConfirmInvestment();
  // The overview's labels; also at every day end and purchase.
  void UpdateInvestProfile();

  // The confirmation's sentence for a price, a company and a share choice.
  static std::string ConfirmationText(double price, const CompanyInfo& company, int value);
  static const char* ShareText(int value);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<EventSubscription> subscriptions_;
};

}  // namespace gigsmith
