# Precompiled headers. Most of a translation unit's compile time goes into parsing Qt, QCoro, the
# standard library and GoogleTest again and again; four small donor targets parse each group once
# and every target of our own reuses the matching one (zarno_target_settings picks it from the
# target's direct links). GCC only: clang refuses a precompiled header made with other macros, and
# the fuzz build (clang) compiles a few units of the core with flags of their own.
option(ZARNO_PRECOMPILE_HEADERS "Precompile the Qt, QCoro, standard library and GoogleTest headers (GCC)" ON)

set(ZARNO_PCH_CORE_HEADERS
    <algorithm> <array> <functional> <memory> <optional> <string_view> <utility> <vector>
    <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QList>
    <QLoggingCategory> <QObject> <QPointer> <QRegularExpression> <QSet> <QString> <QStringList> <QUrl>
    <QVariant> <QAbstractListModel> <QCoroTask>)
set(ZARNO_PCH_GUI_HEADERS
    <QGuiApplication> <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow> <QtQml/qqmlprivate.h>)
set(ZARNO_PCH_TEST_HEADERS <gtest/gtest.h>)

# The donor of one group: an empty unit with the settings every target of ours has and no more
# than the macros of the libraries the group's users all link (GCC refuses a precompiled header
# made with a macro that the unit lacks).
function(_zarno_pch_donor kind)
    set(donor zarno_pch_${kind})
    if(TARGET ${donor})
        return()
    endif()
    set(source "${CMAKE_BINARY_DIR}/zarno_pch_${kind}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// Only the precompiled header of this target is used.\n")
    add_library(${donor} OBJECT "${source}")
    set_target_properties(${donor} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    _zarno_target_flags(${donor})
    set(headers ${ZARNO_PCH_CORE_HEADERS})
    target_link_libraries(${donor} PRIVATE Qt6::Core QCoro6::Core)
    if(kind MATCHES "^gui")
        list(APPEND headers ${ZARNO_PCH_GUI_HEADERS})
        target_link_libraries(${donor} PRIVATE Qt6::Quick)
    endif()
    if(kind MATCHES "test$")
        list(APPEND headers ${ZARNO_PCH_TEST_HEADERS})
        target_link_libraries(${donor} PRIVATE GTest::gtest)
    endif()
    target_precompile_headers(${donor} PRIVATE ${headers})
endfunction()

# Reuses the precompiled header that fits what the target links: Qt Quick (directly or through the
# host or the interface) or QtCore alone, with GoogleTest for tests.
function(zarno_precompile_headers target)
    if(NOT ZARNO_PRECOMPILE_HEADERS OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    set(kind core)
    foreach(gui_link Qt6::Quick zarno_host zarno_ui zarno_window_test)
        if(gui_link IN_LIST links)
            set(kind gui)
        endif()
    endforeach()
    foreach(test_link GTest::gtest GTest::gtest_main zarno_test_main zarno_gui_test_main zarno_window_test)
        if(test_link IN_LIST links)
            string(APPEND kind _test)
            break()
        endif()
    endforeach()
    _zarno_pch_donor(${kind})
    target_precompile_headers(${target} REUSE_FROM zarno_pch_${kind})
endfunction()
