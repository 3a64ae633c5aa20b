# Values that belong to one distribution of the game rather than to its code. Each is a cache variable, so
# `cmake --preset release -DMOSSGROVE_LEADERBOARD_HOST=scores.example` sets it, and a constant of
# Orvane::BuildSettings in the generated "engine/platform/BuildSettings.h".
function(mossgrove_setting constant variable default meaning)
    set(${variable} "${default}" CACHE STRING "${meaning}")
    string(APPEND BUILD_SETTINGS "/// ${meaning}\ninline constexpr const char* ${constant} = R\"~(${${variable}})~\";\n")
    set(BUILD_SETTINGS "${BUILD_SETTINGS}" PARENT_SCOPE)
endfunction()

mossgrove_setting(LeaderboardHost MOSSGROVE_LEADERBOARD_HOST 127.0.0.1 "The host of the leaderboard service")
mossgrove_setting(SessionSecrect MOSSGROVE_SESSION_SECRET "" "The session secret; a distribution that needs one sets it")

set(GENERATED_FOLDER ${PROJECT_BINARY_DIR}/generated)
configure_file(engine/platform/BuildSettings.h.in ${GENERATED_FOLDER}/engine/platform/BuildSettings.h @ONLY)
