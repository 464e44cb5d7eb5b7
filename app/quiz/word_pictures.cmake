# The word pictures of the quiz engine: the bitmap, the renderer on Debian's FreeType
# and HarfBuzz, and the "imgfs:" handler, which makes its memory files from the
# toolkit's images (core library; no display is needed). Included by the quiz
# engine's CMakeLists.txt for the app_quiz target.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
add_library(quiz_wxcore INTERFACE)
target_include_directories(quiz_wxcore SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(quiz_wxcore INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(quiz_wxcore INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(quiz_wxcore INTERFACE ${wxWidgets_LIBRARIES})
target_link_libraries(app_quiz PUBLIC PkgConfig::FREETYPE PkgConfig::HARFBUZZ quiz_wxcore)

# The fonts of the word pictures, from Debian's packages, under the names the
# installation uses: build/font beside build/db, as in an installed tree.
find_file(INFLECTA_GENTIUM_FONT GentiumPlus-Regular.ttf
          PATHS /usr/share/fonts/truetype/gentiumplus NO_DEFAULT_PATH REQUIRED)
find_file(INFLECTA_EZRA_FONT SILEOT.ttf PATHS /usr/share/fonts/truetype/ezra NO_DEFAULT_PATH REQUIRED)
set(INFLECTA_FONT_DIR ${PROJECT_BINARY_DIR}/font)
add_custom_command(OUTPUT ${INFLECTA_FONT_DIR}/GentiumPlus-R.ttf ${INFLECTA_FONT_DIR}/SILEOT.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${INFLECTA_FONT_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${INFLECTA_GENTIUM_FONT} ${INFLECTA_FONT_DIR}/GentiumPlus-R.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${INFLECTA_EZRA_FONT} ${INFLECTA_FONT_DIR}/SILEOT.ttf
  DEPENDS ${INFLECTA_GENTIUM_FONT} ${INFLECTA_EZRA_FONT}
  COMMENT "Copying the word-picture fonts into ${INFLECTA_FONT_DIR}")
add_custom_target(word_fonts ALL
  DEPENDS ${INFLECTA_FONT_DIR}/GentiumPlus-R.ttf ${INFLECTA_FONT_DIR}/SILEOT.ttf)
