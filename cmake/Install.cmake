# How Hartwood installs the way Linux games do: the game in bin/, its data in share/hartwood/, a
# desktop entry, hicolor icons and AppStream metainfo, and a Debian package made by CPack.
# The game finds its assets from its own executable, so `cmake --install build --prefix ANY` runs.

if(NOT TARGET hartwood)
    return()
endif()

# Plain bin/ and share/ rather than GNUInstallDirs: AssetsFolder looks exactly at
# <exe>/../share/hartwood/assets, so these two must not drift apart.
set(HARTWOOD_INSTALL_BIN bin)
set(HARTWOOD_INSTALL_SHARE share)

# The application icon is drawn by code at build time; no binary art lives in the tree.
set(HARTWOOD_ICON_SIZES 16 24 32 48 64 128 256 512)
set(HARTWOOD_ICON_FOLDER ${CMAKE_BINARY_DIR}/packaging/icons)
add_executable(hartwood_iconmaker ${PROJECT_SOURCE_DIR}/packaging/IconMaker.cpp)
target_link_libraries(hartwood_iconmaker PRIVATE hartwood_options PkgConfig::Stb)
set(hartwood_icon_files "")
foreach(size ${HARTWOOD_ICON_SIZES})
    list(APPEND hartwood_icon_files ${HARTWOOD_ICON_FOLDER}/${size}x${size}/apps/hartwood.png)
endforeach()
add_custom_command(OUTPUT ${hartwood_icon_files}
                   COMMAND hartwood_iconmaker ${HARTWOOD_ICON_FOLDER} ${HARTWOOD_ICON_SIZES}
                   DEPENDS hartwood_iconmaker
                   COMMENT "Drawing the hartwood icons"
                   VERBATIM)
add_custom_target(hartwood_icons ALL DEPENDS ${hartwood_icon_files})
# Building just the game (scripts/play) still leaves everything an install needs.
add_dependencies(hartwood hartwood_icons)

install(TARGETS hartwood RUNTIME DESTINATION ${HARTWOOD_INSTALL_BIN})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${HARTWOOD_INSTALL_SHARE}/hartwood/assets)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/hartwood.desktop DESTINATION ${HARTWOOD_INSTALL_SHARE}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.hartwood.Hartwood.metainfo.xml
        DESTINATION ${HARTWOOD_INSTALL_SHARE}/metainfo)
foreach(size ${HARTWOOD_ICON_SIZES})
    install(FILES ${HARTWOOD_ICON_FOLDER}/${size}x${size}/apps/hartwood.png
            DESTINATION ${HARTWOOD_INSTALL_SHARE}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The Debian package: `cpack -G DEB` in the build folder writes hartwood_<version>_<arch>.deb.
set(HARTWOOD_PACKAGE_MAINTAINER "Hartwood developers <developers@hartwood.invalid>"
    CACHE STRING "Maintainer field of the Debian package: Name <email>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hartwood)
set(CPACK_PACKAGE_VENDOR "The Hartwood developers")
set(CPACK_PACKAGE_CONTACT ${HARTWOOD_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person medieval action game with bow and sword")
# Wrapped by hand: dpkg shows each line of the long description as it stands.
set(CPACK_PACKAGE_DESCRIPTION
    "Hartwood is a single-player first-person action game set in a medieval kingdom.
Armed with a bow and a sword, you play through twenty story missions: archery
training, hunting, fighting the king's soldiers and archers, protecting
villagers, breaking into the castle and escaping with a princess.

It plays with keyboard and mouse, a gamepad or a touch screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps works out the libraries (SDL2, Bullet, OpenAL, SQLite, ...); the UI font is a
# file the game opens, so no tool can find it and it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
