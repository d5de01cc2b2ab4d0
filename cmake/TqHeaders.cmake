# tq_public_headers(TARGET): everything that links TARGET includes the headers
# of the current source folder as "folder/Header.h", and no other folder of
# the source tree. The folder is linked into a directory of the build tree of
# the target's own, so that code which does not link a layer cannot include
# its headers by accident.
function(tq_public_headers target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
