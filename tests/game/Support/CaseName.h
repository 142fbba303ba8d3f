#pragma once
// Names each case of a parameterised suite by its `name` field. Without it, CTest names a case
// by the bytes of its value (heap pointers included), which change from build to build.
#include <gtest/gtest.h>

#include <string>

namespace GameTests {

struct CaseName {
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

} // namespace GameTests
