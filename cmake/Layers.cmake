# add_layer(<target> <folder>... [EXCEPT <regex>] [USES <targets>] [HIDES <targets>])
#
# Makes a library of the sources under each <folder>, given from the project's root; a folder may also be a single
# header. Headers are included by that same path, but only the folders themselves are linked into the library's
# include directory: a layer sees the headers of the layers it USES and no others. Libraries that it HIDES are not
# passed on.
function(add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "USES;HIDES")
    set(includes ${PROJECT_BINARY_DIR}/include/${target})
    set(sources)
    foreach(folder ${arg_UNPARSED_ARGUMENTS})
        # A layer that once linked a whole folder may now link only some of what is inside it.
        string(REGEX REPLACE "/.*" "" top ${folder})
        if(NOT top STREQUAL folder AND IS_SYMLINK ${includes}/${top})
            file(REMOVE ${includes}/${top})
        endif()
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND sources ${found})
        link_into(${includes}/${folder} ${PROJECT_SOURCE_DIR}/${folder})
    endforeach()
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${includes})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

function(link_into link original)
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${original} ${link} SYMBOLIC)
endfunction()
