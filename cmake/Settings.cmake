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
mossgrove_setting(REWARDED_VIDEO_PLACEMENT_ID MOSSGROVE_REWARDED_PLACEMENT placeholder-rewarded-video
    "The advertising account's placement for rewarded videos")
mossgrove_setting(INTERSTITIAL_PLACEMENT_ID MOSSGROVE_INTERSTITIAL_PLACEMENT placeholder-interstitial
    "The advertising account's placement for interstitials")
mossgrove_setting(AttributionKey MOSSGROVE_ATTRIBUTION_KEY "" "The developer key of the attribution service")
mossgrove_setting(PackageID MOSSGROVE_PACKAGE_ID example.mossgrove "The application's package identifier")
mossgrove_setting(StoreID MOSSGROVE_STORE_ID 0 "The application's identifier in stores that number them")
mossgrove_setting(StoreReviewUrl MOSSGROVE_STORE_REVIEW_URL https://store.example/review?id=
    "The address of a review page, up to the store identifier")
mossgrove_setting(ShareHost MOSSGROVE_SHARE_HOST mossgrove.example "The host of the page that players share")
mossgrove_setting(PictureHost MOSSGROVE_PICTURE_HOST mossgrove.example "The host of that page's picture")
mossgrove_setting(SocialPageUrl MOSSGROVE_SOCIAL_PAGE_URL https://social.example/mossgrove "The maker's social page")

set(GENERATED_FOLDER ${PROJECT_BINARY_DIR}/generated)
configure_file(engine/platform/BuildSettings.h.in ${GENERATED_FOLDER}/engine/platform/BuildSettings.h @ONLY)
