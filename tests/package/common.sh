# Shared by the package tests: failing with a message, tools a test cannot do without, and
# a scratch folder. A missing tool skips the test (exit 77) on a developer's machine but
# fails it under CI, where tools/setup.sh has installed every tool the tests use.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

need_tool() {
  local tool=$1 package=$2
  command -v "$tool" >/dev/null && return 0
  local message="$tool is missing (Debian package $package; tools/setup.sh installs it)"
  [ -n "${CI:-}" ] && fail "$message"
  echo "SKIP: $message" >&2
  exit 77
}

# Sets `work` to a fresh folder that is removed when the test ends.
make_work_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/quintalis-test.XXXXXX")
  trap 'rm -rf "$work"' EXIT
}

app_id=io.github.quintalis.Quintalis
icon_sizes=(16 24 32 48 64 128 256)

# Every file that the install step puts under the prefix, one a line, sorted; `libdir` is
# the installation's library folder under the prefix.
expected_files() {
  local size
  {
    printf '%s\n' bin/quintalis \
      "$libdir/quintalis/quintalis-parts.so" \
      "share/applications/$app_id.desktop" \
      "share/metainfo/$app_id.metainfo.xml" \
      "share/icons/hicolor/scalable/apps/$app_id.svg" \
      share/man/man1/quintalis.1.gz \
      share/doc/quintalis/README.md \
      share/doc/quintalis/LICENSE.fonts
    for size in "${icon_sizes[@]}"; do
      echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
  } | sort
}
