# How a folder becomes a target. Sources are found by pattern, so adding a file needs no edit here.

# oblin_precompiled(<name> <headers>...): a precompiled header that many targets reuse.
function(oblin_precompiled name)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE oblin_flags)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(OBLIN_COMMON_HEADERS <algorithm> <array> <atomic> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/core.h>)
oblin_precompiled(oblin_pch ${OBLIN_COMMON_HEADERS})

# oblin_layer(<folder> [USES <layers>...] [LIBRARIES <system libraries>...]): the library oblin_<folder>.
function(oblin_layer folder)
    cmake_parse_arguments(layer "" "" "USES;LIBRARIES" ${ARGN})
    list(TRANSFORM layer_USES PREPEND oblin_)
    list(TRANSFORM layer_LIBRARIES PREPEND PkgConfig::)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(oblin_${folder} STATIC ${sources})
    target_include_directories(oblin_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(oblin_${folder} PUBLIC oblin_flags ${layer_USES} PRIVATE ${layer_LIBRARIES})
    target_precompile_headers(oblin_${folder} REUSE_FROM oblin_pch)
endfunction()
