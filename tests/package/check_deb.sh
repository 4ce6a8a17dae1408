#!/usr/bin/env bash
# Builds the Debian package with cpack and checks it as dpkg sees it: its metadata (name,
# this version, this machine's architecture, the shared-library dependencies that
# dpkg-shlibdeps found) and its contents (every installed file under /usr, owned by root,
# the program executable, nothing else).
# Usage: check_deb.sh BUILD_DIR VERSION LIBDIR
set -euo pipefail
. "$(dirname "$0")/common.sh"
build=$1 version=$2 libdir=$3
need_tool dpkg-deb dpkg
need_tool dpkg-shlibdeps dpkg-dev
need_tool file file
make_work_folder

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
  fail "cpack failed: $(cat "$work/cpack.log")"
arch=$(dpkg --print-architecture)
deb=$work/quintalis_${version}_$arch.deb
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"): $(ls "$work")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quintalis ] || fail "the package is named '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "the package's version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "the package is for '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "the package names no maintainer"
# Read whole: a reader that stops early would break dpkg-deb's pipe and fail the line.
description=$(field Description)
[[ ${description%%$'\n'*} == *lottery* ]] || fail "the package has no summary"
# The dependencies come from the libraries the program and its module link, each with its
# lowest version.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 \
  libqt6printsupport6 libqt6svg6; do
  [[ ", $depends" == *", $library (>= "* ]] ||
    fail "the package does not depend on $library: '$depends'"
done

# The contents: "MODE OWNER SIZE DATE TIME ./PATH" a line.
dpkg-deb -c "$deb" >"$work/contents"
files=$(awk '$1 ~ /^-/ { sub("^\\./usr/", "", $6); print $6 }' "$work/contents" | sort)
[ "$files" = "$(expected_files)" ] ||
  fail "the package's files differ from the installed ones:
$(diff <(expected_files) <(echo "$files"))"
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' "$work/contents" >&2 ||
  fail "files in the package not owned by root"
grep -qE '^-rwxr-xr-x .* \./usr/bin/quintalis$' "$work/contents" ||
  fail "usr/bin/quintalis is not an executable of mode 755"

echo "$(basename "$deb"): $(echo "$files" | wc -l) files, depends on $depends"
