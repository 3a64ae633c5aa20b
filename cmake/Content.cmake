# mossgrove_content(<name> <source folder> <output folder>): a target that keeps the packed form of a content folder up
# to date. The packer runs again when it or any file there changes, and itself skips the bundles that stay the same.
function(mossgrove_content name source output)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*)
    set(stamp ${PROJECT_BINARY_DIR}/stamps/${name})
    # Depending on the list too makes a deleted file count as a change.
    file(CONFIGURE OUTPUT ${stamp}.files CONTENT "@files@" @ONLY)
    add_custom_command(OUTPUT ${stamp}
        COMMAND mossgrove-pack ${source} ${output}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS mossgrove-pack ${files} ${stamp}.files
        COMMENT "Packing ${name}" VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()
