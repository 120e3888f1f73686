# Starts the planner as the README's run command does without a display and checks that it stays up
# for a few seconds without writing anything to the error stream beyond Qt's own notices.
# Arguments: -DPLANNER=<path of zarno-planner>
if(NOT DEFINED ENV{QT_QPA_PLATFORM})
    set(ENV{QT_QPA_PLATFORM} offscreen)
endif()

execute_process(
    COMMAND "${PLANNER}"
    TIMEOUT 5
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)

if(NOT result MATCHES "timeout")
    message(FATAL_ERROR "zarno-planner ended on its own (${result}) instead of staying up:\n${errors}")
endif()

# Notices that Qt itself writes on a machine without a display or a runtime directory.
set(qt_notices
    "^QStandardPaths: XDG_RUNTIME_DIR not set"
    "^QStandardPaths: wrong permissions on runtime directory"
    "^This plugin does not support")
string(REPLACE "\n" ";" lines "${errors}")
foreach(line IN LISTS lines)
    if(line STREQUAL "")
        continue()
    endif()
    set(known FALSE)
    foreach(notice IN LISTS qt_notices)
        if(line MATCHES "${notice}")
            set(known TRUE)
        endif()
    endforeach()
    if(NOT known)
        message(FATAL_ERROR "zarno-planner wrote to the error stream: ${line}\n\nAll of it:\n${errors}")
    endif()
endforeach()
message(STATUS "zarno-planner stayed up for 5 s")
