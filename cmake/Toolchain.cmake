# Language level, warnings, the compiler cache and the linker.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# A layer's objects need the headers of the layers below, never their archives, so all layers compile side by side.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# One -fPIC for libraries and programs alike lets them all share a precompiled header.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC -pthread)
add_link_options(-pthread -fuse-ld=mold)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wno-restrict -fno-semantic-interposition)
else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# What a preset adds to the game's own code. Build tools such as the pack's stay optimised and uninstrumented.
set(OBLIN_FLAGS "" CACHE STRING "Optimisation and instrumentation flags of the client, the sandbox and the tests")
set(OBLIN_LINK_FLAGS "" CACHE STRING "Link flags that go with OBLIN_FLAGS")
separate_arguments(compile_flags UNIX_COMMAND "${OBLIN_FLAGS}")
separate_arguments(link_flags UNIX_COMMAND "${OBLIN_LINK_FLAGS}")
add_library(oblin_flags INTERFACE)
target_compile_options(oblin_flags INTERFACE ${compile_flags})
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND OBLIN_FLAGS MATCHES "-O2")
    # g++ 12 raises these falsely inside std::string once it inlines. The sanitize preset finds the real ones.
    target_compile_options(oblin_flags INTERFACE -Wno-array-bounds -Wno-maybe-uninitialized -Wno-stringop-overread
        -Wno-stringop-overflow)
endif()
target_link_options(oblin_flags INTERFACE ${link_flags})
