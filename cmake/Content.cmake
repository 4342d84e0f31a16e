# The programs find "content" and "baked" beside themselves.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)

# The baker runs in every build, and itself knows what has changed.
add_custom_target(baked-content ALL)
if(TARGET dustreach-bake)
    add_custom_command(TARGET baked-content POST_BUILD
        COMMAND dustreach-bake ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/baked VERBATIM)
    add_dependencies(baked-content dustreach-bake)
endif()
foreach(program dustreach dustreach-preview dustreach-playtest dustreach-bench)
    if(TARGET ${program})
        add_dependencies(${program} baked-content)
    endif()
endforeach()
