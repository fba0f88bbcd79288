// The desktop options file: what is written reads back the same, a file read leniently keeps
// what it can, a damaged one is set aside (never written over) and its backup taken, and the
// key list refuses a key another action holds. The fullscreen of earlier versions' preferences
// moves into the options file once.
#include "frontend/desktop/desktop_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/file_util.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"

namespace gigsmith {
namespace {

using engine::Key;

class DesktopOptionsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("gigsmith-options-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "desktop_options.json").string();
    engine::Platform::SetPersistentDataPath(dir_.string());
    engine::Prefs::Reload();
  }
  void TearDown() override {
    engine::Prefs::Reload();
    std::filesystem::remove_all(dir_);
  }
  int FilesSetAside() const {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      n += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    return n;
  }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(DesktopOptionsFileTest, EveryOptionSurvivesTheFileAndANewRunOfTheStore) {
  DesktopOptions changed;
  changed.ui_scale = 150;
  changed.fullscreen = true;
  changed.frame_cap = DesktopOptions::kUnlimitedFrames;
  changed.music_volume = 35;
  changed.effects_volume = 0;
  changed.keys[KeyAction::Map] = Key::F5;
  changed.keys.erase(KeyAction::Office5);  // unbound
  const auto read = ReadDesktopOptions(WriteDesktopOptions(changed));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, changed);

  {
    DesktopOptionsStore store(path_);
    EXPECT_EQ(store.options(), DesktopOptions());  // no file yet: the defaults, no error
    ASSERT_TRUE(store.Change([&](DesktopOptions& o) { o = changed; }));
  }
  DesktopOptionsStore again(path_);
  EXPECT_EQ(again.options(), changed);
}

TEST_F(DesktopOptionsFileTest, ReadingKeepsWhatFitsAndGivesTheRestItsDefault) {
  struct Case {
    const char* json;
    std::function<void(DesktopOptions&)> expected;  // applied to the defaults
  };
  const Case cases[] = {
      {R"({"zoom":3,"ui_scale":125,"extra":{"a":1}})", [](DesktopOptions& o) { o.ui_scale = 125; }},
      {R"({"ui_scale":140})", [](DesktopOptions& o) { o.ui_scale = 150; }},  // the nearest step
      {R"({"ui_scale":1000,"music_volume":250,"effects_volume":-4})",
       [](DesktopOptions& o) {
         o.ui_scale = 200;
         o.music_volume = 100;
         o.effects_volume = 0;
       }},
      {R"({"ui_scale":-25,"fullscreen":1,"frame_cap":45})", [](DesktopOptions&) {}},
      {R"({"ui_scale":"big","fullscreen":"yes","music_volume":50.0})", [](DesktopOptions& o) { o.music_volume = 50; }},
      {R"({"frame_cap":120.0,"fullscreen":true})",
       [](DesktopOptions& o) {
         o.frame_cap = 120;
         o.fullscreen = true;
       }},
      // Keys: unknown names and Escape keep the default, "" unbinds, a key taken by an action
      // read before leaves the later one without a key.
      {R"({"keys":{"map":"Q","confirm":"Nope","main_action":"Escape","office1":"","office2":"q","jump":"J"}})",
       [](DesktopOptions& o) {
         o.keys[KeyAction::Map] = Key::Q;
         o.keys.erase(KeyAction::Office1);
         o.keys.erase(KeyAction::Office2);
       }},
      {R"({"keys":{"fullscreen":"M"}})",  // the map's default key, taken first by fullscreen
       [](DesktopOptions& o) {
         o.keys[KeyAction::Fullscreen] = Key::M;
         o.keys.erase(KeyAction::Map);
       }},
  };
  for (const Case& c : cases) {
    DesktopOptions expected;
    c.expected(expected);
    const auto read = ReadDesktopOptions(c.json);
    ASSERT_TRUE(read.has_value()) << c.json;
    EXPECT_EQ(*read, expected) << c.json;
  }
  for (const char* not_options : {"", "[1,2]", "{\"ui_scale\":", "42", "\x01garbage"})
    EXPECT_FALSE(ReadDesktopOptions(not_options).has_value()) << not_options;
}

TEST_F(DesktopOptionsFileTest, ADamagedFileIsSetAsideAndTheBackupTaken) {
  {
    DesktopOptionsStore store(path_);
    store.Change([](DesktopOptions& o) { o.music_volume = 40; });
    store.Change([](DesktopOptions& o) { o.music_volume = 60; });  // the 40 is now the backup
  }
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(path_, "{\"music_vol", &error)) << error;
  {
    DesktopOptionsStore store(path_);
    EXPECT_EQ(store.options().music_volume, 40);
    EXPECT_EQ(FilesSetAside(), 1);
    EXPECT_FALSE(std::filesystem::exists(path_));  // never written over: the damage is kept aside
  }
  // Both damaged: both set aside, the defaults used.
  ASSERT_TRUE(engine::WriteFileAtomically(path_, "not json", &error)) << error;
  ASSERT_TRUE(engine::WriteFileAtomically(path_ + ".bak", "[]", &error)) << error;
  DesktopOptionsStore store(path_);
  EXPECT_EQ(store.options(), DesktopOptions());
  EXPECT_EQ(FilesSetAside(), 3);
}

TEST_F(DesktopOptionsFileTest, AFailedWriteIsReportedAndTheOptionsStillApply) {
  DesktopOptionsStore store(path_);
  // A folder where the file should be: no rename can put the file there, not even as root.
  std::filesystem::create_directories(path_);
  int told = 0;
  const int id = store.Listen([&](const DesktopOptions&) { ++told; });
  EXPECT_EQ(told, 1);  // at once
  EXPECT_FALSE(store.Change([](DesktopOptions& o) { o.ui_scale = 75; }));
  EXPECT_EQ(store.options().ui_scale, 75);
  EXPECT_EQ(told, 2);
  EXPECT_TRUE(store.Change([](DesktopOptions& o) { o.ui_scale = 75; }));  // no change: nothing to write
  EXPECT_EQ(told, 2);
  store.Unlisten(id);
}

TEST_F(DesktopOptionsFileTest, RebindingRefusesAKeyAnotherActionHoldsAndNamesIt) {
  DesktopOptionsStore store(path_);
  EXPECT_EQ(store.Rebind(KeyAction::Map, Key::F11), KeyAction::Fullscreen);
  EXPECT_EQ(store.options().KeyOf(KeyAction::Map), Key::M);
  EXPECT_EQ(store.Rebind(KeyAction::Map, Key::Digit3), KeyAction::Office3);
  EXPECT_EQ(store.Rebind(KeyAction::Map, Key::M), std::nullopt);  // its own key
  EXPECT_EQ(store.Rebind(KeyAction::Map, Key::G), std::nullopt);
  EXPECT_EQ(store.options().KeyOf(KeyAction::Map), Key::G);
  EXPECT_EQ(store.options().ActionOf(Key::M), std::nullopt);  // the old key is free again
  EXPECT_EQ(store.Rebind(KeyAction::Fullscreen, Key::M), std::nullopt);
  DesktopOptionsStore again(path_);
  EXPECT_EQ(again.options().KeyOf(KeyAction::Map), Key::G);
  EXPECT_EQ(again.options().KeyOf(KeyAction::Fullscreen), Key::M);
}

TEST(KeyNamesTest, EveryKeyNameReadsBackAsItsKey) {
  for (int k = 0; k < static_cast<int>(Key::kCount); ++k) {
    const Key key = static_cast<Key>(k);
    const std::string name = engine::KeyName(key);
    ASSERT_FALSE(name.empty()) << k;
    EXPECT_EQ(engine::KeyFromName(name), key) << name;
  }
  EXPECT_EQ(engine::KeyFromName("m"), Key::M);
  EXPECT_EQ(engine::KeyFromName("Ctrl"), std::nullopt);
}

// Earlier versions kept fullscreen in prefs.txt. The first start without an options file takes
// it over and writes the file; an options file already there wins. Either way the preference is
// gone afterwards (the other preferences stay), so a later change is never undone by it.
TEST_F(DesktopOptionsFileTest, TheOldPreferencesFullscreenMovesIntoANewOptionsFileOnce) {
  struct Case {
    const char* what;
    const char* prefs;    // prefs.txt as an earlier version left it
    const char* options;  // desktop_options.json, or null for none
    bool fullscreen;
  };
  const Case cases[] = {
      {"old fullscreen only", "window_fullscreen=1\nwindow_width=1600\n", nullptr, true},
      {"old window only", "window_fullscreen=0\nwindow_width=1600\n", nullptr, false},
      {"both, the options file wins", "window_fullscreen=1\nwindow_width=1600\n", R"({"fullscreen":false})", false},
      {"both, the options file wins again", "window_fullscreen=0\nwindow_width=1600\n", R"({"fullscreen":true})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(path_);
    std::filesystem::remove(path_ + ".bak");
    ASSERT_TRUE(engine::WriteFileAtomically((dir_ / "prefs.txt").string(), c.prefs, nullptr));
    if (c.options != nullptr) {
      ASSERT_TRUE(engine::WriteFileAtomically(path_, c.options, nullptr));
    }
    engine::Prefs::Reload();
    {
      DesktopOptionsStore store(path_);
      EXPECT_EQ(store.options().fullscreen, c.fullscreen);
    }
    const auto written = engine::ReadWholeFile(path_);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(ReadDesktopOptions(*written).value_or(DesktopOptions()).fullscreen, c.fullscreen) << *written;
    EXPECT_EQ(engine::ReadWholeFile((dir_ / "prefs.txt").string()).value_or(""), "window_width=1600\n");

    // A change in the game is what the next start finds: the preference is not read again.
    {
      DesktopOptionsStore store(path_);
      store.Change([&](DesktopOptions& o) { o.fullscreen = !c.fullscreen; });
    }
    engine::Prefs::Reload();
    DesktopOptionsStore next(path_);
    EXPECT_EQ(next.options().fullscreen, !c.fullscreen);
  }

  // Without old preferences a first start writes nothing: the defaults until a change.
  std::filesystem::remove(path_);
  std::filesystem::remove(dir_ / "prefs.txt");
  engine::Prefs::Reload();
  DesktopOptionsStore fresh(path_);
  EXPECT_FALSE(fresh.options().fullscreen);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

}  // namespace
}  // namespace gigsmith
