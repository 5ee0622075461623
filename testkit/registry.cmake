# The class-registry helper of the testkit (registry.h).
target_sources(testkit PRIVATE ${CMAKE_CURRENT_LIST_DIR}/registry.cpp)
target_link_libraries(testkit PUBLIC com)
