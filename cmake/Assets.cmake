# Lays the assets out beside the programs: baked sprites, sounds, fonts and the settings.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(assets_in ${PROJECT_SOURCE_DIR}/assets)
set(assets_out ${PROJECT_BINARY_DIR}/assets)

file(GLOB sheets CONFIGURE_DEPENDS ${assets_in}/art/*.svg ${PROJECT_SOURCE_DIR}/tools/art/*.py)
add_custom_command(
    OUTPUT ${assets_out}/sprites/sprites.txt
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/art/bake.py ${assets_in}/art ${assets_out}/sprites
    DEPENDS ${sheets}
    COMMENT "Baking sprites")
set(asset_files ${assets_out}/sprites/sprites.txt)

file(GLOB copied CONFIGURE_DEPENDS RELATIVE ${assets_in} ${assets_in}/audio/*.ogg ${assets_in}/*.toml)
foreach(file IN LISTS copied)
    add_custom_command(
        OUTPUT ${assets_out}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${assets_in}/${file} ${assets_out}/${file}
        DEPENDS ${assets_in}/${file}
        COMMENT "Copying ${file}")
    list(APPEND asset_files ${assets_out}/${file})
endforeach()

foreach(font NanumSquareRoundB.ttf NanumBarunGothicBold.ttf MTLmr3m.ttf DejaVuSans-Bold.ttf)
    find_file(path_of_${font} ${font} REQUIRED
              PATHS /usr/share/fonts/truetype PATH_SUFFIXES nanum motoya-l-maruberi dejavu)
    configure_file(${path_of_${font}} ${assets_out}/fonts/${font} COPYONLY)
endforeach()

add_custom_target(assets ALL DEPENDS ${asset_files})
