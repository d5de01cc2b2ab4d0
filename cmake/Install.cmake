# What the installation holds beside the two programs (app/ and cli/ install
# those): manual pages, bash completion, desktop integration, and the user
# guide that Help > User Guide opens from the documentation folder.
include(GNUInstallDirs)

set(TQ_METAINFO_ID org.tq380.CloneUtility)
set(TQ_MAINTAINER "TQ-380 clone utility developers <maintainers@tq380.invalid>")
set(tq_data ${PROJECT_BINARY_DIR}/install-data)
set(tq_generated)

# Manual pages and the changelog go in compressed, as Debian expects; -n keeps
# the time stamp out so that a build is reproducible. Without gzip the pages
# go in as they are.
find_program(TQ_GZIP gzip)
foreach(page tq380 tq380ctl)
    set(source ${PROJECT_SOURCE_DIR}/docs/man/${page}.1)
    if(NOT TQ_GZIP)
        install(FILES ${source} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
        continue()
    endif()
    set(output ${tq_data}/man/${page}.1.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${tq_data}/man
        COMMAND ${TQ_GZIP} -9n -c ${source} > ${output}
        DEPENDS ${source} VERBATIM)
    list(APPEND tq_generated ${output})
    install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The changelog's date comes from SOURCE_DATE_EPOCH when it is set.
string(TIMESTAMP TQ_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/resources/changelog.in ${tq_data}/changelog @ONLY)
if(TQ_GZIP)
    add_custom_command(OUTPUT ${tq_data}/changelog.gz
        COMMAND ${TQ_GZIP} -9n -c ${tq_data}/changelog > ${tq_data}/changelog.gz
        DEPENDS ${tq_data}/changelog VERBATIM)
    list(APPEND tq_generated ${tq_data}/changelog.gz)
    install(FILES ${tq_data}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
    install(FILES ${tq_data}/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The icon in the sizes desktops look for, drawn from the SVG.
find_program(TQ_RSVG_CONVERT rsvg-convert)
if(TQ_RSVG_CONVERT)
    foreach(size 16 32 48 64 128 256)
        set(output ${tq_data}/icons/${size}x${size}/tq380.png)
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${tq_data}/icons/${size}x${size}
            COMMAND ${TQ_RSVG_CONVERT} -w ${size} -h ${size} -o ${output}
                    ${PROJECT_SOURCE_DIR}/resources/tq380.svg
            DEPENDS ${PROJECT_SOURCE_DIR}/resources/tq380.svg VERBATIM)
        list(APPEND tq_generated ${output})
        install(FILES ${output}
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
else()
    message(WARNING "rsvg-convert not found: the icon is installed as SVG only "
                    "(scripts/install-deps.sh installs librsvg2-bin)")
endif()

add_custom_target(tq_install_data ALL DEPENDS ${tq_generated})

install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/tq380ctl.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME tq380ctl)
install(FILES ${PROJECT_SOURCE_DIR}/resources/${TQ_METAINFO_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${PROJECT_SOURCE_DIR}/docs/guide.md ${PROJECT_SOURCE_DIR}/docs/guide.ja.md
              ${PROJECT_SOURCE_DIR}/resources/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The pictures the guides show.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/images/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/images
        FILES_MATCHING PATTERN "guide-*.png" PATTERN "ja-memory.png")
