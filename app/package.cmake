# The Debian package: `cpack -G DEB` in the build folder. Its dependencies
# come from the shipped binaries, plus the opener every link goes through.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME northwise)
set(CPACK_PACKAGE_VENDOR Northwise)
set(CPACK_PACKAGE_CONTACT "Northwise <info@northwise.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "start-up menu of the Northwise disc")
set(CPACK_PACKAGE_DESCRIPTION "The menu of the Northwise distribution disc: one window with five pages
of presentations, the resource kit, contacts, production credits and an
enlarged process flowchart. It opens documents, web pages and mail links
with the desktop's programs, plays the overview movie and prints its
window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# cpack reads this when it runs: it stops, naming the packages, where the
# tools that compute the dependencies are missing.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_tools_check.cmake)

include(CPack)
