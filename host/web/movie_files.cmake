# northwise_web_movie_files(TARGET OUTPUT_DIR): the overview's movie, its
# player page and Ruffle's runtime under OUTPUT_DIR/<the movie's folder>
# (overview/overview_movie.h), copied by the target TARGET.
function(northwise_web_movie_files target output_dir)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/web-player/player.html)
  configure_file(${PROJECT_SOURCE_DIR}/host/qt/player/player.html ${page} @ONLY)
  set(ruffle_source ${PROJECT_SOURCE_DIR}/node_modules/@ruffle-rs/ruffle)
  file(GLOB ruffle_files CONFIGURE_DEPENDS ${ruffle_source}/ruffle.js ${ruffle_source}/core.ruffle.*.js ${ruffle_source}/*.wasm)
  set(copies ${page} ${NORTHWISE_PLAYER_DIR}/player.html
    ${PROJECT_SOURCE_DIR}/${NORTHWISE_OVERVIEW_MOVIE} ${NORTHWISE_OVERVIEW_MOVIE})
  foreach(file ${ruffle_files})
    get_filename_component(file_name ${file} NAME)
    list(APPEND copies ${file} ${NORTHWISE_PLAYER_DIR}/ruffle/${file_name})
  endforeach()
  include(${PROJECT_SOURCE_DIR}/host/copy_pairs.cmake)
  northwise_copy_pairs(${target} ${output_dir} ${copies})
endfunction()
