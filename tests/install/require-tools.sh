# shellcheck shell=bash
# Sourced by the install tests. The validators are test tools that scripts/test.sh installs, so a
# missing one fails the test rather than skipping it.
require_tools() {
  local program package missing=0
  for program in "$@"; do
    case $program in
      desktop-file-validate | update-desktop-database) package=desktop-file-utils ;;
      appstreamcli) package=appstream ;;
      xmllint) package=libxml2-utils ;;
      update-mime-database) package=shared-mime-info ;;
      *) package=$program ;;
    esac
    if ! command -v "$program" >/dev/null; then
      echo "FAIL: $program is not installed (package $package; scripts/test.sh installs it)" >&2
      missing=1
    fi
  done
  [ "$missing" -eq 0 ] || exit 1
}
