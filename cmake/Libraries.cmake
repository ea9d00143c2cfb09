# The system's libraries, each as the target PkgConfig::<name>. Their packages are listed in tools/packages.txt.
find_package(PkgConfig REQUIRED)
foreach(library sdl2 SDL2_image SDL2_mixer freetype2 glesv2 sqlite3 libcurl zlib minizip tinyxml2 libbson-1.0 nettle fmt)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
    # Feature macros that their dependencies ask for would invalidate the precompiled header.
    set_target_properties(PkgConfig::${library} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endforeach()
find_package(JNI REQUIRED QUIET COMPONENTS JVM)
