# Shared by the scripts that try the built programs. Their one argument is the folder that holds those.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work
cd "$work"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect <exit code> <pattern for the whole output> <command...>
expect() {
    local code=0 output
    output=$(timeout 60 "${@:3}" 2>&1) || code=$?
    [[ $code == "$1" && $output == $2 ]] || fail "${*:3} gave $code and: $output"
}
