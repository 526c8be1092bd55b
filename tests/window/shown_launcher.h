#pragma once
#include <gtest/gtest.h>

#include "support/input.h"
#include "support/launcher.h"

// The launcher started and shown, with the pointer kept off its caption tabs
// (they would show their hover pictures); closed at the end of the test.
class ShownLauncher : public ::testing::Test {
protected:
    void SetUp() override {
        parkPointer();
        launcher.start();
    }
    RunningLauncher launcher;
};
