#include "app/headless_backend.h"

namespace gigsmith {

bool HeadlessBackend::Screenshot(engine::Engine&, const std::string&, std::string& error) {
  error = "no renderer";
  return false;
}

}  // namespace gigsmith
