#!/bin/sh
# check_installed.sh PREFIX VERSION [LAYOUT]: what was put under PREFIX is
# exactly what LAYOUT has, and it works: both programs run and tell
# VERSION (and zukcfg shows its main menu in tmux, where there is tmux),
# the manual pages carry it, the shells' completions are what zukcnf
# writes, the copyright file is in Debian's machine-readable format, the
# changelog's newest entry is VERSION, and the demonstration file is a
# settings file. LAYOUT is
#   prefix    cmake --install under any prefix but /usr (installed_files.txt),
#   package   the Debian package under /usr (package_files.txt: the
#             documents compressed as Debian compresses them, the Debian
#             changelog, zsh's completion in vendor-completions),
#   portable  the portable build's folder (installed_files.txt, LICENSE
#             and README; both programs linked statically).
set -eu
prefix=$1
version=$2
layout=${3:-prefix}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check_installed: $prefix: $*" >&2
    exit 1
}

case $layout in
    prefix) cp "$here/installed_files.txt" "$work/expected" ;;
    package) cp "$here/package_files.txt" "$work/expected" ;;
    portable) printf 'LICENSE\nREADME\n' | cat - "$here/installed_files.txt" | LC_ALL=C sort >"$work/expected" ;;
    *) fail "no layout $layout (prefix, package, portable)" ;;
esac
(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$work/found"
if ! diff -u --label "$layout" --label installed "$work/expected" "$work/found" >&2; then
    fail "the files installed are not those of the $layout layout"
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
    # Linked statically in the portable build only.
    interpreter=$(readelf -l "$prefix/bin/$program" | grep -c 'interpreter' || true)
    if [ "$layout" = portable ] && [ "$interpreter" -ne 0 ]; then
        fail "bin/$program loads shared libraries"
    elif [ "$layout" != portable ] && [ "$interpreter" -eq 0 ]; then
        fail "bin/$program is linked statically"
    fi
done
"$prefix/bin/zukcfg" --help | grep -q '^Usage: zukcfg ' || fail "zukcfg --help tells no usage"
"$prefix/bin/zukcnf" --help | grep -q '^Usage: zukcnf ' || fail "zukcnf --help tells no usage"
# The completion scripts installed are the ones the program writes.
zsh_dir=site-functions
[ "$layout" != package ] || zsh_dir=vendor-completions
for shell_and_file in bash:bash-completion/completions/zukcnf zsh:zsh/$zsh_dir/_zukcnf \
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
# The README is a user's: how to start the programs, where the pages are;
# nothing of building or testing them.
grep -q '^# zukcfg '"$version"'$' "$doc/README.md" || fail "README.md is not the user's page of zukcfg $version"
grep -q 'man zukcfg' "$doc/README.md" || fail "README.md does not say where the manual pages are"
! grep -q 'scripts/\|cmake' "$doc/README.md" || fail "README.md tells how to build, not how to use"
if [ "$layout" = package ]; then
    gzip -dc "$doc/CHANGELOG.md.gz" >"$work/CHANGELOG.md"
    gzip -dc "$doc/changelog.gz" >"$work/changelog"
    newest=$(dpkg-parsechangelog -l "$work/changelog" -S Version) || fail "changelog.gz is no Debian changelog"
    [ "$newest" = "$version" ] || fail "changelog.gz's newest entry is $newest, not $version"
else
    cp "$doc/CHANGELOG.md" "$work/CHANGELOG.md"
fi
grep -Eq "^## $version - " "$work/CHANGELOG.md" || fail "the changelog has no entry for $version"

# zukcfg on a terminal: the main menu of the demonstration file, left
# with item 4 (nothing saved).
if command -v tmux >/dev/null 2>&1; then
    socket="$work/tmux"
    cp "$demo" "$work/DEMO.CNF"
    tmux -S "$socket" new-session -d -x 80 -y 25 -c "$work" \
        "env TERM=xterm-256color '$prefix/bin/zukcfg' DEMO; echo exit=\$?; sleep 30"
    shown=""
    for _ in $(seq 50); do
        shown=$(tmux -S "$socket" capture-pane -p)
        case $shown in *"Font Assignment Table"*) break ;; esac
        sleep 0.1
    done
    tmux -S "$socket" send-keys 4
    for _ in $(seq 50); do
        shown=$(tmux -S "$socket" capture-pane -p)
        case $shown in *"exit="*) break ;; esac
        sleep 0.1
    done
    tmux -S "$socket" kill-server 2>/dev/null || true
    case $shown in
        *"exit=0"*) ;;
        *) fail "zukcfg did not show its main menu and leave with 4 in tmux: $shown" ;;
    esac
fi
