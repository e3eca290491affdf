#!/bin/sh
# debian_copyright.sh LICENSE CONTACT SOURCE OUT: the package's copyright
# file, in Debian's machine-readable format, from the licence itself: its
# holders from the "Copyright (c)" line, its text from "Permission" on.
set -eu
license=$1
contact=$2
source=$3
holders=$(sed -n 's/^Copyright (c) //p' "$license")
[ -n "$holders" ] || { echo "debian_copyright: $license has no \"Copyright (c)\" line" >&2; exit 1; }
exec >"$4"
cat <<END
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: zukcfg
Upstream-Contact: $contact
Source: $source

Files: *
Copyright: $holders
License: Expat
END
# The text as a field's continuation lines: each indented one space, an
# empty line as " .".
sed -n '/^Permission/,$p' "$license" | sed 's/^$/./; s/^/ /'
