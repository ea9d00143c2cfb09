# The program that loads liboblin.so into a Java machine, beside a small host written in Java.
find_package(Java REQUIRED QUIET COMPONENTS Development)
include(UseJava)
file(GLOB java_sources CONFIGURE_DEPENDS host/java/*.java)
add_jar(java_host ${java_sources})
target_link_libraries(${program} PRIVATE engine_harness JNI::JVM)
target_compile_definitions(${program} PRIVATE OBLIN_JAVA_HOST="$<TARGET_PROPERTY:java_host,JAR_FILE>")
add_dependencies(${program} java_host oblin_shared pack)
