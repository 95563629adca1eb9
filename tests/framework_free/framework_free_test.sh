#!/usr/bin/env bash
# A program linked with the layout library alone holds no symbol of the
# framework: none of its classes and none of its Afx or AFX_ names.
#
#   framework_free_test.sh NM EXE clean        EXE holds symbols, none of the framework
#   framework_free_test.sh NM EXE framework    EXE holds framework symbols (a frame program:
#                                              the check finds what it looks for)
#   framework_free_test.sh NM EXE stripped STRIP
#                                              a copy of EXE without symbols is refused, since
#                                              a program without symbols proves nothing
set -uo pipefail

NM=$1 EXE=$2 EXPECT=$3

fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

# The framework's classes as whole words of the demangled names, and every
# name that starts with Afx or AFX_.
FRAMEWORK='(^|[^A-Za-z0-9_])(CWinApp|CWnd|CDialog|CCmdTarget|CString|CDC|CPaintDC|CMenu|CListCtrl|CDataExchange|CPoint|Afx[A-Za-z0-9_]*|AFX_[A-Za-z0-9_]*)([^A-Za-z0-9_]|$)'

# 0: symbols, none of the framework; 1: framework symbols; 2: no symbols.
check() {
    local listing count
    listing=$("$NM" -C "$1" 2>/dev/null) || listing=
    count=$(printf '%s\n' "$listing" | grep -cE '^([0-9a-fA-F]+| +) [A-Za-z] ')
    if [ "$count" -eq 0 ]; then
        echo "nm finds no symbols in $1"
        return 2
    fi
    local hits
    hits=$(printf '%s\n' "$listing" | grep -E "$FRAMEWORK")
    if [ -n "$hits" ]; then
        printf '%s framework symbols of %s in %s, among them:\n%s\n' \
            "$(printf '%s\n' "$hits" | wc -l)" "$count" "$1" "$(printf '%s\n' "$hits" | head -20)"
        return 1
    fi
    echo "$count symbols in $1, none of the framework"
    return 0
}

[ -f "$EXE" ] || fail "no program at $EXE"
case "$EXPECT" in
    clean)
        check "$EXE"; status=$?
        [ "$status" -eq 0 ] || fail "expected a program free of the framework" ;;
    framework)
        check "$EXE"; status=$?
        [ "$status" -eq 1 ] || fail "expected the frame program's framework symbols to be found" ;;
    stripped)
        STRIP=$4
        copy=$(mktemp -d)/stripped.exe
        "$STRIP" --strip-all -o "$copy" "$EXE" || fail "could not strip a copy of $EXE"
        check "$copy"; status=$?
        rm -rf "$(dirname "$copy")"
        [ "$status" -eq 2 ] || fail "expected a program without symbols to be refused" ;;
    *)
        fail "unknown expectation $EXPECT" ;;
esac
echo PASS
