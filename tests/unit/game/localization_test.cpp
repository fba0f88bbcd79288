// Text lookups by key and language, and language documents that must be refused.
#include <gtest/gtest.h>

#include "core/localization_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace gigsmith {
namespace {

// The first operand is made a std::string so that + joins text, which two string literals could
// not do.
std::string Doc(const std::string& name) { return std::string(GIGSMITH_TEST_DATA) + "/lang/" + name; }

// Each test gets its own engine and one manager, loaded through Open with the documents it names.
// Error texts collect in errors, so a test can check both what loaded and what was reported.
class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::None);
    // Only errors are kept here. Missing-text warnings are ignored, so they cannot disturb the
    // error counts; the test that needs them subscribes for itself.
    log_ = engine::Log::Subscribe([this](const std::string& text, const std::string&, engine::LogType type) {
      if (type == engine::LogType::Error) errors.push_back(text);
    });
  }
  ~LocalizationTest() override { engine::Log::SetConsoleLevel(engine::Log::ConsoleLevel::All); }

  // The file list must be filled before OpenScene, because the tests read the loaded languages as
  // soon as this returns. The scene then belongs to the engine, so the returned reference is good
  // only while that scene lives.
  LocalizationManager& Open(std::vector<std::string> files) {
    auto scene = std::make_unique<engine::Scene>("Loader");
    auto* manager = scene->CreateRoot("LOCALE")->AddComponent<LocalizationManager>();
    for (const auto& file : files) manager->languageFiles.push_back(Doc(file));
    engine.scenes().OpenScene(std::move(scene));
    return *manager;
  }

  // Members are destroyed in reverse order: the log subscription goes before the vector its
  // callback writes to, and the engine goes last. Keep log_ below errors.
  engine::Engine engine;
  std::vector<std::string> errors;
  engine::LogSubscription log_;
};

struct Counter {
  int calls = 0;
  void Count() { ++calls; }
};

// Tables are kept per file, not per language: the two English documents and the Russian one give
// three entries, in the order of the list. A lookup walks the tables of the current language in
// that order.
TEST_F(LocalizationTest, LooksUpTheFirstEntryOfTheCurrentLanguage) {
  LocalizationManager& locale = Open({"en.xml", "ru.xml", "en_extra.xml"});
  EXPECT_EQ(LocalizationManager::Instance(), &locale);
  ASSERT_EQ(locale.languages.size(), 3u);
  EXPECT_EQ(locale.languages[1].languageString, "Русский");
  EXPECT_EQ(locale.GetText("GREETING"), "Hello") << "the first entry of a key wins";
  EXPECT_EQ(locale.GetText("FAREWELL"), "Goodbye") << "found in the second table of the language";
  EXPECT_EQ(locale.GetText("NOTY_TEXT"), "Clients are waiting & the coffee is hot.") << "escapes decoded";
  EXPECT_EQ(locale.GetText("greeting"), "Undefined") << "keys compare case-sensitively";
  EXPECT_EQ(locale.GetText("NO_SUCH_KEY"), "Undefined");

  Counter counter;
  // The counter is declared before its subscription and so outlives it. The subscription needs a
  // name, since a discarded temporary would end at once.
  const EventSubscription counter_subscription = locale.OnLocaleChanged.SubscribeScoped(&counter, &Counter::Count);
  locale.SetLocalizationID(1);
  EXPECT_EQ(counter.calls, 1);
  EXPECT_EQ(locale.GetText("GREETING"), "Привет");
  EXPECT_EQ(locale.GetText("FAREWELL"), "Undefined") << "no fallback to another language";
}

// What the interface shows: the text, else the key itself (never "Undefined"), each missing key
// logged once per language so a label redrawn every frame does not flood the log.
TEST_F(LocalizationTest, AMissingTextShowsItsKeyAndIsReportedOncePerLanguage) {
  std::vector<std::string> warnings;
  engine::LogSubscription warned =
      engine::Log::Subscribe([&warnings](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(text);
      });
  EXPECT_EQ(LocalizationManager::TextOrKey(nullptr, "GREETING"), "GREETING") << "no manager yet";
  LocalizationManager& locale = Open({"en.xml", "ru.xml"});
  EXPECT_EQ(LocalizationManager::TextOrKey(&locale, "GREETING"), "Hello");
  // Three misses of one key give a single warning, and the successful GREETING lookup before them
  // gives none.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LocalizationManager::TextOrKey(&locale, "NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(warnings.size(), 1u);
  locale.SetLocalizationID(1);
  EXPECT_EQ(LocalizationManager::TextOrKey(&locale, "FAREWELL"), "FAREWELL");
  EXPECT_EQ(LocalizationManager::TextOrKey(&locale, "NO_SUCH_KEY"), "NO_SUCH_KEY");
  // One warning came from the first language and two from the second. NO_SUCH_KEY is reported
  // again there, so the memory of reported keys is held per language, not per key alone.
  ASSERT_EQ(warnings.size(), 3u) << "the other language reports its own gaps";
  EXPECT_NE(warnings[1].find("\"FAREWELL\""), std::string::npos) << warnings[1];
}

TEST_F(LocalizationTest, ALanguageWithNoTableIsRefusedSoLookupsStayBounded) {
  LocalizationManager& locale = Open({"en.xml", "ru.xml"});
  Counter counter;
  const EventSubscription counter_subscription = locale.OnLocaleChanged.SubscribeScoped(&counter, &Counter::Count);
  // No document has ID 5. The refusal keeps language 0 and raises no event, so listeners do not
  // redraw for a change that did not happen.
  locale.SetLocalizationID(5);
  EXPECT_EQ(locale.currentLanguageID, 0);
  EXPECT_EQ(counter.calls, 0);
  EXPECT_EQ(locale.GetText("GREETING"), "Hello");
  EXPECT_EQ(locale.FindLanguage(5), nullptr);
  EXPECT_EQ(locale.FindLanguage(1)->languageString, "Русский");
}

// The good document stands last, so its loading shows that none of the five failures before it
// stops the rest.
TEST_F(LocalizationTest, BadDocumentsAreReportedWithTheirFileAndSkipped) {
  LocalizationManager& locale =
      Open({"not_well_formed.xml", "no_id.xml", "no_lang.xml", "bad_id.xml", "missing.xml", "en.xml"});
  ASSERT_EQ(locale.languages.size(), 1u);
  EXPECT_EQ(locale.languages[0].languageID, 0);
  // The messages are Russian: not readable as XML, no ID attribute, no LANG attribute, ID "one" is
  // not a number, not found. Errors are matched by position, so this table must keep the order of
  // the file list.
  const std::pair<const char*, const char*> expected[] = {
      {"not_well_formed.xml", "не читается как XML"},
      {"no_id.xml", "нет атрибута ID"},
      {"no_lang.xml", "нет атрибута LANG"},
      {"bad_id.xml", "ID \"one\" не число"},
      {"missing.xml", "не найден"},
  };
  // This must be an ASSERT: the loop below indexes expected by the number of errors and would run
  // past its end if there were more.
  ASSERT_EQ(errors.size(), std::size(expected));
  for (std::size_t i = 0; i < errors.size(); ++i) {
    EXPECT_NE(errors[i].find(expected[i].first), std::string::npos) << errors[i];
    EXPECT_NE(errors[i].find(expected[i].second), std::string::npos) << errors[i];
  }
}

TEST_F(LocalizationTest, AnEntryWithoutKeyIsReportedAndTheRestKept) {
  LocalizationManager& locale = Open({"entry_without_key.xml"});
  ASSERT_EQ(locale.languages.size(), 1u);
  ASSERT_EQ(locale.languages[0].textKeyValueList.size(), 2u);
  EXPECT_EQ(locale.languages[0].textKeyValueList[1].key, "C");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("entry_without_key.xml\", строка 3"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace gigsmith
