#!/bin/sh
# install_test.sh CMAKE BUILD_DIR VERSION: cmake --install puts the programs,
# the manual pages and the documents under a fresh prefix, and the installed
# programs run: they tell the version, and zukcnf makes and checks a file.
set -eu
cmake=$1
build=$2
version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "install_test: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for file in bin/zukcfg bin/zukcnf \
    share/man/man1/zukcfg.1.gz share/man/man1/zukcnf.1.gz \
    share/doc/zukcfg/README.md share/doc/zukcfg/CHANGELOG.md \
    share/doc/zukcfg/docs/file-format.md share/doc/zukcfg/docs/json-schema.md \
    share/bash-completion/completions/zukcnf share/zsh/vendor-completions/_zukcnf \
    share/fish/vendor_completions.d/zukcnf.fish; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for program in zukcfg zukcnf; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program cannot be run"
    answer=$("$prefix/bin/$program" --version)
    [ "$answer" = "$program $version" ] || fail "$program --version says \"$answer\", not \"$program $version\""
    header=$(gzip -dc "$prefix/share/man/man1/$program.1.gz" | grep '^\.TH ')
    case $header in
        *"\"zukcfg $version\""*) ;;
        *) fail "$program.1 has the header \"$header\", without \"zukcfg $version\"" ;;
    esac
done
"$prefix/bin/zukcfg" --help | grep -q '^Usage: zukcfg ' || fail "zukcfg --help tells no usage"
"$prefix/bin/zukcnf" --help | grep -q '^Usage: zukcnf ' || fail "zukcnf --help tells no usage"
# The completion scripts installed are the ones the program writes.
for shell_and_file in bash:bash-completion/completions/zukcnf zsh:zsh/vendor-completions/_zukcnf \
    fish:fish/vendor_completions.d/zukcnf.fish; do
    "$prefix/bin/zukcnf" completion "${shell_and_file%%:*}" |
        cmp -s - "$prefix/share/${shell_and_file#*:}" ||
        fail "share/${shell_and_file#*:} is not what zukcnf completion ${shell_and_file%%:*} writes"
done
"$prefix/bin/zukcnf" new "$prefix/x.cnf"
[ "$("$prefix/bin/zukcnf" check "$prefix/x.cnf")" = "$prefix/x.cnf: ok" ] ||
    fail "the installed zukcnf does not find its new file ok"
