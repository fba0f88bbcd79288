# `cmake --install` lays the game out as Linux expects it, and CPack packs that into a .deb:
#   bin/gigsmith                                       the program
#   share/gigsmith/assets/                             scenes, art, texts, the built sounds and icons
#   share/applications/io.gigsmith.Gigsmith.desktop    the launcher
#   share/icons/hicolor/scalable/apps/io.gigsmith.Gigsmith.svg, and 48x48 to 256x256 PNGs of it
#   share/metainfo/io.gigsmith.Gigsmith.metainfo.xml   the software centre's description
#   share/doc/gigsmith/copyright, changelog.gz         who made what (Twemoji: CC-BY 4.0); releases
#   share/man/man6/gigsmith.6.gz                       the manual page
# The installed program finds its assets from its own place (bin/../share/gigsmith/assets).
include(GNUInstallDirs)
# Folders are world-readable whatever the umask of the one who installs or packs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)

set(GIGSMITH_APP_ID io.gigsmith.Gigsmith)
set(GIGSMITH_INSTALL_ASSETS ${CMAKE_INSTALL_DATADIR}/gigsmith/assets)

install(TARGETS gigsmith RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The authored assets; the sound sources stay behind (the built sounds go instead).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${GIGSMITH_INSTALL_ASSETS}
        PATTERN "audio" EXCLUDE)
# What the build makes: the music and effects, and the Twemoji set (a link in the build tree,
# copied whole here).
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/music ${PROJECT_BINARY_DIR}/assets/sfx
        DESTINATION ${GIGSMITH_INSTALL_ASSETS} OPTIONAL)
install(DIRECTORY ${PROJECT_BINARY_DIR}/npm/node_modules/@twemoji/svg/
        DESTINATION ${GIGSMITH_INSTALL_ASSETS}/icons/twemoji OPTIONAL
        FILES_MATCHING PATTERN "*.svg")

set(linux_dir ${PROJECT_SOURCE_DIR}/packaging/linux)
install(FILES ${linux_dir}/${GIGSMITH_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${linux_dir}/${GIGSMITH_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The raster sizes of the icon, drawn from the SVG at build time (packaging/linux/icon_png.cpp).
add_executable(gigsmith_icon_png ${linux_dir}/icon_png.cpp)
target_link_libraries(gigsmith_icon_png PRIVATE PkgConfig::SDL2)
gigsmith_warnings(gigsmith_icon_png)
set(icon_pngs "")
foreach(size 48 64 128 256)
  set(png_dir ${PROJECT_BINARY_DIR}/packaging/icons/${size}x${size})
  add_custom_command(OUTPUT ${png_dir}/${GIGSMITH_APP_ID}.png
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
                     COMMAND gigsmith_icon_png ${linux_dir}/${GIGSMITH_APP_ID}.svg ${size} ${png_dir}/${GIGSMITH_APP_ID}.png
                     DEPENDS gigsmith_icon_png ${linux_dir}/${GIGSMITH_APP_ID}.svg
                     COMMENT "Drawing the launcher icon at ${size}x${size}")
  list(APPEND icon_pngs ${png_dir}/${GIGSMITH_APP_ID}.png)
  install(FILES ${png_dir}/${GIGSMITH_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(gigsmith_launcher_icons ALL DEPENDS ${icon_pngs})
add_dependencies(gigsmith gigsmith_launcher_icons)
install(FILES ${linux_dir}/${GIGSMITH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${linux_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gigsmith)
# The changelog and the manual page go compressed, as Debian keeps them (gzip -n: no time stamp,
# so their bytes depend on the sources only).
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
foreach(page changelog gigsmith.6)
  execute_process(COMMAND gzip -9nc ${linux_dir}/${page} OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/${page}.gz
                  COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${linux_dir}/${page})
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gigsmith)
install(FILES ${PROJECT_BINARY_DIR}/packaging/gigsmith.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${linux_dir}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME gigsmith)

# cpack -G DEB (from the build folder) makes gigsmith_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME gigsmith)
set(CPACK_PACKAGE_VENDOR "Gigsmith team")
set(CPACK_PACKAGE_CONTACT "Gigsmith team <team@gigsmith.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Live as a self-employed software developer")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-player life-and-career simulation. Take contracts, study, research,
ship your own app or game, hire a team, buy shares and businesses, tune your
computer, and keep your five needs from running out.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The package holds the program without its debugging sections (the build keeps them).
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Found at run time, not linked: the fonts, the interface glyphs and SDL's mixer (opened with
# the sound, after the first frame). The libraries the program links (SDL2 and its image and
# font parts, pugixml, the C++ runtime) are added at pack time from dpkg-shlibdeps by
# packaging/cpack_options.cmake. The music and effects are Ogg Vorbis files made at build time,
# so no soundfont is needed to play them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, bootstrap-icons, libsdl2-mixer-2.0-0")
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/GigsmithCPackOptions.cmake
     INPUT ${PROJECT_SOURCE_DIR}/packaging/cpack_options.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/GigsmithCPackOptions.cmake)
include(CPack)
