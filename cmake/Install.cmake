# Installs the game as a desktop program: the program, the assets as the build lays them out, the desktop entry, the
# icons and the record that software centres show. `cmake --install build --prefix DIR` puts them under DIR.

include(GNUInstallDirs)

set(app_id org.example.PearlPier)
set(desktop_in ${PROJECT_SOURCE_DIR}/desktop)
set(icons_out ${PROJECT_BINARY_DIR}/icons)

# The window's icon, baked to the sizes of the desktop's icon theme.
file(GLOB art CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*.svg ${PROJECT_SOURCE_DIR}/tools/art/*.py)
add_custom_command(
    OUTPUT ${icons_out}/hicolor/scalable/apps/${app_id}.svg
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/art/icon.py ${PROJECT_SOURCE_DIR}/assets/art/title.svg
            app_icon app_icon_small ${app_id} ${icons_out}
    DEPENDS ${art}
    COMMENT "Baking the desktop icons")
add_custom_target(icons ALL DEPENDS ${icons_out}/hicolor/scalable/apps/${app_id}.svg)

# The program finds its assets beside it in the build, and by this path from its own folder once installed.
set(installed_assets ${CMAKE_INSTALL_DATADIR}/pearl-pier)
cmake_path(ABSOLUTE_PATH installed_assets BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE assets_full)
file(RELATIVE_PATH assets_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${assets_full})
set_property(SOURCE src/platform/asset_dir.cpp APPEND PROPERTY COMPILE_DEFINITIONS
                                                               PIER_INSTALLED_ASSETS="${assets_from_program}")

install(TARGETS pearl-pier RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${installed_assets} PATTERN digests.json EXCLUDE)
install(CODE "set(pier_entry [[${desktop_in}/${app_id}.desktop]])
              set(pier_bindir [[${CMAKE_INSTALL_BINDIR}]])
              set(pier_applications [[${CMAKE_INSTALL_DATADIR}/applications]])")
install(SCRIPT cmake/DesktopEntry.cmake)
install(FILES ${desktop_in}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icons_out}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
