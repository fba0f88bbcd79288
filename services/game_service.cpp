/*
 * Turns sign-in and request statuses into the names of their enumerators. The views point at
 * string literals, so they stay valid for the whole run.
 */
#include "services/game_service.h"

namespace gigsmith {

std::string_view SignInStatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success:
      return "Success";
    case SignInStatus::Canceled:
      return "Canceled";
    case SignInStatus::NotAuthenticated:
      return "NotAuthenticated";
    case SignInStatus::NetworkError:
      return "NetworkError";
    case SignInStatus::InternalError:
      return "InternalError";
  }
  // Reached only by a value outside the enumeration, such as a cast integer. Without a default
  // case, compilers can warn about a status that has no name here.
  return "InternalError";
}

std::string_view RequestStatusName(RequestStatus status) {
  switch (status) {
    case RequestStatus::Success:
      return "Success";
    case RequestStatus::TimeoutError:
      return "TimeoutError";
    case RequestStatus::NetworkError:
      return "NetworkError";
    case RequestStatus::AuthenticationError:
      return "AuthenticationError";
    case RequestStatus::InternalError:
      return "InternalError";
    case RequestStatus::BadInputError:
      return "BadInputError";
  }
  return "InternalError";
}

}  // namespace gigsmith
