#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "base/geometry.h"

// Wide texts in failure messages, as GoogleTest prints them.
inline std::string printable(const wchar_t* text) { return testing::PrintToString(std::wstring(text)); }

// Lets failures print boxes as left,top,right,bottom.
inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "{" << box.left << "," << box.top << "," << box.right << "," << box.bottom << "}";
}
