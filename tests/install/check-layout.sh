# shellcheck shell=bash
# Sourced by the install and package tests: the tree a desktop reads, wherever it was laid out (by
# `cmake --install`, or unpacked from the package). Checks both programs; the launcher, and the program,
# icon and file type it names; every icon size; the file type; the software-centre entry and what it
# names; the manual pages and the documents; and the sample register, which the installed mrv-tool must
# read. Every failure is counted by fail(); the caller reports them.
#
# check_layout needs: src (the source tree), bin, share, man (the installed folders), version (the
# project's), work (a scratch folder). It sets type (the register's MIME type) for further checks.

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

check_layout() {
  for program in mrv-viewer mrv-tool; do
    [ -x "$bin/$program" ] || fail "$bin/$program is missing or not executable"
  done

  # ---- the launcher and what it names ---------------------------------------------------------------
  # The launcher, the software-centre entry and the program's desktop file name share one id.
  app_id=org.tolvane.mrv_viewer
  desktop="$share/applications/$app_id.desktop"
  [ -f "$desktop" ] || { fail "$desktop is missing"; exit 1; }
  key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
  exec_line=$(key Exec)
  [ -x "$bin/${exec_line%% *}" ] || fail "Exec=$exec_line names no installed program"
  # Started from the menu, the viewer opens the last register or the sample, not ~/Obitra.mrv.
  [[ " $exec_line " == *" --desktop "* ]] || fail "Exec=$exec_line does not start the viewer with --desktop"
  icon=$(key Icon)
  [ -n "$icon" ] || fail "the launcher names no icon"

  png_size() { # prints "WIDTH HEIGHT" of a PNG, or nothing when the file is no PNG
    [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = 89504e470d0a1a0a ] || return 0
    echo "$(od -An -tu4 --endian=big -j16 -N4 "$1" | tr -d ' ') $(od -An -tu4 --endian=big -j20 -N4 "$1" | tr -d ' ')"
  }
  for size in 16 22 24 32 48 64 128 256; do
    png="$share/icons/hicolor/${size}x${size}/apps/$icon.png"
    if [ ! -f "$png" ]; then
      fail "$png is missing"
    elif [ "$(png_size "$png")" != "$size $size" ]; then
      fail "$png is not a ${size}x${size} PNG (found: $(png_size "$png"))"
    fi
  done
  svg="$share/icons/hicolor/scalable/apps/$icon.svg"
  if [ ! -f "$svg" ]; then
    fail "$svg is missing"
  elif [ "$(xmllint --xpath 'local-name(/*)' "$svg")" != svg ]; then
    fail "$svg is not an SVG image"
  fi

  # ---- the file type --------------------------------------------------------------------------------
  mime="$share/mime/packages/mrv-viewer.xml"
  type=""
  if [ -f "$mime" ]; then
    type=$(xmllint --xpath "string(/*[local-name()='mime-info']/*[local-name()='mime-type']/@type)" "$mime")
    [ -n "$type" ] || fail "$mime declares no MIME type"
  else
    fail "$mime is missing"
  fi
  case ";$(key MimeType)" in
    *";$type;"*) ;;
    *) fail "the launcher's MimeType=$(key MimeType) does not list $type" ;;
  esac

  # ---- the software-centre entry --------------------------------------------------------------------
  metainfo="$share/metainfo/$app_id.metainfo.xml"
  if [ -f "$metainfo" ]; then
    xpath() { xmllint --xpath "$1" "$metainfo"; }
    [ "$(xpath "string(/component/launchable[@type='desktop-id'])")" = "$app_id.desktop" ] ||
      fail "the metainfo's launchable is not the installed launcher $app_id.desktop"
    [ "$(xpath 'string(/component/id)')" = "$app_id" ] ||
      fail "the metainfo's id is not the launcher's name, $app_id"
    [ "$(xpath 'string(/component/provides/mediatype)')" = "$type" ] ||
      fail "the metainfo does not provide the media type $type"
    # The binaries it names and those installed are the same set.
    provided=$(for ((i = 1; i <= $(xpath 'count(/component/provides/binary)'); i++)); do
      printf '%s\n' "$(xpath "string(/component/provides/binary[$i])")"
    done | sort)
    installed=$(find "$bin" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)
    [ "$provided" = "$installed" ] ||
      fail "the metainfo provides binaries [${provided//$'\n'/ }] but $bin holds [${installed//$'\n'/ }]"
    # Releases are listed newest first; the newest is the project's version, missing parts being zeros.
    expected=$version
    while [ "$(tr -cd . <<<"$expected" | wc -c)" -lt 2 ]; do expected="$expected.0"; done
    newest=$(xpath 'string(/component/releases/release[1]/@version)')
    [ "$newest" = "$expected" ] ||
      fail "the newest release in the metainfo is '$newest', the project's version is $version"
  else
    fail "$metainfo is missing"
  fi

  # ---- the sample register --------------------------------------------------------------------------
  sample="$share/mrv-viewer/Obitra.mrv"
  cmp -s "$sample" "$src/data/Obitra.mrv" || fail "$sample is missing or differs from data/Obitra.mrv"
  [ -f "$share/mrv-viewer/README.md" ] || fail "the sample's README.md is missing beside it"
  for scan in "$src"/data/images/*; do
    cmp -s "$scan" "$share/mrv-viewer/images/${scan##*/}" ||
      fail "the sample's scan ${scan##*/} is missing from $share/mrv-viewer/images or differs"
  done
  if ! records=$("$bin/mrv-tool" records --file "$sample" 2>"$work/tool.err"); then
    cat "$work/tool.err" >&2
    fail "the installed mrv-tool cannot read the installed sample"
  elif [ -z "$records" ]; then
    fail "the installed mrv-tool reads no records from the installed sample"
  fi

  # ---- the manual pages and the documents -------------------------------------------------------------
  for page in mrv-viewer mrv-tool; do
    local gz="$man/man1/$page.1.gz"
    if [ ! -f "$gz" ]; then
      fail "$gz is missing"
    elif ! gzip -dc "$gz" | grep -q "^\.TH [^ ]* 1 \"[^\"]*\" \"mrv-viewer $version\""; then
      fail "$gz is no manual page of version $version"
    fi
  done
  local doc="$share/doc/mrv-viewer"
  local format='Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
  head -n 1 "$doc/copyright" 2>/dev/null | grep -qxF "$format" ||
    fail "$doc/copyright is missing or not in the machine-readable format"
  gzip -dc "$doc/changelog.gz" 2>/dev/null | head -n 1 | grep -q "^mrv-viewer ($version) " ||
    fail "$doc/changelog.gz is missing or does not begin with version $version"

  # ---- the manual: every file it links to or shows is installed beside it --------------------------
  local html="$doc/html/index.html" target
  if [ ! -f "$html" ]; then
    fail "$html is missing"
  else
    while read -r target; do
      [ -f "$doc/html/$target" ] || fail "the manual links to $target, which is not installed"
    done < <(grep -o '\(href\|src\)="[^"#][^"]*"' "$html" | sed 's/^[a-z]*="\([^"#]*\).*/\1/' | sort -u)
  fi
}
