# Read by cpack as it starts (CPACK_PROJECT_CONFIG_FILE): without
# dpkg-shlibdeps and file, a Debian package would quietly depend on
# xdg-utils alone, so it stops and names what to install.
if(CPACK_GENERATOR STREQUAL "DEB")
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../tools/install_packages.sh --check deb
    RESULT_VARIABLE missing ERROR_VARIABLE said)
  if(missing)
    message(FATAL_ERROR "${said}")
  endif()
endif()
