option(ZARNO_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
option(ZARNO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(ZARNO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

function(_zarno_target_flags target)
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING QT_NO_KEYWORDS QT_NO_FOREACH)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(ZARNO_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cmake)

# Settings for every target of our own (not for generated or third-party code). Call it after the
# target's target_link_libraries: the precompiled header follows what the target links.
function(zarno_target_settings target)
    _zarno_target_flags(${target})
    zarno_precompile_headers(${target})
endfunction()
