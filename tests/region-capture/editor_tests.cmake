# The editor's logic by tables, and its painting read back from memory pictures.
add_executable(region_capture_editor_tests
  annotation_history_test.cpp
  annotation_painting_test.cpp
  editor_test.cpp
  editor_layout_test.cpp
  pin_handover_test.cpp
  text_editing_test.cpp
  toolbar_painting_test.cpp
  input_method_test.cpp
  mark_handles_test.cpp)
target_link_libraries(region_capture_editor_tests PRIVATE region_capture_edit region_capture_pin imm32)
target_compile_definitions(region_capture_editor_tests PRIVATE ZELVIK_RES_FOLDER="Z:${PROJECT_SOURCE_DIR}/res")
add_wine_gtest(region_capture_editor_tests)

# The editor in the real tool, driven with SendInput over a window of known pixels.
add_executable(region_capture_editor_e2e
  annotate_test.cpp
  keep_work_test.cpp
  mark_editing_test.cpp
  text_typing_test.cpp
  capture_session.cpp
  pattern_window.cpp
  test_images.cpp)
target_link_libraries(region_capture_editor_e2e PRIVATE test_support gdiplus region_capture_edit)
add_dependencies(region_capture_editor_e2e region_capture)
add_wine_gtest(region_capture_editor_e2e)
