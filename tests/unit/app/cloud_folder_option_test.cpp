// Where the local game service keeps the cloud copy: as asked, else "cloud" beside the data
// folder in play, and none in headless or scripted runs unless asked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application.h"
#include "unit/app/parse_words.h"

namespace gigsmith {
namespace {

using testing::ParseWords;

TEST(CloudFolderOptionTest, TheCloudFolderIsBesideTheDataFolderInPlayAndAbsentInScriptsUnlessAsked) {
  struct Case {
    std::vector<std::string> words;
    const char* data_folder;
    const char* cloud;
  };
  const Case cases[] = {
      {{}, "/home/ada/.local/share/Gigsmith/Gigsmith/", "/home/ada/.local/share/Gigsmith/cloud"},
      {{"--data-dir", "saves/one"}, "saves/one", "saves/cloud"},
      {{"--cloud-dir", "/sync/gigsmith"}, "/data", "/sync/gigsmith"},
      {{"--headless", "--script", "a.txt"}, "/data", ""},
      {{"--script", "a.txt", "--cloud-dir", "/sync/g"}, "/data", "/sync/g"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data_folder);
    std::string error;
    const auto options = ParseWords(c.words, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(CloudFolderFor(*options, c.data_folder), c.cloud);
  }
  std::string error;
  EXPECT_FALSE(ParseWords({"--cloud-dir", ""}, error).has_value());
  EXPECT_TRUE(ParseWords({"--sign-in-fails"}, error)->sign_in_fails);
}

}  // namespace
}  // namespace gigsmith
