# The passport's country flags: six picture strips "ILEuro" .. "ILAfri" of
# 14 x 12 flags and the sex pictures "FaceMan16", "FaceWoman16", PNG resources
# of type RCDATA, made at build time from Debian's public-domain flag set.
set(HALVANE_FLAG_SOURCE /usr/share/flags/countries/16x11 CACHE PATH "Folder of the 16 x 11 country flags")
set(flag_art_dir ${HALVANE_GENERATED_DIR}/RCDATA)
set(flag_art_files)
foreach(name ILEuro ILAsia ILNAme ILSAme ILOcea ILAfri FaceMan16 FaceWoman16)
  list(APPEND flag_art_files ${flag_art_dir}/${name}.png)
endforeach()
add_custom_command(OUTPUT ${flag_art_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:halvane_flag_art> ${HALVANE_FLAG_SOURCE} ${flag_art_dir}
  DEPENDS halvane_flag_art
  COMMENT "Country flags"
  VERBATIM)
qt_add_resources(halvane_resources "halvane_flag_art"
  PREFIX /halvane
  BASE ${HALVANE_GENERATED_DIR}
  FILES ${flag_art_files})
