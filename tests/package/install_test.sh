#!/bin/sh
# install_test.sh CMAKE BUILD_DIR VERSION: cmake --install puts under a
# fresh prefix what check_installed.sh expects, and it works there.
set -eu
cmake=$1
build=$2
version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
sh "$(dirname "$0")/check_installed.sh" "$prefix" "$version"
