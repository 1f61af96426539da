#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zark::testing {

// Any text as a test name: letters and digits are kept and every other run of
// characters becomes one '_', so ctest lists a case by what it tries.
std::string TestName(std::string_view text);

// Names the cases of a parameterised suite after their parameter's `name`.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
    return TestName(tested.param.name);
  }
};

}  // namespace zark::testing
