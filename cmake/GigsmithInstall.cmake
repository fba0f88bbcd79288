# `cmake --install` lays the game out as Linux expects it, and CPack packs that into a .deb:
#   bin/gigsmith                                       the program
#   share/gigsmith/assets/                             scenes, art, texts, the built sounds and icons
#   share/applications/io.gigsmith.Gigsmith.desktop    the launcher
#   share/icons/hicolor/scalable/apps/io.gigsmith.Gigsmith.svg
#   share/metainfo/io.gigsmith.Gigsmith.metainfo.xml   the software centre's description
# The installed program finds its assets from its own place (bin/../share/gigsmith/assets).
include(GNUInstallDirs)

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
        FILES_MATCHING PATTERN "*.svg" PATTERN "LICENSE*")

set(linux_dir ${PROJECT_SOURCE_DIR}/packaging/linux)
install(FILES ${linux_dir}/${GIGSMITH_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${linux_dir}/${GIGSMITH_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${linux_dir}/${GIGSMITH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# cpack -G DEB (from the build folder) makes gigsmith_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME gigsmith)
set(CPACK_PACKAGE_VENDOR "Gigsmith team")
set(CPACK_PACKAGE_CONTACT "Gigsmith team <team@gigsmith.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Live as a self-employed software developer")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time, not linked: the fonts and the interface glyphs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, bootstrap-icons")
include(CPack)
