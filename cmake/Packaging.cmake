# Debian package of the planner: `cpack -G DEB` in a release tree.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME zarno-planner)
set(CPACK_PACKAGE_VENDOR "Zarno Planner developers")
set(CPACK_PACKAGE_CONTACT "Zarno Planner developers <zarno-planner@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Character build planner for City of Heroes")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION "Plans City of Heroes characters on the game data of the Homecoming servers:
archetype, powersets, powers in their build positions, enhancement slots and
set pieces. Builds move in and out as MBD files. The game data set is carried
inside the program.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A tool for players rather than a game: Debian keeps "games" for programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The QML modules and plugins the interface loads at run time, which no shared-library scan finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-templates, \
qml6-module-qtquick-window, qml6-module-qtquick-shapes, qml6-module-qtquick-dialogs, qml6-module-qtqml-workerscript, \
qml6-module-qtqml, libqt6svg6, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What Debian asks of every package: its documentation folder and a manual page for the command.
set(doc_dir "${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME}")
set(changelog_gz "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz")
set(manual_gz "${CMAKE_CURRENT_BINARY_DIR}/zarno-planner.1.gz")
add_custom_command(OUTPUT "${changelog_gz}" "${manual_gz}"
    COMMAND gzip -9 -n -c "${PROJECT_SOURCE_DIR}/packaging/changelog" > "${changelog_gz}"
    COMMAND gzip -9 -n -c "${PROJECT_SOURCE_DIR}/packaging/zarno-planner.1" > "${manual_gz}"
    DEPENDS "${PROJECT_SOURCE_DIR}/packaging/changelog" "${PROJECT_SOURCE_DIR}/packaging/zarno-planner.1"
    VERBATIM)
add_custom_target(zarno_package_docs ALL DEPENDS "${changelog_gz}" "${manual_gz}")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" "${changelog_gz}" DESTINATION "${doc_dir}")
install(FILES "${manual_gz}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

include(CPack)
