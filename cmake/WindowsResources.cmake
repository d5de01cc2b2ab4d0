# Windows builds: the icon, version information and manifest (UTF-8 code
# page, per-monitor DPI awareness, the common controls) of each program,
# compiled into it by windres. The icon is drawn from resources/tq380.svg.
set(tq_windows_dir ${PROJECT_BINARY_DIR}/windows)
set(TQ_WINDOWS_ICON ${tq_windows_dir}/tq380.ico)

find_program(TQ_RSVG_CONVERT_WIN rsvg-convert REQUIRED)
find_program(TQ_IMAGEMAGICK_CONVERT convert REQUIRED)
set(tq_icon_pngs)
foreach(size 16 24 32 48 64 256)
    list(APPEND tq_icon_pngs ${tq_windows_dir}/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${TQ_WINDOWS_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${tq_windows_dir}
    COMMAND ${TQ_RSVG_CONVERT_WIN} -w 16 -h 16 -o ${tq_windows_dir}/icon-16.png ${PROJECT_SOURCE_DIR}/resources/tq380.svg
    COMMAND ${TQ_RSVG_CONVERT_WIN} -w 24 -h 24 -o ${tq_windows_dir}/icon-24.png ${PROJECT_SOURCE_DIR}/resources/tq380.svg
    COMMAND ${TQ_RSVG_CONVERT_WIN} -w 32 -h 32 -o ${tq_windows_dir}/icon-32.png ${PROJECT_SOURCE_DIR}/resources/tq380.svg
    COMMAND ${TQ_RSVG_CONVERT_WIN} -w 48 -h 48 -o ${tq_windows_dir}/icon-48.png ${PROJECT_SOURCE_DIR}/resources/tq380.svg
    COMMAND ${TQ_RSVG_CONVERT_WIN} -w 64 -h 64 -o ${tq_windows_dir}/icon-64.png ${PROJECT_SOURCE_DIR}/resources/tq380.svg
    COMMAND ${TQ_RSVG_CONVERT_WIN} -w 256 -h 256 -o ${tq_windows_dir}/icon-256.png ${PROJECT_SOURCE_DIR}/resources/tq380.svg
    COMMAND ${TQ_IMAGEMAGICK_CONVERT} ${tq_icon_pngs} ${TQ_WINDOWS_ICON}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/tq380.svg VERBATIM)
add_custom_target(tq_windows_icon DEPENDS ${TQ_WINDOWS_ICON})

# tq_windows_resources(TARGET DESCRIPTION)
function(tq_windows_resources target description)
    set(TQ_RC_NAME ${target})
    set(TQ_RC_DESCRIPTION "${description}")
    set(TQ_RC_VERSION4 "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
    set(TQ_RC_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
    set(TQ_RC_ICON ${TQ_WINDOWS_ICON})
    set(TQ_RC_MANIFEST ${tq_windows_dir}/${target}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/program.manifest.in ${TQ_RC_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/program.rc.in ${tq_windows_dir}/${target}.rc @ONLY)
    set_source_files_properties(${tq_windows_dir}/${target}.rc PROPERTIES
        OBJECT_DEPENDS "${TQ_WINDOWS_ICON};${TQ_RC_MANIFEST}")
    target_sources(${target} PRIVATE ${tq_windows_dir}/${target}.rc)
    add_dependencies(${target} tq_windows_icon)
endfunction()
