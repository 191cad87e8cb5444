# add_layer(<target> <folder> [EXCEPT <regex>] [USES <targets>] [HIDES <targets>])
#
# Makes a library of the sources under <folder>, which is given from the project's root. Its headers are
# included by that same path, but only the folder itself is linked into the library's include directory: a layer
# sees the headers of the layers it USES and no others. Libraries that it HIDES are not passed on.
function(add_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCEPT" "USES;HIDES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()

    set(includes ${PROJECT_BINARY_DIR}/include/${target})
    link_into(${includes}/${folder} ${PROJECT_SOURCE_DIR}/${folder})

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${includes})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

function(link_into link original)
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${original} ${link} SYMBOLIC)
endfunction()
