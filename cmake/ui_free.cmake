# tovel_ui_free(<targets...>): libraries that must run without a screen (calculation code, file writers,
# record codecs, the schema). A test checks that none of them loads Qt Widgets or Qt Gui, directly or
# through what it links.
function(tovel_ui_free)
    set_property(GLOBAL APPEND PROPERTY TOVEL_UI_FREE_TARGETS ${ARGN})
endfunction()

# Called once every folder has declared its targets.
function(tovel_add_ui_free_test)
    if(NOT TOVEL_TESTS)
        return()
    endif()
    get_property(targets GLOBAL PROPERTY TOVEL_UI_FREE_TARGETS)
    set(files)
    foreach(target IN LISTS targets)
        list(APPEND files $<TARGET_FILE:${target}>)
    endforeach()
    add_test(NAME ui_free_libraries COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-ui-free ${files})
endfunction()
