# The target `content` lays out what the game reads at run time in <output>/content, beside <output>/bin.
# Tools that make content of their own write into VANTOREL_CONTENT_DIR and add themselves as its dependencies.

set(VANTOREL_CONTENT_DIR ${VANTOREL_OUTPUT_DIR}/content)

add_custom_target(content ALL
    COMMAND ${CMAKE_SOURCE_DIR}/tools/build-content.sh ${CMAKE_SOURCE_DIR}/content ${VANTOREL_CONTENT_DIR}
    COMMENT "Laying out the content"
    VERBATIM)
