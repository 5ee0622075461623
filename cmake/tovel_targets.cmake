# tovel_add_tests(<name> [GUI] SOURCES <files...> LIBS <targets...>)
# One GoogleTest program per folder, run by CTest with Qt on the offscreen platform. GUI gives the program
# the testkit's main, which makes the application object that windows, fonts and painting need.
function(tovel_add_tests name)
    if(NOT TOVEL_TESTS)
        return()
    endif()
    cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
    if(T_GUI)
        set(main testkit_gui_main)
    else()
        set(main GTest::gtest_main)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} testkit_base GTest::gtest GTest::gmock ${main})
    # GoogleTest settles how a type prints once for the whole program: every source sees the same printers.
    target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/testkit/printers.h)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=0"
        TIMEOUT 600)
endfunction()
