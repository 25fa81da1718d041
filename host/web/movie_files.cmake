# northwise_web_movie_files(TARGET OUTPUT_DIR): the browser edition's movie
# under OUTPUT_DIR/<the movie's folder> (overview/overview_movie.h): copied
# by the target TARGET (copy_pairs.cmake), the player page (host/player/
# player_page.cmake), Ruffle's runtime as npm brings it (ruffle.js, its core
# .js/.wasm pairs) and the movie; written by TARGET-data, in data/, the
# script files that bring the .wasm builds and the movie to the page opened
# from file:// (movie_data_scripts.py).
include(${CMAKE_CURRENT_LIST_DIR}/../player/player_page.cmake)

function(northwise_web_movie_files target output_dir)
  set(player ${output_dir}/${NORTHWISE_PLAYER_DIR})
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}/player.html)
  northwise_player_page(${page})
  set(ruffle_source ${PROJECT_SOURCE_DIR}/node_modules/@ruffle-rs/ruffle)
  file(GLOB ruffle_files CONFIGURE_DEPENDS ${ruffle_source}/ruffle.js ${ruffle_source}/core.ruffle.*.js)
  file(GLOB wasm_files CONFIGURE_DEPENDS ${ruffle_source}/*.wasm)
  if(NOT wasm_files)
    message(WARNING "Ruffle is not installed (run npm ci at the top of the tree); the browser edition's movie will not play.")
  endif()
  get_filename_component(movie_name ${NORTHWISE_OVERVIEW_MOVIE} NAME)
  set(movie ${PROJECT_SOURCE_DIR}/${NORTHWISE_OVERVIEW_MOVIE})

  # Pairs of a source file and its place under the player's folder.
  set(copies ${page} player.html ${movie} ${movie_name})
  set(carried ${movie_name}=${movie})
  foreach(file ${ruffle_files} ${wasm_files})
    get_filename_component(file_name ${file} NAME)
    list(APPEND copies ${file} ruffle/${file_name})
  endforeach()
  foreach(file ${wasm_files})
    get_filename_component(file_name ${file} NAME)
    list(APPEND carried ruffle/${file_name}=${file})
  endforeach()
  include(${PROJECT_SOURCE_DIR}/host/copy_pairs.cmake)
  northwise_copy_pairs(${target} ${player} PAIRS ${copies})

  set(script ${PROJECT_SOURCE_DIR}/host/web/movie_data_scripts.py)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_command(OUTPUT ${player}/${NORTHWISE_PLAYER_DATA_INDEX}
    COMMAND ${Python3_EXECUTABLE} ${script} ${player} ${NORTHWISE_PLAYER_DATA_INDEX} ${carried}
    DEPENDS ${script} ${movie} ${wasm_files}
    COMMENT "Writing the browser edition's data scripts in ${player}" VERBATIM)
  add_custom_target(${target}-data ALL DEPENDS ${player}/${NORTHWISE_PLAYER_DATA_INDEX})
endfunction()
