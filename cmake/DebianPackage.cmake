# make package: a Debian package of everything `cmake --install` puts in place.
# Its dependencies are read from the programs' libraries by dpkg-shlibdeps, so
# they name the run-time Qt 6 and QScintilla packages, never the -dev ones.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brackwell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brackwell")
set(CPACK_PACKAGE_CONTACT "Brackwell developers <brackwell@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "script generator for the KESTO controller adapter")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Brackwell writes complete scripts in the Vantic language for the KESTO
game-controller adapter, each with a menu on the adapter's screen: rapid
fire, anti-recoil, aim assist, slide cancel, shot and movement macros, game
macros and the player's own code. The window brackwell and the command line
brackwell-cli share the same settings.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
if(BRACKWELL_HOME_PAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BRACKWELL_HOME_PAGE})
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
