#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gigsmith {

class GameController;

// The released product's figures: its logo, name, budget, revenue and installs, and where the
// panel has room for them, its review score and its parts. Written when shown and every
// fourth frame after.
class ProjectUpdator : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ProjectUpdator";
  static void Reflect(engine::TypeBuilder<ProjectUpdator>& type);

  engine::Image* ProjectLogo = nullptr;
  engine::Text* ProjectName = nullptr;
  engine::Text* ProjectPrice = nullptr;
  engine::Text* ProjectRevenue = nullptr;
  engine::Text* ProjectInstalls = nullptr;
  engine::Text* ProjectScore = nullptr;   // optional: "72 / 100", or that the reviews are due
  engine::Text* ProjectParts = nullptr;   // optional: platform, theme, genre, technology, add-on
  GameController* GI_Instance = nullptr;  // for the logos

  void UpdateProject();

 protected:
  void OnEnable() override;
  void Update(float delta_time) override;

 private:
  float _timeToUpdate = 0.0f;  // counted in frames
};

// The fan count, in its own label, every third frame.
class FansUpdatorUI : public engine::Component {
 public:
  static constexpr const char* kTypeName = "FansUpdatorUI";
  static void Reflect(engine::TypeBuilder<FansUpdatorUI>& type);

 protected:
  void Awake() override;
  void Update(float delta_time) override;

 private:
  engine::Text* _text = nullptr;
  float _timeToUpdate = 0.0f;  // counted in frames
};

}  // namespace gigsmith
