# embed_files(<target> <function> <folder> HEADER <header> TYPE <type> PATTERNS <patterns> [LISTED <patterns>])
#
# Compiles the files under <folder> that match into <target>, and defines `std::span<const <type>> <function>()`,
# which lists them. <type> is declared in <header>, and is made of two string views: a path and the bytes. Files that
# match LISTED are listed with no bytes, for a host that fetches them by their path.
function(embed_files target function folder)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "HEADER;TYPE" "PATTERNS;LISTED")
    list(TRANSFORM arg_PATTERNS PREPEND ${folder}/)
    file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${folder} ${arg_PATTERNS})
    if(arg_LISTED)
        list(TRANSFORM arg_LISTED PREPEND ${folder}/)
        file(GLOB_RECURSE listed CONFIGURE_DEPENDS RELATIVE ${folder} ${arg_LISTED})
        foreach(path ${listed})
            string(APPEND rows "        {\"${path}\", \"\"sv},\n")
        endforeach()
    endif()
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${function})
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/FileToLiteral.cmake)

    foreach(path ${paths})
        set(literal ${generated}/${path}.inc)
        add_custom_command(OUTPUT ${literal}
                           COMMAND ${CMAKE_COMMAND} -DFROM=${folder}/${path} -DTO=${literal} -P ${script}
                           DEPENDS ${folder}/${path} ${script}
                           COMMENT "Embedding ${path}" VERBATIM)
        target_sources(${target} PRIVATE ${literal})
        string(APPEND rows "        {\"${path}\",\n#include \"${path}.inc\"\n        },\n")
    endforeach()

    file(CONFIGURE OUTPUT ${generated}/Table.cpp @ONLY CONTENT [[
#include "@arg_HEADER@"

#include <span>

std::span<const @arg_TYPE@> @function@()
{
    using namespace std::string_view_literals;
    static constexpr @arg_TYPE@ FILES[] = {
@rows@    };
    return FILES;
}
]])
    target_sources(${target} PRIVATE ${generated}/Table.cpp)
    set_source_files_properties(${generated}/Table.cpp PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
endfunction()
