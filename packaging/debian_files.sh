#!/bin/sh
# debian_files.sh [OUT]: writes debian/changelog and debian/copyright (or
# the two into OUT) from the project's own CHANGELOG.md and LICENSE, with
# the Maintainer and Homepage of debian/control. Run it after a release's
# entry is added to CHANGELOG.md; tests/package/debian_files_test.sh
# fails while the two in debian/ are not what it writes.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/debian}
field() { sed -n "s/^$1: //p" "$top/debian/control" | head -1; }
maintainer=$(field Maintainer)
homepage=$(field Homepage)
sh "$top/packaging/debian_changelog.sh" "$top/CHANGELOG.md" "$maintainer" "$out/changelog"
sh "$top/packaging/debian_copyright.sh" "$top/LICENSE" "$maintainer" "$homepage" "$out/copyright"
