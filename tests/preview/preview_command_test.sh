#!/usr/bin/env bash
# `tensilo preview` from the command line, one case per run: its report
# lines, its exit code and the pictures it writes (or does not write).
#
#   preview_command_test.sh CASE SOURCE_DIR WORK_DIR
#
# TENSILO_PREVIEW_EXE, TENSILO_PREVIEW_ARCH and TENSILO_PREVIEW_PREFIX name
# the build's preview program and a prefix of the tests' own.
set -uo pipefail

CASE=$1 SOURCE=$2 WORK=$3/$1
rm -rf "$WORK"
mkdir -p "$WORK"
OUT=$WORK/out

fail() { printf 'FAIL (%s): %s\n' "$CASE" "$*" >&2; exit 1; }

# The demo's rules; "min template" keeps it from being made smaller.
demo_rules() {
    cat <<'RULES'
# the demo's rule table
IDC_RATE         0.0
IDC_BKCOLOR      X
IDC_ETCHED_LINE  SX
IDC_DEMO_LIST    SXY
IDC_GROUP_CHECKS X+SY
even IDC_CHECK1..IDC_CHECK3 0 1 down X
IDC_GROUP_RADIOS X+SY
even IDC_RADIO1..IDC_RADIO3 0 0 down X
IDC_ETCHED_FRAME SX+Y
even IDC_BUTTON1..IDC_BUTTON3 0 1 across Y
even IDC_BUTTON4..IDC_BUTTON6 0.333 0 across Y
IDOK..IDCANCEL   XY
RULES
}

# preview EXPECTED_CODE RULES_TEXT [args...]: runs the demo's main dialog
# unless args name another script; stdout in $WORK/stdout, stderr in
# $WORK/stderr.
preview() {
    local expected=$1 rules=$2 code
    shift 2
    printf '%s\n' "$rules" >"$WORK/rules.txt"
    [ $# -gt 0 ] || set -- "$SOURCE/demo/tensilo.rc" IDD_DEMO_DIALOG
    "$SOURCE/tensilo" preview "$@" --rules "$WORK/rules.txt" --out "$OUT" \
        >"$WORK/stdout" 2>"$WORK/stderr"
    code=$?
    [ "$code" = "$expected" ] || fail "exit code $code, not $expected; output: $(cat "$WORK/stdout" "$WORK/stderr")"
}

# preview_resource EXPECTED_CODE DIALOG [args...]: a dialog of the script
# whose layout is in its resources, without --rules.
preview_resource() {
    local expected=$1 dialog=$2 code
    shift 2
    "$SOURCE/tensilo" preview "$SOURCE/tests/preview/resource_layouts.rc" "$dialog" \
        -I "$SOURCE" --out "$OUT" "$@" >"$WORK/stdout" 2>"$WORK/stderr"
    code=$?
    [ "$code" = "$expected" ] || fail "exit code $code, not $expected; output: $(cat "$WORK/stdout" "$WORK/stderr")"
}

expect_pictures() {    # how many numbered pictures
    [ "$(ls "$OUT"/[0-9]-*.png 2>/dev/null | wc -l)" = "$1" ] || fail "not $1 pictures: $(ls "$OUT")"
    [ -f "$OUT/contact-sheet.png" ] || fail "no contact sheet: $(ls "$OUT")"
}

expect_line() {        # file, exact line
    grep -qxF -- "$2" "$WORK/$1" || fail "no line '$2' in $1: $(cat "$WORK/$1")"
}

expect_no_pictures() {
    if compgen -G "$OUT/*.png" >/dev/null; then fail "pictures written: $(ls "$OUT")"; fi
}

expect_only_stderr_line() {   # the one line
    [ ! -s "$WORK/stdout" ] || fail "a report on stdout: $(cat "$WORK/stdout")"
    [ "$(wc -l <"$WORK/stderr")" = 1 ] || fail "not one line on stderr: $(cat "$WORK/stderr")"
    expect_line stderr "$1"
    expect_no_pictures
}

# The contact sheet holds the n pictures in one row, 8 px around each.
expect_side_by_side() {
    local width sum=0 png
    width=$(identify -format '%w' "$OUT/contact-sheet.png") || fail "no contact sheet"
    for png in "$OUT"/[0-9]-*.png; do sum=$((sum + $(identify -format '%w' "$png"))); done
    [ "$width" = $((sum + 16 * $1)) ] || fail "contact sheet $width px wide for pictures of $sum px"
}

case "$CASE" in
clean)
    # Every picture is its bitmap, and the contact sheet holds them all.
    TENSILO_PREVIEW_KEEP_BMP=1 preview 0 "$(demo_rules)
min template"
    [ ! -s "$WORK/stdout" ] || fail "a report: $(cat "$WORK/stdout")"
    n=0
    for png in "$OUT"/[0-9]-*.png; do
        differ=$(compare -metric AE "$png" "${png%.png}.bmp" null: 2>&1) || true
        [ "$differ" = 0 ] || fail "$png differs from its bitmap in $differ pixels"
        n=$((n + 1))
    done
    [ "$n" = 4 ] || fail "$n pictures, not 4: $(ls "$OUT")"
    expect_side_by_side 4
    ;;
dpi)
    # Each DPI is a run of its own at that system DPI.
    preview 0 "$(demo_rules)
min template" "$SOURCE/demo/tensilo.rc" 102 --sizes template --dpi 96,144
    w96=$(identify -format '%w' "$OUT/1-template-96dpi.png") || fail "no 96 dpi picture: $(ls "$OUT")"
    w144=$(identify -format '%w' "$OUT/1-template-144dpi.png") || fail "no 144 dpi picture: $(ls "$OUT")"
    [ "$w144" -gt $((w96 * 5 / 4)) ] || fail "144 dpi is $w144 px wide, 96 dpi $w96 px"
    expect_side_by_side 2
    ;;
unknown-keyword)
    preview 1 "IDC_DEMO_LIST  syx
min template"
    expect_line stdout "line 1: unknown keyword 'SYX' in rule 'syx' for IDC_DEMO_LIST (1017)"
    [ "$(wc -l <"$WORK/stdout")" = 1 ] || fail "more than the one finding: $(cat "$WORK/stdout")"
    ;;
no-control)
    # Defined in the script's header, but a control of the About box.
    preview 1 "IDC_ABOUT_VSCROLL X
IDC_BUTTON1..IDC_ABOUT_HSCROLL Y
min template"
    expect_line stdout "line 1: IDC_ABOUT_VSCROLL (1021) names no control"
    expect_line stdout "line 2: IDC_ABOUT_HSCROLL (1022) names no control"
    ;;
overlap)
    # The check box stretches into the button beside it once the dialog grows.
    preview 1 "IDC_RATE SX
IDC_BKCOLOR 0.0
min template" "$SOURCE/demo/tensilo.rc" 102 --sizes template,150%
    grep -qE '^IDC_RATE \(1019\) and IDC_BKCOLOR \(1026\) overlap at 150% \([0-9]+x[0-9]+\)$' "$WORK/stdout" \
        || fail "no overlap line: $(cat "$WORK/stdout")"
    ;;
too-small)
    # Without a minimum the list shrinks to nothing first.
    preview 1 "$(demo_rules)" "$SOURCE/demo/tensilo.rc" IDD_DEMO_DIALOG --sizes template
    grep -qE '^IDC_DEMO_LIST \(1017\) shrinks below zero width below a client width of [0-9]+ px$' "$WORK/stdout" \
        || fail "no width limit: $(cat "$WORK/stdout")"
    grep -qE '^minimum size: SetMinTrackSize\([0-9]+, [0-9]+\) keeps every control whole and inside$' "$WORK/stdout" \
        || fail "no minimum size: $(cat "$WORK/stdout")"
    ;;
every-control)
    preview 0 "2001..2025 R
IDOK..IDCANCEL XY
min template" "$SOURCE/tests/kit/real_dialogs.rc" IDD_ALL_CONTROLS -I "$SOURCE/tests"
    [ "$(ls "$OUT"/[0-9]-*.png | wc -l)" = 4 ] || fail "not 4 pictures: $(ls "$OUT")"
    ;;
script-does-not-compile)
    printf '#include "resource.h"\n100 DIALOGEX 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON "x", 1, 0, 0\n' >"$WORK/broken.rc"
    printf '#define IDD 100\n' >"$WORK/resource.h"
    preview 2 "* X" "$WORK/broken.rc" 100
    grep -qE "^tensilo preview: $WORK/broken.rc does not compile: .+" "$WORK/stderr" \
        || fail "no compile line: $(cat "$WORK/stderr")"
    [ "$(wc -l <"$WORK/stderr")" = 1 ] || fail "not one line: $(cat "$WORK/stderr")"
    expect_no_pictures
    ;;
no-such-dialog)
    preview 2 "* X" "$SOURCE/demo/tensilo.rc" IDD_NOPE
    expect_only_stderr_line "tensilo preview: no dialog IDD_NOPE in $SOURCE/demo/tensilo.rc"
    ;;
size-beyond-the-desktop)
    preview 2 "* X" "$SOURCE/demo/tensilo.rc" 102 --sizes template,2000%
    expect_only_stderr_line "tensilo preview: --sizes: 2000% is 8500x6100, larger than the 4096x3072 that the preview renders"
    ;;
unreadable-sizes)
    preview 2 "* X" "$SOURCE/demo/tensilo.rc" 102 --sizes template,huge
    expect_only_stderr_line "tensilo preview: --sizes: 'huge' is not a size (template, N%, min or WIDTHxHEIGHT)"
    ;;
unreadable-rules)
    preview 2 "IDC_RATE X
even IDC_CHECK1..IDC_CHECK3 0
IDC_BKCOLOR X"
    expect_only_stderr_line "tensilo preview: $WORK/rules.txt, line 2: even needs FIRST..LAST SPAN GAP"
    ;;
resource-tensilo|resource-editor)
    # The dialog's own resource, either kind, and nothing to report.
    dialog=IDD_SOUND_TENSILO
    [ "$CASE" = resource-editor ] && dialog=IDD_SOUND_EDITOR
    preview_resource 0 "$dialog"
    [ ! -s "$WORK/stdout" ] || fail "a report: $(cat "$WORK/stdout")"
    expect_pictures 4
    ;;
resource-rules-file-wins)
    printf 'IDC_NAME syx\nmin template\n' >"$WORK/rules.txt"
    preview_resource 1 IDD_SOUND_TENSILO --rules "$WORK/rules.txt"
    expect_line stdout "line 1: unknown keyword 'SYX' in rule 'syx' for IDC_NAME (1001)"
    ;;
resource-bad-records)
    preview_resource 1 IDD_BAD_RECORDS
    expect_line stdout "TENSILO_LAYOUT record 1: unknown keyword 'QQ' in rule 'SX+QQ' for IDC_NAME (1001)"
    expect_line stdout "TENSILO_LAYOUT record 2: even needs SPAN GAP"
    expect_line stdout "TENSILO_LAYOUT record 3: 1999 names no control"
    [ "$(wc -l <"$WORK/stdout")" = 3 ] || fail "not the three findings: $(cat "$WORK/stdout")"
    expect_pictures 4
    ;;
resource-bad-version)
    preview_resource 1 IDD_BAD_VERSION
    expect_line stdout "AFX_DIALOG_LAYOUT: version 2 is not 0: nothing applied"
    ;;
resource-none)
    preview_resource 2 IDD_NO_LAYOUT
    expect_only_stderr_line "tensilo preview: no --rules, and dialog IDD_NO_LAYOUT in $SOURCE/tests/preview/resource_layouts.rc has no TENSILO_LAYOUT or AFX_DIALOG_LAYOUT resource"
    ;;
out-keeps-other-files)
    # Only what a preview wrote goes: the user's files stay, also those of a
    # picture's kind, and a failing run leaves no picture of the last one.
    mkdir -p "$OUT/sub"
    printf 'mine' >"$OUT/mine.png"
    printf 'notes' >"$OUT/notes.txt"
    printf 'kept' >"$OUT/sub/9-old.png"
    preview_resource 0 IDD_SOUND_TENSILO
    expect_pictures 4
    preview_resource 0 IDD_SOUND_TENSILO --sizes template
    expect_pictures 1
    [ "$(cat "$OUT/mine.png")" = mine ] || fail "the user's PNG is gone or changed"
    [ "$(cat "$OUT/notes.txt")" = notes ] || fail "the user's text is gone or changed"
    [ "$(cat "$OUT/sub/9-old.png")" = kept ] || fail "a file in a subfolder is gone"
    preview_resource 2 IDD_NOPE
    if compgen -G "$OUT/[0-9]-*.png" >/dev/null || [ -e "$OUT/contact-sheet.png" ]; then
        fail "the last run's pictures are left after a failing run: $(ls "$OUT")"
    fi
    [ "$(cat "$OUT/mine.png")" = mine ] || fail "the user's PNG is gone after a failing run"
    ;;
out-refuses-to-overwrite)
    # A file of the user's under a picture's name is not written over.
    mkdir -p "$OUT"
    printf 'mine' >"$OUT/1-template.png"
    preview_resource 2 IDD_SOUND_TENSILO --sizes template
    expect_line stderr "tensilo preview: $OUT/1-template.png is not a picture of an earlier preview; give another --out"
    [ "$(cat "$OUT/1-template.png")" = mine ] || fail "the user's file was written over"
    ;;
cut-dialog-template)
    # A dialog resource of raw words: the start of a template and no more.
    printf '100 5\nBEGIN\n  0x0001, 0xFFFF, 0\nEND\n' >"$WORK/cut.rc"
    preview 2 "* X" "$WORK/cut.rc" 100
    expect_only_stderr_line "tensilo preview: dialog 100 in $WORK/cut.rc is not a whole dialog template"
    ;;
usage)
    "$SOURCE/tensilo" preview >"$WORK/stdout" 2>"$WORK/stderr" && fail "no usage error"
    expect_line stderr "tensilo preview: usage: tensilo preview SCRIPT.rc DIALOG [--rules FILE] [--sizes LIST] [--dpi LIST] [--out DIR] [-I DIR]..."
    ;;
*) fail "no such case" ;;
esac
printf 'ok (%s)\n' "$CASE"
