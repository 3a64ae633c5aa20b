# The library headers that nearly every source needs are compiled once, by this target, and reused by all others.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PRIVATE glm::glm fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <typeindex> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every .cpp file below a folder, except a program's main.cpp and those in folders of their own programs.
function(mossgrove_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(other ${ARGN})
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${other}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# mossgrove_library(<name> [FOLDER <folder>] [EXCEPT <folder>...] [USES <target>...]): a static library of one folder,
# without the folders below it that are named.
function(mossgrove_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" FOLDER "EXCEPT;USES")
    if(NOT arg_FOLDER)
        set(arg_FOLDER ${name})
    endif()
    mossgrove_sources(sources ${arg_FOLDER} ${arg_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# mossgrove_program(<name> <folder> <target>...): the folder's main.cpp linked with those targets.
function(mossgrove_program name folder)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE CLI11::CLI11 ${ARGN})
endfunction()

# mossgrove_http_server(<target> <source>): lets one source of the target use the HTTP server library. The library's
# macros would keep the precompiled header from being shared, so only that source gets them.
function(mossgrove_http_server target source)
    target_link_libraries(${target} PRIVATE ${HttpServer_LINK_LIBRARIES})
    set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS "${HttpServer_CFLAGS}" SKIP_PRECOMPILE_HEADERS ON)
endfunction()
