# Shared by run, run-tests and run-bench, which set $root to the project's folder.

build_packages="g++ cmake ninja-build qtbase5-dev qtscript5-dev libcld2-dev libcsv-dev
                libstemmer-dev python3 python3-unidecode"
test_packages="libgtest-dev libbenchmark-dev"
lint_packages="clang-format clang-tidy"

# Installs those of the Debian packages that are missing. Other systems must bring their own.
install_missing() {
    command -v dpkg-query >/dev/null || return 0
    missing=
    for package in "$@"; do
        case $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) in
        installed*) ;;
        *) missing="$missing $package" ;;
        esac
    done
    [ -n "$missing" ] || return 0

    echo "Installing$missing"
    sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [OPTIONS FOR CMAKE]
build() (
    cd "$root"
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$@"
)
