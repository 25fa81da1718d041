# The browser edition's files around the program (the target NAME): the page
# at the disc's root with its script, style, movie stage and first frame
# (northwise-first-frame) written in, and
# in its files folder (NORTHWISE_PROGRAM_DIR) the pictures as they are (both
# sets), the pointer, the icon, and the movie with its player
# (movie_files.cmake).
function(northwise_web_page_files name)
  set(web ${PROJECT_SOURCE_DIR}/host/web)
  get_filename_component(files_folder ${NORTHWISE_PROGRAM_DIR} NAME)
  set(page ${NORTHWISE_DISC_ROOT}/Northwise.html)
  set(first_frame ${CMAKE_CURRENT_BINARY_DIR}/first_frame.html)
  add_custom_command(OUTPUT ${page}
    COMMAND node $<TARGET_FILE:northwise-first-frame> ${files_folder} > ${first_frame}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${web}/Northwise.html.in -DFIRST_FRAME=${first_frame} -DOUTPUT=${page}
      -DSTYLE=${web}/page.css -DSCRIPT=${web}/page.js -DMOVIE_STAGE=${web}/movie_stage.js
      -Dfiles_folder=${files_folder} -P ${web}/fill_page.cmake
    DEPENDS northwise-first-frame ${web}/Northwise.html.in ${web}/fill_page.cmake
      ${web}/page.css ${web}/page.js ${web}/movie_stage.js
    COMMENT "Writing the page with its style, its scripts and its first frame"
    VERBATIM)

  file(GLOB pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.jpg ${PROJECT_SOURCE_DIR}/assets/*.cur)
  add_custom_target(${name}-page ALL DEPENDS ${page})
  set(copies ${PROJECT_SOURCE_DIR}/assets/northwise.ico northwise.ico)
  foreach(picture ${pictures})
    get_filename_component(file_name ${picture} NAME)
    list(APPEND copies ${picture} assets/${file_name})
  endforeach()
  include(${PROJECT_SOURCE_DIR}/host/copy_pairs.cmake)
  northwise_copy_pairs(${name} ${NORTHWISE_PROGRAM_DIR} PAIRS ${copies})

  include(${web}/movie_files.cmake)
  northwise_web_movie_files(${name}-movie ${NORTHWISE_PROGRAM_DIR})
endfunction()
