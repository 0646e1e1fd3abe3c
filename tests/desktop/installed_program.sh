#!/usr/bin/env bash
# installed_program.sh BUILD WORK DESKTOP_FILE_VALIDATE APPSTREAMCLI
set -euo pipefail
build=$1 work=$2 validate=$3 appstream=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/home" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# What an installation holds.
for f in bin/halvane share/halvane/Halvane/Halvane.clb share/halvane/Halvane/Halvane.net \
         share/halvane/Halvane/VyxCards06A.dll share/halvane/Halvane/VyxCVoice3.dll \
         share/halvane/Halvane/Help/RouterHelp.html share/halvane/Halvane/Help/Halvane.html share/halvane/VyxRadio.rad \
         share/doc/halvane/copyright \
         share/applications/org.halvane.Halvane.desktop share/metainfo/org.halvane.Halvane.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.halvane.Halvane.svg \
         share/icons/hicolor/16x16/apps/org.halvane.Halvane.png share/icons/hicolor/256x256/apps/org.halvane.Halvane.png; do
  [ -f "$prefix/$f" ] || fail "the installation lacks $f"
done
"$validate" "$prefix/share/applications/org.halvane.Halvane.desktop"
"$appstream" validate --no-net "$prefix/share/metainfo/org.halvane.Halvane.metainfo.xml" >/dev/null
# Every icon is the size its folder says.
for d in "$prefix"/share/icons/hicolor/*x*/apps; do
  size=${d%/apps}; size=${size##*/}
  got=$(python3 -c 'import struct,sys; b=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", b[16:24]))' "$d/org.halvane.Halvane.png")
  [ "$got" = "$size" ] || fail "icon in $size is $got"
done

# Version and help with no display at all.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/halvane" --version | grep -q "Halvane V 5.7f" \
  || fail "--version"

snapshot() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort && find . -type f -exec md5sum {} + | sort); }
before=$(snapshot)

export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=offscreen
user=$XDG_DATA_HOME/Halvane

# Starts the installed program and waits until its first paint has written the
# settings file (after the club files were checked), then ends it.
start_once() {
  rm -f "$user/Halvane/Halvane.ini"
  (cd "$work" && exec "$prefix/bin/halvane") >"$work/run.log" 2>&1 &
  local pid=$! waited=0
  while [ ! -f "$user/Halvane/Halvane.ini" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      cat "$work/run.log" >&2
      fail "the installed program ended before its first paint"
    fi
    sleep 0.2
    waited=$((waited + 1))
    [ $waited -lt 300 ] || { kill "$pid"; fail "no settings file after 60 s"; }
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

start_once
for f in Halvane/Halvane.clb Halvane/Halvane.net Halvane/Help/RouterHelp.html VyxRadio.rad; do
  [ -f "$user/$f" ] || fail "first start did not copy $f"
  [ -w "$user/$f" ] || fail "$f is not writable"
done
cmp -s "$user/Halvane/Halvane.clb" "$prefix/share/halvane/Halvane/Halvane.clb" || fail "the club file copy differs"
# The packs stay in the installation.
if ls "$user"/Halvane/*.dll "$user"/*.dll >/dev/null 2>&1; then fail "packs were copied"; fi

# The player's files survive the next start.
printf '<p>my own notes</p>\n' >> "$user/Halvane/Help/RouterHelp.html"
changed_help=$(md5sum < "$user/Halvane/Help/RouterHelp.html")
touch -d '2001-01-01' "$user/Halvane/Halvane.clb"
stamp=$(stat -c %Y "$user/Halvane/Halvane.clb")
rm "$user/VyxRadio.rad"
start_once
[ "$(md5sum < "$user/Halvane/Help/RouterHelp.html")" = "$changed_help" ] || fail "second start replaced the changed help page"
[ "$(stat -c %Y "$user/Halvane/Halvane.clb")" = "$stamp" ] || fail "second start wrote the club file"
[ -f "$user/VyxRadio.rad" ] || fail "a missing file was not copied again"

after=$(snapshot)
[ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after") >&2; fail "the prefix was written to"; }
echo "installed program: fine"
