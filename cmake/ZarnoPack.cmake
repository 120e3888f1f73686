# zarno_add_pack(<target> OUTPUT <pack file> [QUALITY <0-11>]
#                [TREES <key prefix>=<directory>...] [FILES <key>=<file>...]
#                [EXCLUDE <key pattern>...] [CONDENSE <member-rules file>...])
#
# Runs zarno-pack as a build step: every file under each tree directory goes in under
# "<key prefix>/<relative path>" (an empty prefix keys the relative path alone), each single file
# under its own key. Tree files whose keys match an EXCLUDE pattern stay out; JSON files that a
# member-rules file applies to keep only the members it names (docs/pack-format.md). The pack is
# rebuilt when an input file, a member-rules file or the packer changes, and when files are added
# to or removed from a tree (the trees are globbed with CONFIGURE_DEPENDS).
# <target> is a custom target that builds the pack; depend on it before using the file.
include_guard(GLOBAL)

function(zarno_add_pack target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "OUTPUT;QUALITY" "TREES;FILES;EXCLUDE;CONDENSE")
    if(NOT ARG_OUTPUT)
        message(FATAL_ERROR "zarno_add_pack(${target}): OUTPUT is required")
    endif()
    if(NOT DEFINED ARG_QUALITY)
        set(ARG_QUALITY 11)
    endif()

    set(arguments --output "${ARG_OUTPUT}" --quality ${ARG_QUALITY})
    set(inputs "")
    foreach(tree IN LISTS ARG_TREES)
        string(FIND "${tree}" "=" equals)
        if(equals LESS 0)
            message(FATAL_ERROR "zarno_add_pack(${target}): a tree is <key prefix>=<directory>, got \"${tree}\"")
        endif()
        math(EXPR after_equals "${equals} + 1")
        string(SUBSTRING "${tree}" ${after_equals} -1 directory)
        if(NOT IS_DIRECTORY "${directory}")
            message(FATAL_ERROR "zarno_add_pack(${target}): input directory does not exist: ${directory}")
        endif()
        file(GLOB_RECURSE tree_files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${directory}/*")
        list(APPEND inputs ${tree_files})
        list(APPEND arguments --tree "${tree}")
    endforeach()
    foreach(file IN LISTS ARG_FILES)
        string(FIND "${file}" "=" equals)
        if(equals LESS 0)
            message(FATAL_ERROR "zarno_add_pack(${target}): a file is <key>=<path>, got \"${file}\"")
        endif()
        math(EXPR after_equals "${equals} + 1")
        string(SUBSTRING "${file}" ${after_equals} -1 path)
        list(APPEND inputs "${path}")
        list(APPEND arguments --file "${file}")
    endforeach()

    foreach(pattern IN LISTS ARG_EXCLUDE)
        list(APPEND arguments --exclude "${pattern}")
    endforeach()
    foreach(rules IN LISTS ARG_CONDENSE)
        list(APPEND inputs "${rules}")
        list(APPEND arguments --condense "${rules}")
    endforeach()

    # A removed file changes no time stamp that the build sees; the listing of the inputs does.
    set(listing_file "${CMAKE_CURRENT_BINARY_DIR}/${target}.inputs")
    list(JOIN inputs "\n" listing)
    set(previous_listing "")
    if(EXISTS "${listing_file}")
        file(READ "${listing_file}" previous_listing)
    endif()
    if(NOT previous_listing STREQUAL listing)
        file(WRITE "${listing_file}" "${listing}")
    endif()

    add_custom_command(OUTPUT "${ARG_OUTPUT}"
        COMMAND zarno-pack ${arguments}
        DEPENDS zarno-pack ${inputs} "${listing_file}"
        COMMENT "Packing ${target}"
        VERBATIM)
    add_custom_target(${target} DEPENDS "${ARG_OUTPUT}")
endfunction()
