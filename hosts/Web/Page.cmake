# add_web_page(<target> <folder>)
#
# Builds the program <target> for the page, and puts it into <folder> with the page that holds it, the game's font,
# its sounds, and beside each file that gains by it a compressed copy, for a server that can send those.
function(add_web_page target folder)
    set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
    # The page starts the program itself, and fetches its code with a progress bar.
    target_link_options(${target} PRIVATE
                        -sMODULARIZE -sEXPORT_NAME=StartBosswick -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH
                        -sFILESYSTEM=0 -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sTOTAL_STACK=1048576
                        -sMALLOC=emmalloc)

    file(GLOB page CONFIGURE_DEPENDS ${here}/Page/*)
    file(GLOB sounds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/Sounds/*.ogg)
    find_file(BOSSWICK_FONT ComicNeue-Bold.woff2 PATHS /usr/share/fonts-comic-neue/woff2 NO_CMAKE_FIND_ROOT_PATH
              REQUIRED)
    find_file(BOSSWICK_ITALIC_FONT ComicNeue-BoldItalic.woff2 PATHS /usr/share/fonts-comic-neue/woff2
              NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/page.stamp)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DPAGE=${page}" "-DSOUNDS=${sounds}"
                               "-DFONTS=${BOSSWICK_FONT};${BOSSWICK_ITALIC_FONT}" -P ${here}/Pack.cmake
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                       DEPENDS ${target} ${page} ${sounds} ${here}/Pack.cmake
                       COMMENT "Putting the page together in ${folder}" VERBATIM)
    add_custom_target(${target}-page ALL DEPENDS ${stamp})
endfunction()
