# The word-picture tests read the fonts that the build copies into its font folder,
# and the renderer's internal header.
target_compile_definitions(quiz_tests PRIVATE FONT_DIR="${PROJECT_BINARY_DIR}/font")
add_dependencies(quiz_tests word_fonts)
target_include_directories(quiz_tests PRIVATE ${PROJECT_SOURCE_DIR}/app/quiz)
# The word pictures the handler's tests draw are kept as PNGs beside the test program.
target_compile_definitions(quiz_tests PRIVATE ARTIFACT_DIR="$<TARGET_FILE_DIR:quiz_tests>/artifacts")
