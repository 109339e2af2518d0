# tovalin_library(<folder> [FLAT] [IN <directory>] [USES <library>...])
#
# Makes one library of the sources in <folder> (with FLAT, not those in its subfolders), named after the
# folder's last part. Its headers are included by their path, as in "platform/table/table.h", and only by
# targets that link it: the library's include directory holds nothing but a link to its own folder, so an
# include that goes against the layering does not compile. <folder> lies IN the current directory, unless
# another is named. A main.cpp is left to its program.
function(tovalin_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "FLAT" "IN" "USES")
    if(NOT arg_IN)
        set(arg_IN ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(path ${arg_IN}/${folder})
    cmake_path(GET folder FILENAME name)
    cmake_path(GET folder PARENT_PATH parent)

    set(glob GLOB_RECURSE)
    if(arg_FLAT)
        set(glob GLOB)
    endif()
    file(${glob} sources CONFIGURE_DEPENDS ${path}/*.cpp ${path}/*.h ${path}/*.qrc)
    list(REMOVE_ITEM sources ${path}/main.cpp)

    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes}/${parent})
    file(RELATIVE_PATH target ${includes}/${parent} ${path})
    file(CREATE_LINK ${target} ${includes}/${folder} SYMBOLIC)

    # AUTOMOC notices a changed CMake file, but not a header that a glob has newly found.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}-sources.cmake)
    file(CONFIGURE OUTPUT ${listing} CONTENT "# ${sources}")
    include(${listing})

    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOGEN_ORIGIN_DEPENDS OFF)
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# tovalin_tests(<folder> [OWN_MAIN] [USES <library>...])
#
# Makes the test program <last part of folder>-tests of the sources in <folder>. With OWN_MAIN, its main.cpp
# replaces the one that starts the tests on Qt's offscreen screen.
function(tovalin_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_MAIN" "" "USES")
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)

    set(main testmain)
    if(arg_OWN_MAIN)
        set(main support)
    endif()
    add_executable(${name}-tests ${sources})
    set_target_properties(${name}-tests PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_link_libraries(${name}-tests PRIVATE ${main} ${arg_USES})
    gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
