# How the project's libraries and programs are declared.

# Sets `variable` to the C++ files below the given folders of the current directory.
function(nexavo_sources variable)
    set(patterns "")
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns ${folder}/*.h ${folder}/*.cpp)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A precompiled header that several targets share: they name it in target_precompile_headers(REUSE_FROM).
function(nexavo_shared_header name)
    cmake_parse_arguments(arg "" "" "HEADERS;LIBRARIES" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(NEXAVO_COMMON_HEADERS <QCoreApplication> <QDateTime> <QDebug> <QHash> <QMetaProperty> <QObject> <QPointer>
    <QUrl> <QVariant> <algorithm> <chrono> <cmath> <functional> <map> <memory> <optional> <variant> <vector>)

nexavo_shared_header(nexavo_pch HEADERS ${NEXAVO_COMMON_HEADERS} LIBRARIES Qt6::Core)
nexavo_shared_header(nexavo_quick_pch
    HEADERS ${NEXAVO_COMMON_HEADERS} <QAbstractListModel> <QColor> <QQmlEngine> <QQuickItem> <QQuickWindow>
    LIBRARIES Qt6::Quick)

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# nexavo_qml_library(name URI uri FOLDERS ... [EXCLUDE regex] [IMPORTS uri ...]): a static library that is also
# a QML module. A QML file sits beside the class that it shows; in the module they all share one folder.
function(nexavo_qml_library name)
    cmake_parse_arguments(arg "" "URI;EXCLUDE" "FOLDERS;IMPORTS" ${ARGN})
    nexavo_sources(sources ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    qt_add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC Qt6::Quick)
    target_precompile_headers(${name} REUSE_FROM nexavo_quick_pch)

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    string(TOLOWER ${name}_qmltyperegistrations.cpp registration)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${registration}
        PROPERTIES INCLUDE_DIRECTORIES "${folders}" SKIP_PRECOMPILE_HEADERS ON)

    list(TRANSFORM arg_FOLDERS APPEND /*.qml OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE layouts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    foreach(layout IN LISTS layouts)
        get_filename_component(alias ${layout} NAME)
        set_source_files_properties(${layout} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${layout} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${layout} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    # Layouts only bind, so byte code serves them as well as generated C++ and builds far sooner.
    set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${name} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qml QML_FILES ${layouts}
        DEPENDENCIES QtQuick IMPORTS ${arg_IMPORTS})
    target_link_libraries(${name} INTERFACE ${name}plugin)
endfunction()
