#!/bin/sh
# check_installed.sh PREFIX VERSION: what an installation put under PREFIX
# is exactly installed_files.txt, and it works: both programs run and tell
# VERSION, the manual pages carry it, the copyright file is in Debian's
# machine-readable format, the Debian changelog's newest entry is VERSION,
# and the demonstration file is a settings file.
set -eu
prefix=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check_installed: $prefix: $*" >&2
    exit 1
}

(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$work/found"
# Programs linked statically come with their lintian overrides; linked
# dynamically (-DZUKCFG_STATIC=OFF, or under the sanitizers), without.
case $(ldd "$prefix/bin/zukcfg" 2>&1) in
    *"statically linked"* | *"not a dynamic executable"*)
        cp "$here/installed_files.txt" "$work/expected" ;;
    *) grep -vx 'share/lintian/overrides/zukcfg' "$here/installed_files.txt" >"$work/expected" ;;
esac
if ! diff -u --label expected --label installed "$work/expected" "$work/found" >&2; then
    fail "the files installed are not those of installed_files.txt"
fi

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
"$prefix/bin/zukcnf" new "$work/x.cnf"
[ "$("$prefix/bin/zukcnf" check "$work/x.cnf")" = "$work/x.cnf: ok" ] ||
    fail "the installed zukcnf does not find its new file ok"

doc="$prefix/share/doc/zukcfg"
demo="$doc/examples/DEMO.CNF"
[ "$("$prefix/bin/zukcnf" check "$demo")" = "$demo: ok" ] || fail "examples/DEMO.CNF is no sound settings file"
[ "$(head -1 "$doc/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file is not in Debian's machine-readable format"
grep -q '^License: Expat$' "$doc/copyright" || fail "the copyright file names no Expat (MIT) licence"
gzip -dc "$doc/changelog.gz" >"$work/changelog"
newest=$(dpkg-parsechangelog -l "$work/changelog" -S Version) || fail "changelog.gz is no Debian changelog"
[ "$newest" = "$version" ] || fail "changelog.gz's newest entry is $newest, not $version"
