#!/usr/bin/env bash
# Installs the build into a fresh prefix, moves the installed tree somewhere else, and plays
# a headless minute from there with the sources and the build tree out of sight (an empty
# folder mounted over each, in a mount namespace of the run's own), no data setting and a
# fresh home. The summary must be the build tree's own, the log free of errors and warnings,
# the save in $XDG_DATA_HOME/lapyard; LAPYARD_DATA_DIR must still point the installed
# program elsewhere; the desktop entry, icons and metainfo must be in place.
#   install_and_run.sh CMAKE BUILD_DIR BUILT_PROGRAM SOURCE_DIR
set -euo pipefail
cmake=$1 build=$(realpath "$2") built=$3 source=$(realpath "$4")

work=$(mktemp -d /tmp/lapyard-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
p=$work/moved

for f in bin/lapyard share/applications/lapyard.desktop share/metainfo/lapyard.metainfo.xml \
         share/icons/hicolor/48x48/apps/lapyard.png share/icons/hicolor/256x256/apps/lapyard.png; do
  [[ -f $p/$f ]] || fail "$f is not installed"
done
diff -r "$source/data" "$p/share/lapyard" >/dev/null || fail "share/lapyard is not the shipped data"
grep -q '^Exec=lapyard$' "$p/share/applications/lapyard.desktop" || fail "the desktop entry does not start lapyard"
grep -q '<release version="[0-9.]*" date="[0-9-]*"/>' "$p/share/metainfo/lapyard.metainfo.xml" ||
  fail "the metainfo names no release: $(cat "$p/share/metainfo/lapyard.metainfo.xml")"

# Runs a command with the sources and the build tree hidden (the build tree first: it may
# lie inside the sources). As another user than root, in a user namespace of its own.
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(--map-root-user)
hidden() {
  unshare --mount "${as_root[@]}" -- bash -c '
    mount -t tmpfs none "$1" && { [[ $2 == "$1"/* ]] || mount -t tmpfs none "$2"; } || exit 97
    [[ ! -e $2/data && ! -e $1/lapyard ]] || exit 98
    shift 2; exec "$@"' hidden "$build" "$source" "$@"
}
if ! hidden true 2>/dev/null; then
  echo "note: this machine allows no mount namespace, so the build tree stays in sight;" \
       "the installed program is still run from elsewhere and checked for its paths" >&2
  hidden() { "$@"; }
fi
if grep -qF "$source/data" "$p/bin/lapyard"; then fail "the program has the sources' data path built in"; fi

mkdir "$work/run" "$work/home" "$work/empty"
installed() {
  (cd "$work/run" && hidden env -u LAPYARD_DATA_DIR -u LAPYARD_DATA HOME="$work/home" XDG_DATA_HOME="$work/xdg" "$@")
}
summary() { sed -E 's/ wall_seconds=[0-9]+\.[0-9]{3}//' "$1"; }
code=0
installed "$p/bin/lapyard" --headless --seconds 60 >"$work/installed.out" 2>"$work/installed.log" || code=$?
[[ $code -ne 97 && $code -ne 98 ]] || fail "the build tree could not be hidden ($code)"
[[ $code -eq 0 ]] || fail "the installed program exited with $code: $(cat "$work/installed.log")"
(cd "$work/run" && env -u LAPYARD_DATA_DIR -u LAPYARD_DATA \
  "$built" --headless --seconds 60 --profile "$work/built" >"$work/built.out" 2>/dev/null) ||
  fail "the built program exited with $?"

grep -qE '^game_seconds=60\.000 frames=3600 wall_seconds=[0-9]+\.[0-9]{3} gold=' "$work/installed.out" ||
  fail "no summary line: $(cat "$work/installed.out")"
[[ "$(summary "$work/installed.out")" == "$(summary "$work/built.out")" ]] ||
  fail "installed: $(cat "$work/installed.out") / built: $(cat "$work/built.out")"
if grep -E '^\[(error|warning)\]' "$work/installed.log"; then fail "the installed program logged the lines above"; fi
[[ -f $work/xdg/lapyard/prefs.db && -f $work/xdg/lapyard/lapyard.log ]] ||
  fail "the save and log are not in \$XDG_DATA_HOME/lapyard: $(ls -R "$work/xdg" 2>&1)"

# The setting still wins over the folder beside the program.
installed env LAPYARD_DATA_DIR="$work/empty" "$p/bin/lapyard" --headless --seconds 1 --profile "$work/other" \
  >/dev/null 2>"$work/other.log" || true
grep -qF "no sprite atlases in $work/empty/" "$work/other.log" ||
  fail "LAPYARD_DATA_DIR was not read: $(head -5 "$work/other.log")"
echo "installed and played: $(cat "$work/installed.out")"
