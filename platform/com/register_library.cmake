# tovel_register_library(<target>)
# After each link of a class library, records its classes in the class registry of the build's program
# folder (${CMAKE_BINARY_DIR}/bin). Parallel steps are safe: registration locks the registry file.
function(tovel_register_library target)
    add_dependencies(${target} tovel-regsvr)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:tovel-regsvr> ${CMAKE_BINARY_DIR}/bin $<TARGET_FILE:${target}>
        COMMENT "Registering ${target}"
        VERBATIM)
endfunction()
