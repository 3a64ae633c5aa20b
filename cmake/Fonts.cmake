# The fonts come from packages and are copied beside the packed content, where Font::Default looks for them.
foreach(font Quicksand-Bold.ttf wqy-microhei.ttc)
    find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts/truetype PATH_SUFFIXES quicksand wqy)
    configure_file(${FONT_${font}} ${PROJECT_BINARY_DIR}/fonts/${font} COPYONLY)
endforeach()
