# The Debian packages that the project needs, and the way they are installed. Read by ./play and ./check.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev libcairo2-dev librsvg2-dev libpango1.0-dev libgdk-pixbuf-2.0-dev
    libcurl4-openssl-dev libssl-dev ca-certificates libicu-dev libcli11-dev libmicrohttpd-dev libsqlite3-dev
    nlohmann-json3-dev librapidxml-dev libfmt-dev libfast-float-dev libutfcpp-dev
    fonts-comic-neue
)

# The page is built with Emscripten, and served by the stand-in, which is built natively.
WEB_PACKAGES=(
    "${PLAY_PACKAGES[@]}"
    emscripten
)

CHECK_PACKAGES=(
    "${WEB_PACKAGES[@]}"
    clang-format
    libgtest-dev libgmock-dev libbenchmark-dev openssl fonts-dejavu-core
    xvfb xauth xdotool imagemagick librsvg2-bin
    nodejs chromium
)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Trusting that it has the likes of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing Debian packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq || echo "Could not refresh every package list; trying with those at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}
