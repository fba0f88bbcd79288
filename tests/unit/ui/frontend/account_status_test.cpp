// The menu's account line: a cloud folder is shown as the line has room for it.
#include "frontend/account_status.h"

#include <gtest/gtest.h>

namespace gigsmith {
namespace {

TEST(AccountStatusTest, ALongFolderIsCutToItsEndAndNeverInsideACharacter) {
  struct Case {
    const char* folder;
    const char* home;
    std::size_t limit;
    const char* shown;
  };
  const Case cases[] = {
      {"/home/ada/.local/share/Gigsmith/cloud", "/home/ada", 46, "~/.local/share/Gigsmith/cloud"},
      {"/home/adam/cloud", "/home/ada", 46, "/home/adam/cloud"},
      {"/mnt/sync/very/long/path/cloud", "", 12, "…/path/cloud"},
      {"/mnt/облако", "", 6, "…ко"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(AccountStatus::ShortFolder(c.folder, c.home, c.limit), c.shown);
  }
}

}  // namespace
}  // namespace gigsmith
