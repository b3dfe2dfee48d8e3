# SPDX-License-Identifier: MIT
# A demo program's Windows resources: its icon, made from packaging/icons/NAME.svg at build time
# in the sizes Windows asks for, and a version resource with the project's version. The icon
# needs rsvg-convert (librsvg2-bin) and icotool (icoutils); where they are missing, as in a build
# on Windows itself, the programs get the version resource alone.
find_program(RSVG_CONVERT rsvg-convert)
find_program(ICOTOOL icotool)
if(NOT RSVG_CONVERT OR NOT ICOTOOL)
    message(STATUS "No rsvg-convert or icotool: the programs get no icon of their own")
endif()

set(WINDOWS_ICON_SIZES 16 20 24 32 40 48 64 128 256)

# add_windows_resources(PROGRAM): gives the program's executable its icon and version resource.
function(add_windows_resources program)
    set(PROGRAM_NAME ${program})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
    if(NOT RSVG_CONVERT OR NOT ICOTOOL)
        set(PROGRAM_ICON_LINE "")
        configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
        target_sources(${program} PRIVATE ${rc})
        return()
    endif()

    set(svg ${PROJECT_SOURCE_DIR}/packaging/icons/${program}.svg)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${program}-icon)
    set(ico ${folder}/${program}.ico)
    set(render_commands)
    set(images)
    foreach(size IN LISTS WINDOWS_ICON_SIZES)
        list(APPEND render_commands
             COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${folder}/${size}.png ${svg})
        # The largest image is kept as PNG inside the icon, as Windows does.
        if(size EQUAL 256)
            list(APPEND images --raw=${folder}/${size}.png)
        else()
            list(APPEND images ${folder}/${size}.png)
        endif()
    endforeach()
    add_custom_command(OUTPUT ${ico}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        ${render_commands}
        COMMAND ${ICOTOOL} --create --output=${ico} ${images}
        DEPENDS ${svg}
        COMMENT "Making the Windows icon of ${program}"
        VERBATIM)

    set(PROGRAM_ICON_LINE "IDI_ICON1 ICON \"${ico}\"")
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
    target_sources(${program} PRIVATE ${rc})
endfunction()
