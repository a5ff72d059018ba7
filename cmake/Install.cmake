# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it.
# The program finds its data from its own folder (bin/ to share/lapyard/), so the prefix can
# be chosen at install time and the installed tree moved as a whole.

install(TARGETS lapyard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${LAPYARD_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lapyard)
install(FILES ${CMAKE_SOURCE_DIR}/dist/lapyard.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Drawn by tools/spritegen from the same shapes as the game's sprites.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/dist/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
configure_file(${CMAKE_SOURCE_DIR}/dist/lapyard.metainfo.xml.in ${CMAKE_BINARY_DIR}/lapyard.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/lapyard.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lapyard)
set(CPACK_PACKAGE_VENDOR "Lapyard developers")
set(LAPYARD_PACKAGE_CONTACT "Lapyard developers <lapyard@localhost>" CACHE STRING
  "The package's maintainer, as Debian writes it: name <address>")
set(CPACK_PACKAGE_CONTACT "${LAPYARD_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle game about running a car station")
set(CPACK_PACKAGE_DESCRIPTION "Customers walk in and queue, each wave of cars takes one customer a car round
the circuit, every lap pays gold, and gold buys faster cars, better prices,
refits and new worlds. The station keeps earning while you are away.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lapyard)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links, as dpkg-shlibdeps reads them from the binary; then what it
# opens by name or by path: the GL library epoxy loads, and the fonts data/fonts.json names
# (without the CJK and Thai ones only those languages fall back to block letters).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core, plplot-driver-cairo")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, fonts-noto-cjk, fonts-thai-tlwg")
include(CPack)
