#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>

// A table case's name (its name member, in words) as a test's name: letters
// and digits kept, everything else an underscore. For
// INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::ValuesIn(TABLE), CaseName());
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    }
};
