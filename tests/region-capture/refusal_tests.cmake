# Refusals that hold under Wine as on Windows, and saves cut short, in the
# real tool; the file-name rules they rest on, by table.
add_executable(region_capture_refusal_tests
  output_name_prefix_test.cpp
  refusal_test.cpp
  interrupted_save_test.cpp
  test_images.cpp
  tool_run.cpp
  wide_files.cpp)
target_link_libraries(region_capture_refusal_tests PRIVATE region_capture_cli test_support gdiplus)
add_dependencies(region_capture_refusal_tests region_capture)
add_wine_gtest(region_capture_refusal_tests)

# From a shell, where the tool's display can be taken away: no display and
# a reader that has gone end with their codes.
add_test(NAME RegionCaptureRefusals.FromAShellNoDisplayAndNoReaderEndWithTheirCodes
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/shell_refusals_test.sh $<TARGET_FILE:region_capture>)
set_tests_properties(RegionCaptureRefusals.FromAShellNoDisplayAndNoReaderEndWithTheirCodes
                     PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
