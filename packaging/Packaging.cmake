# What a desktop installation needs beyond the program and its manual: the AppStream metadata,
# the calibration file's MIME type, the icons in the hicolor theme, the manual page and the
# package's documentation; then the Debian package of all that (scripts/package.sh).
include(GNUInstallDirs)

set(KURVEX_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size 16 32 64)
  install(FILES resources/icons/kurvex-${size}.png
    DESTINATION ${KURVEX_ICON_DIR}/${size}x${size}/apps RENAME kurvex.png)
endforeach()
foreach(size 128 256)
  install(FILES packaging/icons/kurvex-${size}.png
    DESTINATION ${KURVEX_ICON_DIR}/${size}x${size}/apps RENAME kurvex.png)
endforeach()
install(FILES packaging/icons/kurvex.svg DESTINATION ${KURVEX_ICON_DIR}/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES packaging/icons/application-x-kurvex-calibration-${size}.png
    DESTINATION ${KURVEX_ICON_DIR}/${size}x${size}/mimetypes
    RENAME application-x-kurvex-calibration.png)
endforeach()
install(FILES packaging/icons/application-x-kurvex-calibration.svg
  DESTINATION ${KURVEX_ICON_DIR}/scalable/mimetypes)

install(FILES resources/org.kurvex.kurvex.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/kurvex-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME kurvex.xml)

# Manual pages and changelogs are installed compressed, without a time stamp in the header, so
# that the same sources give the same bytes. The manual page names the program's version.
configure_file(packaging/kurvex.1.in ${CMAKE_CURRENT_BINARY_DIR}/kurvex.1 @ONLY)
set(KURVEX_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/kurvex.1.gz)
set(KURVEX_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${KURVEX_MAN_PAGE}
  COMMAND gzip -9n -c ${CMAKE_CURRENT_BINARY_DIR}/kurvex.1 > ${KURVEX_MAN_PAGE}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/kurvex.1 VERBATIM)
add_custom_command(OUTPUT ${KURVEX_CHANGELOG}
  COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog > ${KURVEX_CHANGELOG}
  DEPENDS packaging/changelog VERBATIM)
add_custom_target(kurvex_compressed_docs ALL DEPENDS ${KURVEX_MAN_PAGE} ${KURVEX_CHANGELOG})
install(FILES ${KURVEX_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${KURVEX_CHANGELOG}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kurvex)

# The Debian package. Its library dependencies are found by dpkg-shlibdeps; the Qt plugins the
# program loads at run time (the X11 platform, the TIFF and WebP readers) are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kurvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
  "The Kurvex developers <maintainers@users.noreply.c-seed-562c9f9e.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The OCR engine's English model is data, not a library dpkg-shlibdeps would find.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, tesseract-ocr-eng")
# The program's own catalogues are built in; the toolkit's (standard buttons and dialogs in the
# user's language) come from this package.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "read the numbers off pictures of plotted graphs
Kurvex reads numbers off pictures of plotted graphs. Open a scan or screenshot
of a plot (BMP, JPEG, PNG, TIFF, GIF or WebP), a page of a PDF paper or a
picture from the clipboard, tell Kurvex where the axes are by clicking three
reference points and typing their values, then click along the curve: every
click becomes a row of X and Y values in data units, ready to copy into a
spreadsheet, export as text, Excel workbook or Word document, or print.

Linear, semi-logarithmic and log-log plots are supported, and the axes may be
rotated, skewed or mirrored. Calibrations are saved in files that reopen their
picture.")
include(CPack)
