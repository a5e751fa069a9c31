# The installed documentation and the Debian package.
#
# `cpack` in the build folder (scripts/package) turns the install rules
# into bramble_VERSION_ARCH.deb, installed under /usr. Its dependencies are
# the libraries the binaries link, found by dpkg-shlibdeps, and the
# packages whose files are loaded at run time rather than linked.
include(GNUInstallDirs)

set(BRAMBLE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/bramble)

# bramble_install_program(TARGET): installs the program or tool TARGET into
# the program's folder (BRAMBLE_INSTALL_APPDIR) with a link bin/TARGET to
# it. Every program of ours thus lies beside the translations and the
# modules, in an installed copy as in the build folder, and finds them
# through its own path, which the link resolves to.
function(bramble_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${BRAMBLE_INSTALL_APPDIR})
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BRAMBLE_INSTALL_APPDIR}/${target}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(RELATIVE_PATH link \"\${bin}\" \"\${program}\")
    file(CREATE_LINK \"\${link}\" \"\${bin}/${target}\" SYMBOLIC)
    message(STATUS \"Installing: \${bin}/${target} -> \${link}\")
  ")
endfunction()

# bramble_install_gzipped(FILE DESTINATION NAME): installs FILE compressed
# as DESTINATION/NAME.gz, the way Debian ships manual pages and changelogs.
function(bramble_install_gzipped file destination name)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
    COMMAND gzip -9 -n -f ${copy}
    DEPENDS ${file})
  string(MAKE_C_IDENTIFIER "gzip_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# The README, the guides for skin authors with the pictures they show,
# the copyright file and the changelog.
install(FILES README.md data/package/copyright DESTINATION ${BRAMBLE_DOC_DIR})
install(FILES docs/skin-authoring.md docs/archives.md docs/screenshot.png docs/moss.png docs/compact.png
  DESTINATION ${BRAMBLE_DOC_DIR}/docs)
bramble_install_gzipped(${PROJECT_SOURCE_DIR}/data/package/changelog ${BRAMBLE_DOC_DIR} changelog)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bramble)
set(CPACK_PACKAGE_VENDOR "The Bramble developers")
set(CPACK_PACKAGE_CONTACT "Bramble developers <dev@bramble.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "skinnable media player")
# Wrapped as a Debian description wants it: lines of at most 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Bramble plays sound files (WAV, MP3, RIFF-wrapped MP3, MIDI) and movie"
  "files (AVI, MPEG, WMV, ASF) in a window drawn entirely by a player: a"
  "folder with a layout file and the pictures it names, which give the"
  "window its shape, buttons, sliders, time digits and mouse pointer. It"
  "keeps a playlist (M3U, PLS, dropped files, the command line) and comes"
  "with three players and two corner pictures."
  "."
  "The tools bramble-skin, bramble-pack and bramble-vxa help skin authors"
  "check and preview players, pack them into archives and make alpha"
  "images; bramble-media plays or describes one file without a window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded rather than linked: the media graph's plugins (playbin, the
# demuxers and decoders of the formats above, the sound server's sink),
# the General MIDI sound font and a Japanese font for the menus. The ALSA
# sink serves desktops without a sound server; the Qt translations give the
# file dialogs' buttons the program's language; the Wayland platform
# plugin is used when present. The Japanese font shows the Japanese texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, \
gstreamer1.0-plugins-ugly, gstreamer1.0-libav, timgm6mb-soundfont | sf3-soundfont-gm, \
fonts-ipafont-gothic | fonts-japanese-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-alsa, qt6-translations-l10n, qt6-wayland")
include(CPack)
