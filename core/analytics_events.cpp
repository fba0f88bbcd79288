// One logging operation per analytics event; each builds its parameters and reports once.
#include "core/game_manager.h"

namespace gigsmith {
namespace {

// The single way out for the events below. Strings and the parameter map are taken by value and
// moved on, so callers can hand over their own.
void Report(Analytics* service, std::string name, AnalyticsEvent::ParameterMap parameters,
            std::optional<float> value = std::nullopt) {
  // A manager without its own analytics object falls back to the shared service.
  if (service == nullptr) service = &Services::AnalyticsService();
  AnalyticsEvent event;
  event.name = std::move(name);
  // Stays empty except for spent credits, the one event that passes an amount.
  event.value_to_sum = value;
  event.parameters = std::move(parameters);
  service->LogAppEvent(event);
}

}  // namespace

namespace names = analytics_names;

// The level goes out as text, as do the other counts and numbers in parameters here; the success
// flag of the tutorial event is the exception.
void GameManager::LogAchieveLevelEvent(int level) {
  Report(analytics_, names::kLevelAchieved, {{names::kLevel, std::to_string(level)}});
}

void GameManager::LogCompleteRegistrationEvent(std::string registrationMethod) {
  Report(analytics_, names::kCompletedRegistration, {{names::kRegistrationMethod, std::move(registrationMethod)}});
}

// Success is sent as the integer 1 or 0, not as text.
void GameManager::LogCompleteTutorialEvent(std::string contentData, std::string contentId, bool success) {
  Report(analytics_, names::kCompletedTutorial,
         {{names::kContent, std::move(contentData)},
          {names::kContentId, std::move(contentId)},
          {names::kSuccess, static_cast<long long>(success ? 1 : 0)}});
}

// The amount travels as the event's value to sum, not among the parameters. It is narrowed to
// float, which holds each whole number exactly only up to 16,777,216.
void GameManager::LogSpendCreditsEvent(std::string contentData, std::string contentId, std::string contentType,
                                       double totalValue) {
  Report(analytics_, names::kSpentCredits,
         {{names::kContent, std::move(contentData)},
          {names::kContentId, std::move(contentId)},
          {names::kContentType, std::move(contentType)}},
         static_cast<float>(totalValue));
}

// All achievements share one event name, so the description alone tells them apart. The
// game-service callbacks in GameManager call this once an answer arrives.
void GameManager::LogUnlockAchievementEvent(std::string description) {
  Report(analytics_, names::kUnlockedAchievement, {{names::kDescription, std::move(description)}});
}

// From here on the event and parameter names are plain literals instead of analytics_names
// constants; changing one splits the event's data between two names.
void GameManager::LogCharacterSelectedEvent(int character_skin) {
  Report(analytics_, "character_selected", {{"character_skin", std::to_string(character_skin)}});
}

void GameManager::LogProjectStarted(std::string project_name) {
  Report(analytics_, "project_started", {{"project_name", std::move(project_name)}});
}

void GameManager::LogProjectEnded(std::string project_name) {
  Report(analytics_, "project_ended", {{"project_name", std::move(project_name)}});
}

void GameManager::LogWorkStarted(std::string work_id) {
  Report(analytics_, "work_started", {{"work_id", std::move(work_id)}});
}

void GameManager::LogWorkEnded(std::string work_id) {
  Report(analytics_, "work_ended", {{"work_id", std::move(work_id)}});
}

// A study start is reported as a work start, told apart by its parameter.
void GameManager::LogEduStarted(std::string edu_id) {
  Report(analytics_, "work_started", {{"edu_id", std::move(edu_id)}});
}

// Unlike the start, the end of a study has its own event name, so work_started counts studies
// while work_ended does not.
void GameManager::LogEduEnded(std::string edu_id) { Report(analytics_, "edu_ended", {{"edu_id", std::move(edu_id)}}); }

void GameManager::LogResearchStarted(std::string research_id) {
  Report(analytics_, "research_started", {{"research_id", std::move(research_id)}});
}

void GameManager::LogResearchEnded(std::string research_id) {
  Report(analytics_, "research_ended", {{"research_id", std::move(research_id)}});
}

// The parameter is the text true, the same for each boost; the event name says which boost was
// used.
void GameManager::LogAdsBoost() { Report(analytics_, "ads_boost", {{"boosted", std::string("true")}}); }

void GameManager::LogRocketBoost() { Report(analytics_, "rocket_boost", {{"boosted", std::string("true")}}); }

void GameManager::LogDaysInGame(int days) { Report(analytics_, "days_in_game", {{"days", std::to_string(days)}}); }

// Carries the quest's number as text, not its title.
void GameManager::LogQuestComplete(int quest) {
  Report(analytics_, "completed_quest", {{"quest", std::to_string(quest)}});
}

}  // namespace gigsmith
