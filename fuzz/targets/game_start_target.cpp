// The game's start on the files a data folder holds: the game data file, then optionally a
// line "#settings" and the settings file, a line "#backup" and the game file's backup. The
// manager reads them (setting aside what does not read, falling back on the backup) and
// repairs the model against the shipped catalogue; what it promises of the indices must hold.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/game_manager.h"
#include "core/game_types.h"
#include "core/localization_manager.h"
#include "engine/core/engine.h"
#include "engine/core/platform.h"
#include "fuzz/targets/fuzz_targets.h"

namespace gigsmith::fuzz {
namespace {

namespace fs = std::filesystem;

// The flags tell a missing section from an empty one: "#settings" with nothing after it still
// produces an empty settings file.
struct Files {
  std::string game, settings, backup;
  bool has_settings = false, has_backup = false;
};

// Cuts the input at lines that are exactly a marker: "A\n#settings\nB\n#backup\nC" gives game "A",
// settings "B" and backup "C". A repeated marker continues its earlier section.
Files SplitFiles(std::string_view text) {
  Files files;
  std::string* current = &files.game;
  std::size_t start = 0;
  // With <= the empty piece after a final newline is visited too, so "A\n" keeps its newline. On
  // the last line end is the text's size, and start then passes it.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    if (line == "#settings") {
      current = &files.settings;
      files.has_settings = true;
    } else if (line == "#backup") {
      current = &files.backup;
      files.has_backup = true;
    } else {
      if (!current->empty()) *current += '\n';
      *current += line;
    }
    start = end + 1;
  }
  return files;
}

// The platform setup is process-wide and runs once, on the first call. The process id in the name
// keeps parallel runs out of each other's files.
const fs::path& DataFolder() {
  static const fs::path folder = [] {
    const fs::path f = fs::temp_directory_path() / ("gigsmith-fuzz-start-" + std::to_string(::getpid()));
    engine::Platform::SetPersistentDataPath(f.string());
    engine::Platform::SetAssetRoots({GIGSMITH_SOURCE_ASSETS});
    engine::Platform::OverrideSystemLanguage("en");
    return f;
  }();
  return folder;
}

// The temporary stream closes at the end of the statement, so the bytes are on file before the
// manager reads them.
void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace

int FuzzGameStart(const std::uint8_t* data, std::size_t size) {
  const Files files = SplitFiles(std::string_view(reinterpret_cast<const char*>(data), size));
  const fs::path& folder = DataFolder();
  // Leftovers of the previous input, such as its backup, would otherwise take part in this start.
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  Write(folder / "game_datas.wxd", files.game);
  if (files.has_settings) Write(folder / "game_settings.wxd", files.settings);
  if (files.has_backup) Write(folder / "game_datas.wxd.bak", files.backup);

  engine::Engine engine;
  RegisterGameTypes(engine.types());
  auto scene = std::make_unique<engine::Scene>("Loader");
  engine::GameObject* root = scene->CreateRoot("GAME_MANAGER");
  root->AddComponent<LocalizationManager>();  // no documents: texts are not what is tested here
  GameManager* manager = root->AddComponent<GameManager>();
  // Both paths are set while the scene is still unopened, ahead of the frame whose results are
  // checked below.
  manager->catalogue = "catalogue/catalogue.json";
  manager->content = "catalogue/content.json";
  engine.scenes().OpenScene(std::move(scene));
  engine.RunFrame(0.1f);

  Require(GameManager::Instance() == manager && GameManager::is_initialized, "the manager did not start");
  const GameModel& m = manager->game_data;
  const GameDatas& d = manager->game_database;
  // Checked before the indices, whose upper bounds are the sizes of the catalogue's lists.
  Require(d.loaded, "the shipped catalogue did not load");
  // The count is cast to int because -1 compared with an unsigned size would turn into a huge
  // number. With 5 entries and low -1, the values -1 to 4 pass; with low 0, an empty list lets
  // nothing pass.
  auto within = [](int value, int low, std::size_t count) { return value >= low && value < static_cast<int>(count); };
  Require(m.team.members.size() >= static_cast<std::size_t>(TeamInfo::kSeats), "fewer than 14 seats after the start");
  Require(within(m.quest_state.current_quest, -1, d.QuestsDB.size()), "the quest index lies outside the catalogue");
  Require(within(m.player_info.avatar, 0, d.PlayerAvatars.size()), "the avatar lies outside the catalogue");
  Require(within(m.room_state.pc_box, -1, d.PC_Blocks.size()), "the computer case lies outside the catalogue");
  Require(within(m.room_state.pc_monitor, -1, d.PC_Monitors.size()), "the monitor lies outside the catalogue");
  for (const RI_Value& item : m.research.list) {
    // An unknown category gives null, and the && below keeps its size from being read then.
    const auto* category = d.ResearchCategory(item.category_id);
    Require(category != nullptr && within(item.item_id, 0, category->size()),
            "a finished research lies outside the catalogue");
  }
  Require(m.companies.list.size() == static_cast<std::size_t>(Companies::kCount), "the company list is not 20 long");
  // The manager belongs to the scene, so m and d must not be used after this.
  engine.scenes().CloseAll();
  return 0;
}

}  // namespace gigsmith::fuzz
