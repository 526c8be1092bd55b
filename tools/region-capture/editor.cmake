# The editor: annotations and their painting, the toolbar's layout, the
# pin and its hand-over. Plain logic and GDI only, shared with the tests.
add_library(region_capture_editor STATIC
  annotated_picture.cpp
  annotation_painting.cpp
  annotations.cpp
  editor.cpp
  editor_keys.cpp
  input_method.cpp
  overlay_editing.cpp
  pin_handover.cpp
  pin_mode.cpp
  pin_window.cpp
  pin_zoom.cpp
  pixel_effects.cpp
  shape_constraints.cpp
  toolbar_layout.cpp
  toolbar_painting.cpp)
target_include_directories(region_capture_editor PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(region_capture_editor PRIVATE ${ZELVIK_LEAN_FLAGS})
target_link_libraries(region_capture_editor PUBLIC region_capture_logic gdi32 user32)
