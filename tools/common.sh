# What ./run, ./test, ./bench and .ci/run share. Sourced from the top of the repository.

# Installs whichever packages of the given groups of packages.txt are missing.
install_packages() {
    local package missing=() as_root=()
    for package in $(awk -v groups=" $* " '/^\[/ { on = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
                                           on && /^[a-z0-9]/' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TESTING [TARGET...] configures and builds; TESTING (ON or OFF) says whether tests take part.
build() {
    local preset=$1 testing=$2
    shift 2
    cmake --preset "$preset" -DBUILD_TESTING="$testing" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
