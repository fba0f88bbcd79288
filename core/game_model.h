/*
 * Declares the game's saved state as nested plain structs, each pairing its members with a
 * compile-time table that the JSON reader and writer walk. GameModel is the root: writing descends
 * from its table into the sections, lists and catalogue references, and FromJson descends the same
 * way, filling a freshly defaulted record so that absent keys keep the defaults given here. A
 * member is saved only if its Fields() lists it, but is compared either way. The structs hold no
 * logic, so keeping related values in step is left to the code that changes them.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/catalogue_records.h"
#include "core/catalogue_ref.h"
#include "core/field_table.h"

namespace gigsmith {

// The game model: everything the game remembers from one run to the next, one tree of plain
// records owned by the manager. Field names are the save file's keys and the order of each
// table is the order in which they are written, so names, order, types and defaults here are
// the file format. Money, rockets, experience and all counters are doubles; needs, skills,
// levels, days and indices are ints; the in-day clock is a float.

struct BasePlayer {
  bool player_created = false;
  std::string name = "Player";
  int avatar = 0;  // index into GameDatas::PlayerAvatars
  double player_scores = 0.0;
  bool tutorial_launched = true;
  int tutorial_step = 0;
  double diamonds = 100.0;  // rockets
  // The default serves twice: it is the starting amount of a new player and the value given to a
  // file that has no "money" key. Changing it changes both.
  double money = 5000.0;
  int day_number = 0;
  // Forms one moment together with day_number: the whole days there, the seconds here. A float is
  // enough because the value spans a single day; a running total would lose its fractions as it
  // grew.
  float time = 0.0f;  // seconds into the current game day
  int level = 1;
  double exp = 0.0;
  int happy = 100;
  int eat = 100;
  int sleep = 100;
  int heal = 100;
  int communication = 100;
  bool is_sleep = false;
  bool is_work = false;
  bool is_chating = false;
  bool is_playing = false;
  bool is_on_map = false;
  int speed = 1;
  int development = 1;
  int design = 1;
  int art = 1;
  int marketing = 1;
  int management = 1;
  int apps = 1;
  int games = 1;
  int energizer_time = 0;

  // Pairs each key with a pointer to its member, so the reader and writer can work through
  // record.*member without code of their own per struct. A new member needs its declaration and an
  // entry here. If a key is renamed, the reader skips the old one as unknown and the member keeps
  // its default: with "money" renamed, a file holding 80000 would load as 5000.
  static constexpr auto Fields() {
    using R = BasePlayer;
    // The tuple's type is deduced from its entries, so keys and member types are fixed at compile
    // time. The reader first tries the entry after the last one it matched, so a file in this
    // order costs one name comparison per key. A file in another order still loads, by a scan of
    // the table.
    return std::tuple{Field("player_created", &R::player_created),
                      Field("name", &R::name),
                      Field("avatar", &R::avatar),
                      Field("player_scores", &R::player_scores),
                      Field("tutorial_launched", &R::tutorial_launched),
                      Field("tutorial_step", &R::tutorial_step),
                      Field("diamonds", &R::diamonds),
                      Field("money", &R::money),
                      Field("day_number", &R::day_number),
                      Field("time", &R::time),
                      Field("level", &R::level),
                      Field("exp", &R::exp),
                      Field("happy", &R::happy),
                      Field("eat", &R::eat),
                      Field("sleep", &R::sleep),
                      Field("heal", &R::heal),
                      Field("communication", &R::communication),
                      Field("is_sleep", &R::is_sleep),
                      Field("is_work", &R::is_work),
                      Field("is_chating", &R::is_chating),
                      Field("is_playing", &R::is_playing),
                      Field("is_on_map", &R::is_on_map),
                      Field("speed", &R::speed),
                      Field("development", &R::development),
                      Field("design", &R::design),
                      Field("art", &R::art),
                      Field("marketing", &R::marketing),
                      Field("management", &R::management),
                      Field("apps", &R::apps),
                      Field("games", &R::games),
                      Field("energizer_time", &R::energizer_time)};
  }
  // Compares member by member and does not consult Fields(). A member left out of the table
  // therefore still counts: after a write and a read it is back at its default, and the two
  // records differ if it held anything else.
  friend bool operator==(const BasePlayer&, const BasePlayer&) = default;
};

struct GameState {
  bool privacy_shown = false;
  bool welcome_shown = false;
  int latest_ads_day = 0;
  // Separate from RoomObjectsStates::boomBox and lavaLamp: has_lamp starts false while lavaLamp
  // starts true, and nothing in these records ties the pairs together.
  bool has_boombox = false;
  bool has_lamp = false;
  bool has_kitty = false;
  bool has_vinyl = false;
  bool has_stickers = false;
  bool has_posters = false;
  std::string latest_date;  // local date and time of the last save (save_date.h)
  double current_fans = 0.0;
  int latest_project_release_day = 0;
  int current_room = 0;  // 0 the home room, 1 to 4 the offices 0 to 3
  // Shifted by one against current_room, since room 0 is the home room: current_room 3 goes with
  // office_2, not office_3.
  bool office_0 = false;
  bool office_1 = false;
  bool office_2 = false;
  bool office_3 = false;

  static constexpr auto Fields() {
    using R = GameState;
    // The four office flags are separate keys, not a list, so another office would need a new
    // member and a new entry here.
    return std::tuple{Field("privacy_shown", &R::privacy_shown),
                      Field("welcome_shown", &R::welcome_shown),
                      Field("latest_ads_day", &R::latest_ads_day),
                      Field("has_boombox", &R::has_boombox),
                      Field("has_lamp", &R::has_lamp),
                      Field("has_kitty", &R::has_kitty),
                      Field("has_vinyl", &R::has_vinyl),
                      Field("has_stickers", &R::has_stickers),
                      Field("has_posters", &R::has_posters),
                      Field("latest_date", &R::latest_date),
                      Field("current_fans", &R::current_fans),
                      Field("latest_project_release_day", &R::latest_project_release_day),
                      Field("current_room", &R::current_room),
                      Field("office_0", &R::office_0),
                      Field("office_1", &R::office_1),
                      Field("office_2", &R::office_2),
                      Field("office_3", &R::office_3)};
  }
  friend bool operator==(const GameState&, const GameState&) = default;
};

// One contract offer. Its kind refers to the catalogue entry while the game runs; the save
// file holds a copy of the entry, which reads back as an independent record.
struct ContractInfo {
  // Written out as a full nested object, so each offer carries its own copy of the entry. Two
  // offers that shared one catalogue entry come back from a file with two separate records;
  // compare their contents, not their addresses. An empty reference is written as a record of
  // defaults and so comes back filled. An explicit null in a file gives an empty reference, and a
  // value that is neither null nor an object leaves the reference as it was.
  CatalogueRef<ProductionDetail> contractType;
  // A requirement of 3 with a multiplier of 2 becomes 6. The default 0 lies below the valid range,
  // so it belongs to a record that has not been filled in yet.
  int contractValue = 0;  // multiplier of the kind's skill requirements, at least 1
  int contractDeadline = 0;
  double moneyAdds = 0.0;
  double expAdds = 0.0;

  static constexpr auto Fields() {
    using R = ContractInfo;
    return std::tuple{Field("contractType", &R::contractType), Field("contractValue", &R::contractValue),
                      Field("contractDeadline", &R::contractDeadline), Field("moneyAdds", &R::moneyAdds),
                      Field("expAdds", &R::expAdds)};
  }
  friend bool operator==(const ContractInfo&, const ContractInfo&) = default;
};

// The contract offers and the one work in progress; its kind is the one kind flag set.
struct WorkState {
  bool has_new_contracts = false;
  int latest_generation_day = 0;
  // Reading an array replaces the whole list, so offers from before are not merged with those in
  // the file. If the key is absent the list stays as it was, which is empty in a new model.
  std::vector<ContractInfo> available_contracts;
  bool work_started = false;
  bool is_contract = false;
  bool is_project = false;
  bool is_research = false;
  bool is_education = false;
  // The one flag in this record that starts true, so a file without the key reads as true while
  // its neighbours read as false.
  bool deadline_complete = true;
  double latest_money = 0.0;
  double latest_exp = 0.0;
  // Stored apart from currentContract.contractDeadline under a key of its own; changing one does
  // not change the other.
  int contract_deadline = 0;
  // Being empty is no sign that no contract runs: the unused record is saved with a default entry
  // and comes back with a filled contractType. Go by the work flags instead.
  ContractInfo currentContract;               // read only while a contract runs
  // Held as values, not as references, so the multiplied numbers are saved as they stand and later
  // changes to a catalogue entry do not reach them.
  std::vector<PerksNeeds> generatedContract;  // the running contract's requirements, multiplied
  int current_points = 0;
  int max_points = 0;
  std::string edu_perk;
  int edu_value = 0;
  // The default 0 is also a real category, and res_item_id starts at 0 too, so the two ids alone
  // cannot show that research is under way; is_research does.
  int res_cat_id = 0;  // 0 Platforms, 1 Genres, 2 Techologies, 3 Other
  int res_item_id = 0;

  static constexpr auto Fields() {
    using R = WorkState;
    // The keys mix two naming styles (currentContract beside current_points). They are matched
    // letter for letter, case included, so making them uniform would drop the values in existing
    // saves.
    return std::tuple{Field("has_new_contracts", &R::has_new_contracts),
                      Field("latest_generation_day", &R::latest_generation_day),
                      Field("available_contracts", &R::available_contracts),
                      Field("work_started", &R::work_started),
                      Field("is_contract", &R::is_contract),
                      Field("is_project", &R::is_project),
                      Field("is_research", &R::is_research),
                      Field("is_education", &R::is_education),
                      Field("deadline_complete", &R::deadline_complete),
                      Field("latest_money", &R::latest_money),
                      Field("latest_exp", &R::latest_exp),
                      Field("contract_deadline", &R::contract_deadline),
                      Field("currentContract", &R::currentContract),
                      Field("generatedContract", &R::generatedContract),
                      Field("current_points", &R::current_points),
                      Field("max_points", &R::max_points),
                      Field("edu_perk", &R::edu_perk),
                      Field("edu_value", &R::edu_value),
                      Field("res_cat_id", &R::res_cat_id),
                      Field("res_item_id", &R::res_item_id)};
  }
  friend bool operator==(const WorkState&, const WorkState&) = default;
};

struct RoomObjectsStates {
  bool boomBox = false;
  bool lavaLamp = true;
  // Index 0 is a real block, so "none" needs a value outside the list. Check for -1 before using
  // this or pc_monitor as an index.
  int pc_box = -1;      // index into GameDatas::PC_Blocks; -1 none
  int pc_monitor = -1;  // index into GameDatas::PC_Monitors; -1 none
  int pc_power = 0;
  int pc_graphics = 0;
  int pc_tune = 0;
  bool is_damaged = false;

  static constexpr auto Fields() {
    using R = RoomObjectsStates;
    // The entries are laid out in two columns but count across the rows: boomBox, lavaLamp,
    // pc_box, pc_monitor and so on.
    return std::tuple{Field("boomBox", &R::boomBox),   Field("lavaLamp", &R::lavaLamp),
                      Field("pc_box", &R::pc_box),     Field("pc_monitor", &R::pc_monitor),
                      Field("pc_power", &R::pc_power), Field("pc_graphics", &R::pc_graphics),
                      Field("pc_tune", &R::pc_tune),   Field("is_damaged", &R::is_damaged)};
  }
  friend bool operator==(const RoomObjectsStates&, const RoomObjectsStates&) = default;
};

struct QuestState {
  int current_quest = -1;  // index into GameDatas::QuestsDB; -1 before the quests begin
  // The odd spelling is also the key in the file. Changing it in the table would make saved
  // counters load as 0.
  int cuest_counter = 0;

  // A new QuestState is written as {"current_quest":-1,"cuest_counter":0}: the writer puts "{"
  // before the first key, "," before the next, and closes the object after the last value.
  static constexpr auto Fields() {
    return std::tuple{Field("current_quest", &QuestState::current_quest),
                      Field("cuest_counter", &QuestState::cuest_counter)};
  }
  friend bool operator==(const QuestState&, const QuestState&) = default;
};

// A flag whose key is absent reads as false, so a flag added here later starts switched off in
// existing saves.
struct BusinessStates {
  bool has_bar = false;
  bool has_store = false;
  bool has_consulting = false;

  static constexpr auto Fields() {
    return std::tuple{Field("has_bar", &BusinessStates::has_bar), Field("has_store", &BusinessStates::has_store),
                      Field("has_consulting", &BusinessStates::has_consulting)};
  }
  friend bool operator==(const BusinessStates&, const BusinessStates&) = default;
};

// A finished research item.
struct RI_Value {
  // 0 and 0 are valid ids as well as the defaults, so an element that was never filled in looks
  // like the first item of the first category.
  int category_id = 0;
  int item_id = 0;
  bool is_opened = false;
  int usage = 0;

  static constexpr auto Fields() {
    return std::tuple{Field("category_id", &RI_Value::category_id), Field("item_id", &RI_Value::item_id),
                      Field("is_opened", &RI_Value::is_opened), Field("usage", &RI_Value::usage)};
  }
  friend bool operator==(const RI_Value&, const RI_Value&) = default;
};

struct ResearchModel {
  int points = 0;
  // The order lives only in the element positions, which writing and reading keep. An element of
  // the wrong shape still takes its place: [5] loads as one RI_Value with all defaults, not as an
  // empty list.
  std::vector<RI_Value> list;  // in order of completion

  static constexpr auto Fields() {
    return std::tuple{Field("points", &ResearchModel::points), Field("list", &ResearchModel::list)};
  }
  friend bool operator==(const ResearchModel&, const ResearchModel&) = default;
};

// Lifetime counters, named by the quest keys.
struct player_stats {
  // As doubles, the counters hold whole numbers exactly up to 2^53, about 9 quadrillion. Beyond
  // that, adding 1 may leave the value unchanged.
  double contract_complete = 0.0;
  double education_complete = 0.0;
  double research_complete = 0.0;
  double project_complete = 0.0;
  double day_ended = 0.0;
  double work_speedup = 0.0;
  double money_earn = 0.0;
  double eat_purchased = 0.0;
  double happy_purchased = 0.0;
  double sleep_purchased = 0.0;
  double heal_purchased = 0.0;
  double comm_purchased = 0.0;
  double add_player_perk = 0.0;
  double pc_upgraded = 0.0;
  double pc_tuned = 0.0;
  double pc_broken = 0.0;
  double pc_fixed = 0.0;
  double quests_complete = 0.0;
  double bar_item_purchased = 0.0;
  double level_up = 0.0;
  double bonuses_used = 0.0;
  double rpoints_taked = 0.0;
  double events_completed = 0.0;
  double team_hired = 0.0;
  double energizers_used = 0.0;
  double fights_complete = 0.0;
  double viruses_killed = 0.0;
  double wait_new_quests = 0.0;
  double ads_launched = 0.0;

  // A counter missing from this table still compiles and counts during a run, but starts again
  // from 0 after each load.
  static constexpr auto Fields() {
    using R = player_stats;
    return std::tuple{Field("contract_complete", &R::contract_complete),
                      Field("education_complete", &R::education_complete),
                      Field("research_complete", &R::research_complete),
                      Field("project_complete", &R::project_complete),
                      Field("day_ended", &R::day_ended),
                      Field("work_speedup", &R::work_speedup),
                      Field("money_earn", &R::money_earn),
                      Field("eat_purchased", &R::eat_purchased),
                      Field("happy_purchased", &R::happy_purchased),
                      Field("sleep_purchased", &R::sleep_purchased),
                      Field("heal_purchased", &R::heal_purchased),
                      Field("comm_purchased", &R::comm_purchased),
                      Field("add_player_perk", &R::add_player_perk),
                      Field("pc_upgraded", &R::pc_upgraded),
                      Field("pc_tuned", &R::pc_tuned),
                      Field("pc_broken", &R::pc_broken),
                      Field("pc_fixed", &R::pc_fixed),
                      Field("quests_complete", &R::quests_complete),
                      Field("bar_item_purchased", &R::bar_item_purchased),
                      Field("level_up", &R::level_up),
                      Field("bonuses_used", &R::bonuses_used),
                      Field("rpoints_taked", &R::rpoints_taked),
                      Field("events_completed", &R::events_completed),
                      Field("team_hired", &R::team_hired),
                      Field("energizers_used", &R::energizers_used),
                      Field("fights_complete", &R::fights_complete),
                      Field("viruses_killed", &R::viruses_killed),
                      Field("wait_new_quests", &R::wait_new_quests),
                      Field("ads_launched", &R::ads_launched)};
  }
  friend bool operator==(const player_stats&, const player_stats&) = default;
};

// An employee seat or a hire candidate.
struct TeamMemeber {
  // An empty seat is still an element of TeamInfo::members, so this flag, not the size of the
  // list, tells whether a seat is taken.
  bool has_employer = false;
  std::string name;
  int skin = 0;  // appearance, 0 to 2
  int level = 1;
  double update_price = 0.0;
  double salary = 0.0;
  int power = 0;
  // Starts at 0, not at energy_max, so a member made from the defaults has no energy until some is
  // given.
  int energy = 0;
  int energy_max = 100;
  bool in_otpusk = false;

  static constexpr auto Fields() {
    using R = TeamMemeber;
    return std::tuple{Field("has_employer", &R::has_employer),
                      Field("name", &R::name),
                      Field("skin", &R::skin),
                      Field("level", &R::level),
                      Field("update_price", &R::update_price),
                      Field("salary", &R::salary),
                      Field("power", &R::power),
                      Field("energy", &R::energy),
                      Field("energy_max", &R::energy_max),
                      Field("in_otpusk", &R::in_otpusk)};
  }
  friend bool operator==(const TeamMemeber&, const TeamMemeber&) = default;
};

struct TeamInfo {
  // The seats of all four offices together (2 + 3 + 4 + 5).
  static constexpr int kSeats = 14;

  // A stored number, independent of kSeats and of the length of members: a new model has 0 here
  // and 14 seats in the list.
  int max_team = 0;
  // The default creates 14 real elements, each with level 1 and energy_max 100, so seats can be
  // indexed in a new model without adding any. The "= std::vector<...>(n)" form is used because a
  // member initialiser cannot be written with bare parentheses. kSeats sets just this default: an
  // array read from a file replaces the list and brings its own length.
  std::vector<TeamMemeber> members = std::vector<TeamMemeber>(kSeats);
  std::vector<TeamMemeber> available_team;
  int latest_generation_day = 0;

  static constexpr auto Fields() {
    using R = TeamInfo;
    return std::tuple{Field("max_team", &R::max_team), Field("members", &R::members),
                      Field("available_team", &R::available_team),
                      Field("latest_generation_day", &R::latest_generation_day)};
  }
  // kSeats is static and plays no part here. The lists compare by length first, so two teams with
  // the same people but a different number of seats are unequal.
  friend bool operator==(const TeamInfo&, const TeamInfo&) = default;
};

struct TrandInfo {
  // Days count from 0, so -1 lies before the first day: on day 0 the stored day has already
  // passed, and the first draw is due at once.
  int update_day = -1;  // in `current`: the day after which the trends are drawn anew; -1 never drawn
  int popular_platform = 0;
  int popular_genre = 0;
  int popular_theme = 0;
  int popular_addon = 0;

  static constexpr auto Fields() {
    using R = TrandInfo;
    return std::tuple{Field("update_day", &R::update_day), Field("popular_platform", &R::popular_platform),
                      Field("popular_genre", &R::popular_genre), Field("popular_theme", &R::popular_theme),
                      Field("popular_addon", &R::popular_addon)};
  }
  friend bool operator==(const TrandInfo&, const TrandInfo&) = default;
};

struct Trands {
  TrandInfo current;
  TrandInfo my;

  // Both halves have the same type and therefore the same inner keys; the outer key alone tells
  // them apart, as in "current":{"update_day":-1,...} and "my":{"update_day":-1,...}.
  static constexpr auto Fields() { return std::tuple{Field("current", &Trands::current), Field("my", &Trands::my)}; }
  friend bool operator==(const Trands&, const Trands&) = default;
};

struct CompanyInfo {
  // Stored, not worked out from the list. Sorting or removing companies would leave the old
  // position in each record unless it is updated too.
  int company_logo = 0;  // the company's position in the list
  bool my_company = false;
  std::string name;
  std::string ceo_name;
  double capital = 0.0;
  double profit = 0.0;
  double clients = 0.0;
  bool is_software = false;
  // A fraction, not a percentage, despite the name: 0.25 is a quarter, and of a capital of 1000
  // that is 250.
  float my_percentage = 0.0f;  // share held, 0 to 1

  static constexpr auto Fields() {
    using R = CompanyInfo;
    return std::tuple{Field("company_logo", &R::company_logo),
                      Field("my_company", &R::my_company),
                      Field("name", &R::name),
                      Field("ceo_name", &R::ceo_name),
                      Field("capital", &R::capital),
                      Field("profit", &R::profit),
                      Field("clients", &R::clients),
                      Field("is_software", &R::is_software),
                      Field("my_percentage", &R::my_percentage)};
  }
  friend bool operator==(const CompanyInfo&, const CompanyInfo&) = default;
};

struct Companies {
  // Not the size of a new list. Unlike TeamInfo::members, list starts empty, so looping to kCount
  // before the companies are made would run past its end.
  static constexpr int kCount = 20;

  // Saved with the list it describes, so that a loaded game can tell companies already made from a
  // model still at its defaults. Set the two together.
  bool generated = false;
  double payouts = 0.0;
  double payments = 0.0;
  std::vector<CompanyInfo> list;

  static constexpr auto Fields() {
    return std::tuple{Field("generated", &Companies::generated), Field("payouts", &Companies::payouts),
                      Field("payments", &Companies::payments), Field("list", &Companies::list)};
  }
  friend bool operator==(const Companies&, const Companies&) = default;
};

// The player's current or last product.
struct ProjectInfo {
  // There is one record and no history, so the values of a new product take the place of the last
  // one's. A new model holds this record too, before any product exists.
  bool is_released = false;
  std::string project_name;
  int project_logo = 0;
  double project_price = 0.0;
  int project_points = 0;
  int project_score = 0;
  int project_reviews = 0;
  double project_installs = 0.0;
  double project_revenue = 0.0;
  int project_type = 0;  // 0 a game, 1 an app
  int project_platform = 0;
  int project_genre = 0;
  int project_theme = 0;
  int project_tech = 0;
  int project_other = 0;
  // Starts at 3, not 0, so a record reused for another product needs this put back along with the
  // zeroed results. Assigning a fresh ProjectInfo{} does so for every member.
  int steps_to_review = 3;

  static constexpr auto Fields() {
    using R = ProjectInfo;
    // As in the room's table, the order runs across the rows: project_name follows is_released,
    // then come project_logo and project_price.
    return std::tuple{Field("is_released", &R::is_released),           Field("project_name", &R::project_name),
                      Field("project_logo", &R::project_logo),         Field("project_price", &R::project_price),
                      Field("project_points", &R::project_points),     Field("project_score", &R::project_score),
                      Field("project_reviews", &R::project_reviews),   Field("project_installs", &R::project_installs),
                      Field("project_revenue", &R::project_revenue),   Field("project_type", &R::project_type),
                      Field("project_platform", &R::project_platform), Field("project_genre", &R::project_genre),
                      Field("project_theme", &R::project_theme),       Field("project_tech", &R::project_tech),
                      Field("project_other", &R::project_other),       Field("steps_to_review", &R::steps_to_review)};
  }
  friend bool operator==(const ProjectInfo&, const ProjectInfo&) = default;
};

// The root of the game data file.
struct GameModel {
  bool is_paused = false;  // while true the game clock stands still; no operation sets it
  // From here on each member is a section with its own table, saved as a nested object under its
  // member name. A section that is absent or is not an object keeps its defaults, and the sections
  // after it are still read.
  GameState game_state;
  BasePlayer player_info;
  WorkState work_info;
  RoomObjectsStates room_state;
  QuestState quest_state;
  BusinessStates business;
  ResearchModel research;
  player_stats stats;
  TeamInfo team;
  Trands trands;
  Companies companies;
  ProjectInfo project;

  // Reaches the whole tree: each entry leads the reader and writer into that section's own
  // Fields(). A section left out here would lose all its values on saving, however complete its
  // own table is. Read with FromJson, the text {} gives a model with every default, while text
  // that is cut short is refused and leaves the target model untouched.
  static constexpr auto Fields() {
    using R = GameModel;
    return std::tuple{
        Field("is_paused", &R::is_paused), Field("game_state", &R::game_state), Field("player_info", &R::player_info),
        Field("work_info", &R::work_info), Field("room_state", &R::room_state), Field("quest_state", &R::quest_state),
        Field("business", &R::business),   Field("research", &R::research),     Field("stats", &R::stats),
        Field("team", &R::team),           Field("trands", &R::trands),         Field("companies", &R::companies),
        Field("project", &R::project)};
  }
  // Relies on the equality of each section and list element, so a new section type needs its own
  // operator==; without one this operator is deleted and comparing two models no longer compiles.
  // A NaN anywhere in the tree makes a model unequal even to itself.
  friend bool operator==(const GameModel&, const GameModel&) = default;
};

}  // namespace gigsmith
