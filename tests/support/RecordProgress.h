#pragma once

#include <nlohmann/json.hpp>

namespace zark::testing {

// A printed record without what the head-up refresh moves on at every start
// (the trophy road and the pass step one stage per refresh, ranks one rank
// at a time), so that two starts of the same save compare equal.
nlohmann::json WithoutRefreshedFields(nlohmann::json record);

}  // namespace zark::testing
