# tovel_loader_order(<program>)
# The dynamic loader looks every symbol up along the program's libraries in the order the program names them,
# its own first. Most of the symbols of everything a start loads (the system's libraries among them, some of
# which bind all theirs at load) are defined in Qt, the C and C++ runtimes, ICU, D-Bus and SQLite: the program
# names those first, so each search ends there instead of passing the system's own libraries behind our own.
find_package(Qt6 REQUIRED COMPONENTS DBus)
# The C library by its file: its development name is a linker script, which the linker reads after the rest.
find_library(TOVEL_C_LIBRARY NAMES libc.so.6)
find_library(TOVEL_ICUUC_LIBRARY NAMES icuuc)
find_library(TOVEL_DBUS_LIBRARY NAMES dbus-1 libdbus-1.so.3)
mark_as_advanced(TOVEL_C_LIBRARY TOVEL_ICUUC_LIBRARY TOVEL_DBUS_LIBRARY)

function(tovel_loader_order target)
    set(first $<TARGET_FILE:Qt6::Core> -lstdc++ $<TARGET_FILE:Qt6::Gui> ${TOVEL_C_LIBRARY}
              $<TARGET_FILE:SQLite::SQLite3> $<TARGET_FILE:Qt6::Widgets> ${TOVEL_ICUUC_LIBRARY}
              ${TOVEL_DBUS_LIBRARY} $<TARGET_FILE:Qt6::DBus>)
    # A library not found here is only left out of the order.
    list(FILTER first EXCLUDE REGEX "-NOTFOUND$")
    # Named ahead of the program's objects, kept even where the linker would drop a library it sees no use of.
    target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed" ${first} "LINKER:--pop-state")
endfunction()
