#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop finds there: every file
# in the place the freedesktop rules (and the manual's search path) expect, nothing else,
# a desktop entry and an AppStream metainfo file that their validators pass, icons of the
# sizes their folders name, and a program that runs from the prefix.
# Usage: check_install.sh BUILD_DIR VERSION LIBDIR
set -euo pipefail
. "$(dirname "$0")/common.sh"
build=$1 version=$2 libdir=$3
need_tool desktop-file-validate desktop-file-utils
need_tool appstreamcli appstream
need_tool file file
make_work_folder
prefix=$work/prefix
id=$app_id

cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"

installed=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
wanted=$(expected_files)
[ "$installed" = "$wanted" ] ||
  fail "installed files differ from the expected ones:
$(diff <(echo "$wanted") <(echo "$installed"))"

# The program runs from the prefix.
[ -x "$prefix/bin/quintalis" ] || fail "bin/quintalis is not executable"
[ "$("$prefix/bin/quintalis" --version)" = "quintalis $version" ] ||
  fail "the installed program does not print its version $version"
# It finds its module where the installation put it: a PDF needs the module's SVG drawing.
printf 'pdf %s\n' "$work/main.pdf" |
  XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work XDG_RUNTIME_DIR=$work \
  "$prefix/bin/quintalis" --headless --builtin --script - >"$work/pdf.log" 2>&1 ||
  fail "the installed program cannot write a PDF: $(cat "$work/pdf.log")"
[ "$(head -c 4 "$work/main.pdf")" = "%PDF" ] || fail "the installed program's PDF is no PDF"
# Without its module the program still runs and makes pictures; a PDF names what is missing.
module=$prefix/$libdir/quintalis/quintalis-parts.so
mv "$module" "$work/moved-aside.so"
if printf 'shot %s\npdf %s\n' "$work/main.png" "$work/again.pdf" |
  XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work XDG_RUNTIME_DIR=$work \
  "$prefix/bin/quintalis" --headless --builtin --script - >"$work/pdf.log" 2>&1; then
  fail "a PDF without the module was reported as written"
fi
grep -q "quintalis-parts.so is neither at" "$work/pdf.log" ||
  fail "the missing module is not named: $(cat "$work/pdf.log")"
[ -s "$work/main.png" ] || fail "without its module the program made no picture"
mv "$work/moved-aside.so" "$module"

# The desktop entry: valid, starting the installed program by its full path (the prefix
# need not be on PATH), and naming the icon.
desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
grep -qxF "Exec=$prefix/bin/quintalis" "$desktop" ||
  fail "the desktop entry does not start $prefix/bin/quintalis: $(grep Exec "$desktop")"
# A prefix with a blank in its path is quoted, as desktop entries quote arguments.
blank_prefix="$work/my prefix"
cmake --install "$build" --prefix "$blank_prefix" >"$work/install-blank.log" ||
  fail "cmake --install into '$blank_prefix' failed: $(cat "$work/install-blank.log")"
blank_desktop=$blank_prefix/share/applications/$id.desktop
desktop-file-validate "$blank_desktop" || fail "desktop-file-validate rejects the entry in '$blank_prefix'"
grep -qxF "Exec=\"$blank_prefix/bin/quintalis\"" "$blank_desktop" ||
  fail "the desktop entry under a prefix with a blank is not quoted: $(grep Exec "$blank_desktop")"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
# X11 task bars match windows to the entry by their class, which Qt takes from the
# application name, the command's.
grep -qx "StartupWMClass=quintalis" "$desktop" ||
  fail "the desktop entry does not name the windows' class quintalis"

# The icons: each PNG as large as its folder says, the scalable one an SVG document.
for size in "${icon_sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  kind=$(file -b "$png")
  [[ $kind == "PNG image data, $size x $size,"* ]] || fail "${size}x${size} icon is $kind"
done
[[ $(file -b "$prefix/share/icons/hicolor/scalable/apps/$id.svg") == *SVG* ]] ||
  fail "the scalable icon is not an SVG document"

# The metainfo: valid alone and together with the entry and icons it points to, and its
# newest release is this version.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/validate.log" ||
  fail "appstreamcli rejects the metainfo: $(cat "$work/validate.log")"
appstreamcli validate-tree --no-net "$prefix" >"$work/tree.log" ||
  fail "appstreamcli rejects the installed tree: $(cat "$work/tree.log")"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
newest=$(grep -m 1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$newest" = "$version" ] ||
  fail "the metainfo's newest release is '$newest', not the program's version $version"

# The manual page: compressed, of this version.
man_page=$prefix/share/man/man1/quintalis.1.gz
gzip -t "$man_page" || fail "quintalis.1.gz is not a gzip file"
# Whole into a variable: a reader that stops early would break gzip's pipe.
man_text=$(gzip -dc "$man_page")
grep -q "^\.TH QUINTALIS 1 .*\"quintalis $version\"" <<<"$man_text" ||
  fail "the manual page is not of version $version"

echo "installed $(echo "$wanted" | wc -l) files under the prefix; the validators pass"
