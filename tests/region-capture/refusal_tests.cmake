# Refusals that hold under Wine as on Windows, in the real tool; the
# file-name rules they rest on, by table.
add_executable(region_capture_refusal_tests
  output_name_prefix_test.cpp
  refusal_test.cpp
  test_images.cpp
  tool_run.cpp
  wide_files.cpp)
target_link_libraries(region_capture_refusal_tests PRIVATE region_capture_cli test_support gdiplus)
add_dependencies(region_capture_refusal_tests region_capture)
add_wine_gtest(region_capture_refusal_tests)
