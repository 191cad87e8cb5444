# embed_assets(<target> <function> <folder>)
#
# Compiles the pictures, clips and sounds under <folder> into <target>, and defines
# `std::span<const Platform::Asset> <function>()`, which lists them.
function(embed_assets target function folder)
    file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${folder}
         ${folder}/Art/*.svg ${folder}/Clips/*.json ${folder}/Sounds/*.ogg)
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
#include "platform/Host/Asset.h"

#include <span>

std::span<const Platform::Asset> @function@()
{
    using namespace std::string_view_literals;
    static constexpr Platform::Asset ASSETS[] = {
@rows@    };
    return ASSETS;
}
]])
    target_sources(${target} PRIVATE ${generated}/Table.cpp)
    set_source_files_properties(${generated}/Table.cpp PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
endfunction()
