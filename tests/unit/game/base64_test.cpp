// Base64 of RFC 4648, and the texts that must be refused rather than half decoded.
#include "core/base64.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace gigsmith {
namespace {

// Pins down EncodeBase64 and DecodeBase64 with fixed texts and with a round trip of pseudo-random
// bytes. The encoder has to give one exact spelling, padded and unbroken, while the decoder also
// takes line breaks and missing padding. Malformed text gives an empty optional, so a caller can
// tell a refusal from the valid empty result of "".
TEST(Base64Test, TheStandardTestVectors) {
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(EncodeBase64(plain), encoded);
    EXPECT_EQ(DecodeBase64(encoded), plain);
  }
  // The bits 11111011 11111111 split into 62, 63 and 60, which are '+', '/' and '8'; 62 and 63 are
  // the two values on which the alphabets differ.
  EXPECT_EQ(EncodeBase64("\xfb\xff"), "+/8=") << "the standard alphabet, not the URL one";
}

TEST(Base64Test, AnyBytesRoundTripOnOneLine) {
  engine::Random random(7);
  for (int length = 0; length < 200; ++length) {
    std::string bytes;
    for (int i = 0; i < length; ++i) bytes += static_cast<char>(random.Range(0, 256));
    const std::string encoded = EncodeBase64(bytes);
    EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(DecodeBase64(encoded), bytes);
  }
}

TEST(Base64Test, WrappedOrUnpaddedTextFromAnotherWriterDecodes) {
  EXPECT_EQ(DecodeBase64("Zm9v\r\nYmFy\n"), "foobar");
  // Two leftover characters carry 12 bits, enough for the one byte 'b'; a single leftover, as in
  // "Z" below, carries only 6.
  EXPECT_EQ(DecodeBase64("Zm9vYg"), "foob");
}

TEST(Base64Test, TextThatIsNotBase64IsRefused) {
  for (const char* bad : {"Zm9v!", "Zg=a", "Z", "Zm9vY", "Zg===", "{\"is_paused\":false}", "Zm9v\x80"}) {
    EXPECT_FALSE(DecodeBase64(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace gigsmith
