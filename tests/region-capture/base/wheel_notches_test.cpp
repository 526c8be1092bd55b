#include <gtest/gtest.h>

#include <vector>

#include "base/wheel_notches.h"
#include "case_name.h"

namespace {

// Deltas as a wheel or a touchpad sends them, and the notches each completes.
struct WheelCase {
    const char* name;
    std::vector<int> deltas;
    std::vector<int> notches;
};

const WheelCase WHEEL_CASES[] = {
    {"whole notches", {120, 240, -120}, {1, 2, -1}},
    {"parts that add up to a notch", {40, 40, 40, 60}, {0, 0, 1, 0}},
    {"a part left over counts towards the next", {180, 60}, {1, 1}},
    {"turning back takes the part away", {60, -60, 60}, {0, 0, 0}},
    {"parts the other way", {-100, -100, -40}, {0, -1, -1}},
};

void PrintTo(const WheelCase& c, std::ostream* out) { *out << c.name; }

class RegionCaptureWheelNotches : public testing::TestWithParam<WheelCase> {};

TEST_P(RegionCaptureWheelNotches, PartsOfANotchAddUpToWholeNotches) {
    WheelNotches wheel;
    std::vector<int> got;
    for (int delta : GetParam().deltas) got.push_back(wheel.add(delta));
    EXPECT_EQ(got, GetParam().notches);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionCaptureWheelNotches, testing::ValuesIn(WHEEL_CASES), CaseName());

}  // namespace
