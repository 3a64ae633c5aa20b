# The fonts come from packages and are copied beside the packed content, where Font::Default looks for them, in this
# order. The game's own typeface comes first; the others draw the scripts and emoji that it lacks, as in the names of
# other players, and are opened only when a name needs them. Emoji come in colour, and Symbola draws the symbols left.
set(font_files
    Quicksand-Bold.ttf wqy-microhei.ttc
    NotoSansArabic-Bold.ttf NotoSansDevanagari-Bold.ttf NotoSansHebrew-Bold.ttf NotoSansThai-Bold.ttf
    NotoSansLao-Bold.ttf NotoSansKhmer-Bold.ttf NotoSansMyanmar-Bold.ttf NotoSansBengali-Bold.ttf
    NotoSansGurmukhi-Bold.ttf NotoSansGujarati-Bold.ttf NotoSansOriya-Bold.ttf NotoSansTamil-Bold.ttf
    NotoSansTelugu-Bold.ttf NotoSansKannada-Bold.ttf NotoSansMalayalam-Bold.ttf NotoSansSinhala-Bold.ttf
    NotoSansGeorgian-Bold.ttf NotoSansArmenian-Bold.ttf NotoSansEthiopic-Bold.ttf NotoSansThaana-Bold.ttf
    NotoSansSyriac-Regular.ttf NotoSansMongolian-Regular.ttf NotoSansJavanese-Bold.ttf NotoSansCherokee-Bold.ttf
    NotoSansCanadianAboriginal-Bold.ttf NotoSansTifinagh-Regular.ttf NotoSansNKo-Regular.ttf NotoSansYi-Regular.ttf
    NotoSerifTibetan-Bold.ttf NotoSansMeeteiMayek-Bold.ttf NotoSansOlChiki-Bold.ttf NotoSansAdlam-Bold.ttf
    NotoSansLisu-Bold.ttf NotoSansSundanese-Bold.ttf NotoSansBalinese-Bold.ttf NotoSansCham-Bold.ttf
    NotoSansTaiTham-Bold.ttf NotoSansVai-Regular.ttf NotoSansBamum-Bold.ttf NotoSansChakma-Regular.ttf
    NotoColorEmoji.ttf Symbola_hint.ttf)
foreach(font ${font_files})
    find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts/truetype
              PATH_SUFFIXES quicksand wqy noto ancient-scripts)
    configure_file(${FONT_${font}} ${PROJECT_BINARY_DIR}/fonts/${font} COPYONLY)
endforeach()
list(TRANSFORM font_files REPLACE "(.+)" "\"\\1\"")
list(JOIN font_files ",\n    " FONT_FILES)
configure_file(engine/text/FontFiles.h.in ${PROJECT_BINARY_DIR}/generated/engine/text/FontFiles.h @ONLY)
