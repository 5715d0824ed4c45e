# QML modules: a folder's library together with its .qml files, built into the program.

# Every module of the project. Linking it makes their imports and views available.
add_library(qml-modules INTERFACE)

set(VANTOREL_QML_DIR ${CMAKE_BINARY_DIR}/qml)
find_program(VANTOREL_QMLLINT qmllint HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} NO_DEFAULT_PATH REQUIRED)

# vantorel_qml_module(<name> URI Vantorel.<Name> [USES <target>...])
# Classes marked QML_ELEMENT and all .qml files, also in folders below, become the module's types; a file imports
# its own module to see them. The test qmllint.<name> fails on any finding.
function(vantorel_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "USES")
    vantorel_library(${target} PCH Quick USES Qt6::Quick ${arg_USES})

    # The generated registration includes headers by their bare names.
    vantorel_folder_files(headers h)
    foreach(header IN LISTS headers)
        cmake_path(GET header PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    vantorel_folder_files(files qml)
    foreach(file IN LISTS files)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        set(compile_at_run_time NO_CACHEGEN)
    endif()
    set(imports QtQuick Vantorel.Ui)
    list(REMOVE_ITEM imports ${arg_URI})
    string(REPLACE "." "/" path ${arg_URI})
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml DEPENDENCIES ${imports}
        OUTPUT_DIRECTORY ${VANTOREL_QML_DIR}/${path} PLUGIN_TARGET ${target}-plugin NO_LINT ${compile_at_run_time}
        QML_FILES ${files})
    target_link_libraries(qml-modules INTERFACE ${target} ${target}-plugin)

    # In Qt 6.4 the type check refuses sound code (Qt.size for a sourceSize, Qt.callLater), and the other is about speed.
    if(files)
        add_test(NAME qmllint.${target} WORKING_DIRECTORY ${VANTOREL_QML_DIR}/${path}
            COMMAND ${VANTOREL_QMLLINT} -I ${VANTOREL_QML_DIR} --type disable --deferred-property-id disable ${files})
    endif()
endfunction()
