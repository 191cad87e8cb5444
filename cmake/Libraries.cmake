# The header-only libraries, through a folder of links: the web build must not see the system's other headers.
add_library(portable_libraries INTERFACE)
foreach(header nlohmann/json.hpp rapidxml/rapidxml.hpp fmt/format.h fast_float/fast_float.h utf8cpp/utf8.h)
    cmake_path(GET header PARENT_PATH library)
    find_path(${library}_ROOT ${header} PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    link_into(${PROJECT_BINARY_DIR}/libraries/${library} ${${library}_ROOT}/${library})
endforeach()
target_include_directories(portable_libraries SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/libraries)
target_compile_definitions(portable_libraries INTERFACE FMT_HEADER_ONLY)

if(NOT EMSCRIPTEN)
    find_package(PkgConfig REQUIRED)
    find_package(CLI11 REQUIRED)
    pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET cairo librsvg-2.0 pangocairo gdk-pixbuf-2.0)
    pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
    pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
    pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
    pkg_check_modules(Httpd REQUIRED IMPORTED_TARGET libmicrohttpd)
    pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)

    # Playing does not need these. Without them there are no tests to run, which fails ./check.
    find_package(GTest QUIET)
    find_package(benchmark QUIET)
endif()
