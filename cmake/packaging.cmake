# The release: `cmake --build --preset mingw --target package` makes
# zelvik-<version>-win32.zip in the build folder, with both programs, the
# licence and the user guide as text files that Notepad shows right on every
# Windows (UTF-8 with a byte-order mark, CRLF line ends), and SHA256SUMS
# beside it.

set(package_texts ${PROJECT_BINARY_DIR}/package)
set(guide_source ${PROJECT_SOURCE_DIR}/docs/使用说明.md)
add_custom_command(
  OUTPUT ${package_texts}/README.txt ${package_texts}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -DMARKDOWN=${guide_source} -DOUTPUT=${package_texts}/README.txt
          -P ${CMAKE_CURRENT_LIST_DIR}/windows_text.cmake
  COMMAND ${CMAKE_COMMAND} -DPLAIN=${PROJECT_SOURCE_DIR}/LICENSE -DOUTPUT=${package_texts}/LICENSE.txt
          -P ${CMAKE_CURRENT_LIST_DIR}/windows_text.cmake
  DEPENDS ${guide_source} ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_LIST_DIR}/windows_text.cmake
  COMMENT "Writing the guide and the licence as Windows text")
add_custom_target(package_texts ALL DEPENDS ${package_texts}/README.txt ${package_texts}/LICENSE.txt)

install(TARGETS zelvik region_capture RUNTIME DESTINATION .)
install(FILES ${package_texts}/README.txt ${package_texts}/LICENSE.txt DESTINATION .)

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(package_system win64)
else()
  set(package_system win32)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME zelvik)
set(CPACK_PACKAGE_VENDOR Zelvik)
set(CPACK_PACKAGE_FILE_NAME zelvik-${PROJECT_VERSION}-${package_system})
# Opened in Explorer, the ZIP shows the programs at once, not one folder.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_checksums.cmake)
include(CPack)
