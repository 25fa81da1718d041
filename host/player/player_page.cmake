# The player page (host/player/player.html) as every edition carries it, its
# lettering, measures and notices filled in from the headers that hold them
# (assets/house_colours.h is read at the top), so that the stage says and
# shows the same in every edition.

# Where the browser edition's data scripts list the files they carry,
# relative to the page.
set(NORTHWISE_PLAYER_DATA_INDEX data/index.js)

# northwise_header_constants(HEADER PATTERN PREFIX): for each line of HEADER that
# PATTERN matches whole, its first group names PREFIX_<name> and its second
# gives the value.
function(northwise_header_constants header pattern prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} lines ENCODING UTF-8 REGEX "${pattern}")
  foreach(line ${lines})
    string(REGEX REPLACE "${pattern}" "\\1" name "${line}")
    string(REGEX REPLACE "${pattern}" "\\2" value "${line}")
    set(${prefix}_${name} "${value}" PARENT_SCOPE)
  endforeach()
endfunction()

# northwise_player_page(OUTPUT): writes the filled-in page to OUTPUT.
function(northwise_player_page output)
  set(notices ${PROJECT_SOURCE_DIR}/host/movie_notice_words.h)
  set(look ${PROJECT_SOURCE_DIR}/host/movie_stage_look.h)
  northwise_header_constants(${notices} "^ *{MovieNotice::([A-Za-z]+), \"([^\"]*)\"},$" NORTHWISE_NOTICE)
  northwise_header_constants(${look} "^inline constexpr [a-z:_]+ k([A-Za-z]+) = \"?([^\";]*)\"?;$" NORTHWISE_STAGE)
  foreach(needed NOTICE_CannotPlay NOTICE_Closed STAGE_LoadingLine STAGE_LoadingFromDiscLine STAGE_LetteringSize
          STAGE_BarWidth STAGE_BarHeight STAGE_BarGap)
    # The page holds them in script strings and in its markup as they are.
    if(NOT DEFINED NORTHWISE_${needed} OR NORTHWISE_${needed} MATCHES "[\\<>&]")
      message(FATAL_ERROR "host/player/player_page.cmake: no ${needed} fit for the player page in ${notices} or ${look}")
    endif()
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/host/player/player.html ${output} @ONLY)
endfunction()
