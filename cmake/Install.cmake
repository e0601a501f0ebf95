# `cmake --install` and the Debian package: the game, its resource tree, a desktop
# entry and its icon (scalable and PNG sizes). The installed game finds its resources
# at PREFIX/share/cubesiege/assets, relative to PREFIX/bin/cubesiege.
include(GNUInstallDirs)

set(CS_ICON_SVG "${CMAKE_SOURCE_DIR}/assets/Textures/UI/AppIcon.svg")
set(CS_ICON_SIZES 16 24 32 48 64 128 256 512)
set(CS_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(CS_ICON_PNGS "")
foreach(size ${CS_ICON_SIZES})
  list(APPEND CS_ICON_PNGS "${CS_ICON_DIR}/cubesiege-${size}.png")
endforeach()
add_custom_command(OUTPUT ${CS_ICON_PNGS}
  COMMAND cubesiege-icons "${CS_ICON_SVG}" "${CS_ICON_DIR}" ${CS_ICON_SIZES}
  DEPENDS cubesiege-icons "${CS_ICON_SVG}"
  COMMENT "Rendering the icon's PNG sizes")
add_custom_target(cs_icons ALL DEPENDS ${CS_ICON_PNGS})

install(TARGETS cubesiege cubesiege-headless RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The authoring workbooks stay in the source tree; the game reads the compiled asset.
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/cubesiege/assets"
  PATTERN "sheets" EXCLUDE)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/cubesiege.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CS_ICON_SVG}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
  RENAME cubesiege.svg)
foreach(size ${CS_ICON_SIZES})
  install(FILES "${CS_ICON_DIR}/cubesiege-${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
    RENAME cubesiege.png)
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/README.md" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# cpack -G DEB (from the build folder) makes cubesiege_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME "cubesiege")
set(CPACK_PACKAGE_VENDOR "Cube Siege")
set(CPACK_PACKAGE_CONTACT "Cube Siege developers <dev@cubesiege.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The shared libraries come from dpkg-shlibdeps; the font is found at run time
# through fontconfig, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_GENERATOR "DEB")
include(CPack)
