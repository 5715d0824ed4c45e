# One target a folder. A folder's CMakeLists.txt names the target and what it may use; its sources are found here.

# Adds every folder directly below `parent` that has a CMakeLists.txt.
function(vantorel_add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The files of this folder and below with the given endings, less the folders that have a target of their own.
function(vantorel_folder_files result)
    list(TRANSFORM ARGN PREPEND "*.")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    file(GLOB nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER files EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Compiles cmake/pch/<header>.h once, as the target pch-<header>.
function(vantorel_precompiled_header header)
    set(source ${CMAKE_BINARY_DIR}/pch/${header}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(pch-${header} OBJECT ${source})
    target_link_libraries(pch-${header} PUBLIC ${ARGN})
    target_precompile_headers(pch-${header} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${header}.h)
endfunction()

vantorel_precompiled_header(Base Qt6::Core nlohmann_json::nlohmann_json)
vantorel_precompiled_header(Quick Qt6::Quick nlohmann_json::nlohmann_json)

# Lets a target include its own folder as "services/player/X.h". Each folder is reached through a link of its own, so
# a header is found only by the targets whose link line leads to it: that is what keeps the layers apart.
function(vantorel_publish_headers target)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^(src|tests|tools)/" "" folder ${folder})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    set(link ${root}/${folder})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

function(vantorel_configure_target target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH" "USES;SOURCES;EXCLUDE")
    if(NOT arg_PCH)
        set(arg_PCH Base)
    endif()
    if(NOT arg_SOURCES)
        vantorel_folder_files(arg_SOURCES cpp h)
        list(REMOVE_ITEM arg_SOURCES "" ${arg_EXCLUDE})
    endif()
    target_sources(${target} PRIVATE ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC Qt6::Core ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM pch-${arg_PCH})
    # Moc reads only the target's own headers, none that another target makes, so it need not wait for the targets
    # below; waiting would build the layers one after another after every edit.
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # AUTOMOC watches only the files it has seen, and would miss a header that the glob has newly found.
    if(NOT "${arg_SOURCES}" STREQUAL "${VANTOREL_SOURCES_${target}}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(VANTOREL_SOURCES_${target} "${arg_SOURCES}" CACHE INTERNAL "")
    endif()
    vantorel_publish_headers(${target})
endfunction()

# vantorel_library(<name> [PCH Base|Quick|Tests] [USES <target>...] [EXCLUDE <file>...] [SOURCES <file>...])
function(vantorel_library target)
    add_library(${target} STATIC)
    vantorel_configure_target(${target} ${ARGN})
endfunction()

# A program in bin/. Takes the options of vantorel_library.
function(vantorel_program target)
    add_executable(${target})
    vantorel_configure_target(${target} ${ARGN})
endfunction()

# The test program <name>-tests, run by ctest in SHARDS processes side by side (one by default).
function(vantorel_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS" "USES")
    if(NOT arg_SHARDS)
        set(arg_SHARDS 1)
    endif()
    vantorel_program(${name}-tests PCH Tests USES test-support ${arg_USES})
    target_compile_definitions(${name}-tests PRIVATE TEST_FOLDER="${CMAKE_CURRENT_SOURCE_DIR}")
    foreach(shard RANGE 1 ${arg_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}.${shard} COMMAND ${name}-tests --gtest_brief=1)
        set_tests_properties(${name}.${shard} PROPERTIES
            TIMEOUT 900 ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()
