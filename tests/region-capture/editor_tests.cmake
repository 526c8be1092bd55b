# The editor's logic by tables, and its painting read back from memory pictures.
add_executable(region_capture_editor_tests
  annotation_history_test.cpp
  annotation_painting_test.cpp
  editor_test.cpp
  editor_layout_test.cpp
  pin_handover_test.cpp
  toolbar_painting_test.cpp
  ${PROJECT_SOURCE_DIR}/tools/region-capture/picture.cpp)
target_link_libraries(region_capture_editor_tests PRIVATE region_capture_editor)
target_compile_definitions(region_capture_editor_tests PRIVATE ZELVIK_RES_FOLDER="Z:${PROJECT_SOURCE_DIR}/res")
add_wine_gtest(region_capture_editor_tests)
