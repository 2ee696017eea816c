#!/usr/bin/env bash
# Installs into a fresh prefix, checks the desktop files there with the
# desktop's own validators, and starts the installed program from an empty
# folder far enough to see its window: usage install.sh BUILD_DIR.
source "$(dirname "$0")/../xvfb/lib.sh"

BUILD_DIR=$1
ID=io.github.zestoria.Zestoria
prefix="$XV_TMP/prefix"
# Installing rewrites the build's list of installed files, which
# make uninstall reads: keep the player's own.
manifest="$BUILD_DIR/install_manifest.txt"
[ ! -f "$manifest" ] || cp "$manifest" "$XV_TMP/manifest.saved"
installed=0
"${CMAKE:-cmake}" --install "$BUILD_DIR" --prefix "$prefix" >"$XV_TMP/install.log" 2>&1 || installed=$?
if [ -f "$XV_TMP/manifest.saved" ]; then
  cp "$XV_TMP/manifest.saved" "$manifest"
else
  rm -f "$manifest"
fi
[ "$installed" = 0 ] || { cat "$XV_TMP/install.log"; fail "cmake --install failed"; }

[ -x "$prefix/bin/zestoria" ] || fail "no program at bin/zestoria"
desktop="$prefix/share/applications/$ID.desktop"
metainfo="$prefix/share/metainfo/$ID.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry at share/applications/$ID.desktop"
[ -f "$metainfo" ] || fail "no metainfo at share/metainfo/$ID.metainfo.xml"
for size in 32 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zestoria.png"
  [ -f "$icon" ] || fail "no ${size}x$size icon"
  got=$(identify -format '%wx%h' "$icon")
  [ "$got" = "${size}x$size" ] || fail "the ${size}x$size icon is $got"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metainfo"
# The metainfo names the desktop entry that launches the program, and the
# entry names the program and the icon that were installed.
grep -qx "Exec=zestoria" "$desktop" || fail "the desktop entry does not start zestoria"
grep -qx "Icon=zestoria" "$desktop" || fail "the desktop entry does not use the zestoria icon"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not name the installed desktop entry"

# From an empty folder, with nothing but the installed program.
mkdir "$XV_TMP/elsewhere"
cd "$XV_TMP/elsewhere"
xv_start_x 1024 768
ZESTORIA="$prefix/bin/zestoria" xv_launch
game=$(xv_wait_window "Zestoria!" 15)
x xprop -id "$game" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window carries no 32 x 32 icon"
log "ok"
