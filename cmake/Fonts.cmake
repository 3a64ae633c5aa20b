# The fonts come from packages and are copied beside the packed content, where Font::Default looks for them. The game's
# own typeface comes first; the others draw the scripts and emoji that it lacks, as in the names of other players.
foreach(font Quicksand-Bold.ttf wqy-microhei.ttc NotoSansArabic-Bold.ttf NotoSansDevanagari-Bold.ttf Symbola_hint.ttf)
    find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts/truetype
              PATH_SUFFIXES quicksand wqy noto ancient-scripts)
    configure_file(${FONT_${font}} ${PROJECT_BINARY_DIR}/fonts/${font} COPYONLY)
endforeach()
