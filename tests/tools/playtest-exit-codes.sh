#!/usr/bin/env bash
# Walks pass or fail by the playtest tool's exit code, so a failed command must give 1 and say where it failed, and a
# script that ends the game at once must still give 0.
set -uo pipefail
tool=$1
failed=0

# expected exit code, what standard error must hold, the script
check() {
    local output code
    output=$(printf '%b' "$3" | "$tool" 2>&1 >/dev/null)
    code=$?
    if [ "$code" != "$1" ] || [[ "$output" != *"$2"* ]]; then
        printf 'expected exit %s and "%s" from "%s", got %s:\n%s\n' "$1" "$2" "$3" "$code" "$(tail -5 <<<"$output")" >&2
        failed=1
    fi
}

check 1 'FAILED at line 3: tap Nowhere' 'wait 0.1\n# a comment is a line too\ntap Nowhere\nquit\n'
check 1 'FAILED at line 1: expect frame < 0' 'expect frame < 0\n'
check 1 'there is no command "jump"' 'jump 3\n'
check 1 'screenshot: ' 'gone Nothing-at-all-to-see\nexpect frame == -1\n'
check 1 'it never did; it is 0' 'until errors > 0\n'
check 0 '' 'until frame > 30\nexpect frame == 31\n'
check 0 '' 'wait 0.1\ncrash\nwait 5\n'
exit $failed
