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
