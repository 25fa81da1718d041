# The player's files beside the program, for the Linux and Windows editions:
# the page (player_page.cmake), Ruffle's
# runtime (ruffle.js and its core .js/.wasm pairs; the source maps stay
# behind) and the movie, and for the Windows edition, whose page plays in
# the desktop's browser, the program's icon for its tab; copied into the
# program's folder by the target NAME and installed the same way.
include(${CMAKE_CURRENT_LIST_DIR}/player_page.cmake)

function(northwise_player_files name)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/player.html)
  northwise_player_page(${page})
  set(player_dir ${NORTHWISE_PLAYER_DIR})
  set(ruffle_source ${PROJECT_SOURCE_DIR}/node_modules/@ruffle-rs/ruffle)
  file(GLOB ruffle_files CONFIGURE_DEPENDS ${ruffle_source}/ruffle.js ${ruffle_source}/core.ruffle.*.js ${ruffle_source}/*.wasm)
  if(NOT ruffle_files)
    message(WARNING "Ruffle is not installed (run npm ci at the top of the tree); the movie player will stay blank.")
  endif()

  # Pairs of a source file and its place relative to the program's folder.
  set(copies
    ${page} ${player_dir}/player.html
    ${PROJECT_SOURCE_DIR}/${NORTHWISE_OVERVIEW_MOVIE} ${NORTHWISE_OVERVIEW_MOVIE}
  )
  if(WIN32)
    list(APPEND copies ${PROJECT_SOURCE_DIR}/assets/northwise.ico ${player_dir}/northwise.ico)
  endif()
  foreach(file ${ruffle_files})
    get_filename_component(file_name ${file} NAME)
    list(APPEND copies ${file} ${player_dir}/ruffle/${file_name})
  endforeach()

  include(${PROJECT_SOURCE_DIR}/host/copy_pairs.cmake)
  northwise_copy_pairs(${name} ${NORTHWISE_PROGRAM_DIR} INSTALL_TO ${NORTHWISE_INSTALL_DIR} PAIRS ${copies})
endfunction()
