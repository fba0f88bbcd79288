#pragma once

#include "core/game_datas.h"
#include "core/game_model.h"

namespace gigsmith {

// The research catalogue of a category: 0 Platforms, 1 Genres, 2 Techologies, and Other for 3
// and any other value.
const std::vector<ResearchDetail>& ResearchItems(const GameDatas& datas, int category);

// The entry of `item` in the category's catalogue, or nullptr when the index is outside it.
const ResearchDetail* FindResearchItem(const GameDatas& datas, int category, int item);

// Whether the research list holds the item as researched.
bool IsResearched(const ResearchModel& research, int category, int item);
// Whether every item of the four catalogues is researched: nothing is left to research.
bool AllResearched(const GameDatas& datas, const ResearchModel& research);

}  // namespace gigsmith
