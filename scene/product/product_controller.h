#pragma once

#include <string>
#include <vector>

#include "core/game_event.h"
#include "core/refusal.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace gigsmith {

class GameController;
class GameManager;
struct GameModel;

// The game scene's side of the player's own product, on the GameController object beside the
// controller: the design window (seven tabs, one choice each, with the work points and the
// budget as they add up), the released product's panel with its details, advertising, fan
// campaigns and close confirmation, and the review result. Every change goes through the
// manager's product actions; this component only keeps the design being composed and shows
// what the actions answer. The logos, the sounds and the money notice are the controller's.
class ProductController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ProductController";
  static void Reflect(engine::TypeBuilder<ProductController>& type);

  ProductController();
  ~ProductController() override;

  static constexpr int kTabCount = 7;  // type, platform, theme, genre, technology, add-on, name

  // ---- the design window ----
  engine::GameObject* ProjectsPanel = nullptr;
  std::vector<engine::GameObject*> ProjectPanTabs;  // tabs 0 to 6
  engine::Text* ProjectPointsNeed = nullptr;
  engine::Text* ProjectPriceNeed = nullptr;
  engine::Image* LogoHolder = nullptr;
  engine::InputField* NameHolder = nullptr;
  engine::GameObject* AnotherProject = nullptr;
  // The step strip over the tabs, one marker per tab, tinted by whether its step is done, the
  // current one or still to come (optional).
  std::vector<engine::Image*> TabSteps;
  engine::Color stepDoneColor{0.42f, 0.75f, 0.42f, 1.0f};
  engine::Color stepCurrentColor{0.23f, 0.65f, 0.64f, 1.0f};
  engine::Color stepAheadColor{0.79f, 0.81f, 0.86f, 1.0f};

  // ---- the released product ----
  engine::GameObject* ProjectPanel = nullptr;
  engine::GameObject* FansPanel = nullptr;
  engine::GameObject* ProjectSubPanel = nullptr;
  engine::GameObject* FansSubPanel = nullptr;
  engine::GameObject* AdsSubPanel = nullptr;
  engine::GameObject* ClosePSubPanel = nullptr;
  engine::GameObject* AdsCompletePanel = nullptr;
  engine::GameObject* FansCompletePanel = nullptr;
  engine::Text* ACP_Value = nullptr;
  engine::Text* FCP_Value = nullptr;
  engine::GameObject* ReviewsPanel = nullptr;
  engine::Text* ReviewsRate = nullptr;
  engine::Text* ReviewsCounter = nullptr;

  // The design being composed; it lives only while the scene is open.
  int _project_points = 0;
  double _project_price = 0.0;
  int _project_type = 0;  // 0 game, 1 app: the design's item panels hide what does not suit it
  int _current_platform = 0;
  int _current_genre = 0;
  int _current_theme = 0;
  int _current_tech = 0;
  int _current_other = 0;
  int _current_logo = 0;
  std::string _current_prj_name;
  int _current_tab = 0;

  void ShowProjects();
  void SwitchProjectTab(int tab);
  void ChooseProjectType(int type);
  void ChooseProjectPlatfom(int platform, int points);
  void ChooseProjectGenre(int genre, int points);
  void ChooseProjectTheme(int theme);
  void ChooseProjectTech(int tech, int points);
  void ChooseProjectOther(int other, int points);
  void SwitchLogo(bool is_next);
  void SaveProjectAndStart();

  void ShowProjectSubPanel();
  void ShowFansSubPanel();
  void ShowAdsPanel();
  void ShowCloseConfirm();
  void AcceptAds(int ads);
  void AcceptFans(int ads);
  void AcceptProjectClose();

 protected:
  void Start() override;
  void Update(float delta_time) override;
  void OnDestroy() override;

 private:
  void showReviews();
  // Records a researched entry of a category with the catalogue's cost and moves to `next_tab`;
  // an entry the catalogue does not have changes nothing.
  void ChooseResearched(int category, int item, int next_tab);
  void AddCost(int points, double price);
  void ShowLogo();
  void UpdateSteps();
  // What the panels show for a refused action: the money notice, the skip panel of the running
  // work, the notice that a product is still on sale. False when the refusal has no picture.
  bool ShowRefusal(Refusal refusal);
  void PlayPurchaseSound();

  GameController* Controller() const;
  GameManager& Manager() const;
  const GameModel& Model() const;

  EventSubscription reviews_completed_;
};

}  // namespace gigsmith
