/*
 * Checks the form of web and mail addresses and hands them to a replaceable opener function held
 * in one shared slot. Refusal, a missing opener and a failing opener all give false and a log
 * line.
 */
#include "engine/core/url_opener.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

URLOpener& Opener() {
  static URLOpener opener;
  return opener;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

bool IsOpenableURL(const std::string& url) {
  std::size_t scheme = 0;
  if (StartsWith(url, "https://"))
    scheme = 8;
  else if (StartsWith(url, "http://"))
    scheme = 7;
  else if (StartsWith(url, "mailto:"))
    scheme = 7;
  if (scheme == 0 || url.size() <= scheme) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

bool OpenURL(const std::string& url) {
  if (!IsOpenableURL(url)) {
    Log::Warning("Not an address to open: \"" + url + "\"");
    return false;
  }
  if (!Opener()) {
    Log::Message("No web-address opener here; not opening " + url);
    return false;
  }
  if (!Opener()(url)) {
    Log::Warning("The address could not be opened: " + url);
    return false;
  }
  return true;
}

// Returns the previous opener, so a caller can put it back later.
URLOpener SetURLOpener(URLOpener opener) { return std::exchange(Opener(), std::move(opener)); }

}  // namespace engine
