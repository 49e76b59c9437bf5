# Shared build rules: warnings, sanitizers, and the helpers that declare a module or its tests.

add_library(hartwood_options INTERFACE)
target_compile_options(hartwood_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
target_include_directories(hartwood_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(HARTWOOD_SANITIZE)
    target_compile_options(hartwood_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                       -fno-sanitize-recover=undefined)
    target_link_options(hartwood_options INTERFACE -fsanitize=address,undefined)
endif()

set(HARTWOOD_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/hartwood_empty.cpp)
file(WRITE ${HARTWOOD_EMPTY_SOURCE} "// nothing yet\n")

# hartwood_module(NAME DIR [DEPS ...]): a static library from every .cpp in src/DIR.
# Modules are linked whole (see hartwood_link) so that components registering themselves
# from static initialisers are never dropped by the linker.
function(hartwood_module name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    if(NOT sources)
        # A module still being written: an empty archive keeps the targets above it linking.
        set(sources ${HARTWOOD_EMPTY_SOURCE})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC hartwood_options ${ARG_DEPS})
endfunction()

# hartwood_link(TARGET MODULES...): link game modules whole into an executable.
function(hartwood_link target)
    foreach(module ${ARGN})
        # The archive is named whole on the linker line, and linked as usual for its dependencies.
        target_link_libraries(${target} PRIVATE ${module})
        target_link_options(${target} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${module}>,--no-whole-archive")
    endforeach()
endfunction()

# hartwood_tests(NAME DIR LABEL MODULES...): one GoogleTest program from every .cpp in tests/DIR.
function(hartwood_tests name dir label)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE hartwood_options hartwood_testsupport GTest::gtest_main GTest::gmock)
    hartwood_link(${name} ${ARGN})
    gtest_discover_tests(${name} PROPERTIES LABELS ${label} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                         DISCOVERY_TIMEOUT 60)
endfunction()
