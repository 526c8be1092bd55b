#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The folder of the running test program (where the build puts every program).
std::string binFolder();
std::string binPath(const char* fileName);
// A file of the system's temporary folder.
std::string temporaryPath(const char* fileName);

// The whole file, or nothing when it cannot be read.
std::string readWholeFile(const std::string& path);
// Whether the file holds exactly these bytes; a failure tells the sizes and
// the first difference rather than printing a whole program.
::testing::AssertionResult holdsBytes(const std::string& path, const std::string& expected);
bool writeWholeFile(const std::string& path, const std::string& bytes);
// The file's complete lines, without their line ends; a last line still being
// written (no line end yet) is left out.
std::vector<std::string> fileLines(const std::string& path);
void removeTree(const std::string& path);
