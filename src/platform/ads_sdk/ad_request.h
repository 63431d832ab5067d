#pragma once
// What a load asks the mobile ads SDK for. The game builds a fresh one with no options for
// every load; the fields are here for targeting the SDK would accept.
#include <string>
#include <vector>

namespace platform {

struct AdRequest {
  std::vector<std::string> keywords;
};

}  // namespace platform
