# Pins in the real tool, worked at the X level under the window manager.
add_executable(region_capture_pin_e2e
  capture_session.cpp
  pattern_window.cpp
  pin_window_test.cpp
  solid_window.cpp
  test_images.cpp)
target_link_libraries(region_capture_pin_e2e PRIVATE test_support gdiplus)
add_dependencies(region_capture_pin_e2e region_capture)
add_wine_gtest(region_capture_pin_e2e)
target_compile_definitions(region_capture_pin_e2e PRIVATE ZELVIK_XDOTOOL_UNIX="${XDOTOOL_PROGRAM}")
